#pragma once

#include "pages/frame/InterviewPage.h"
#include "pages/frame/OptionGroup.h"

#include <QList>

#include <span>

class clsHomeData;
class QFrame;
class QLabel;
class QRadioButton;

namespace pages
{

// A page of option questions, each a borderless frame holding its question and its options.
class QuestionPage : public InterviewPage
{
    Q_OBJECT

public:
    using InterviewPage::InterviewPage;

    struct Question {
        QFrame* frame = nullptr;
        QLabel* label = nullptr;
        QList<QRadioButton*> options;
    };

protected:
    // A frame at the statement column (left 1440, twips), hidden, with the question on its
    // first line and the options in a row under it. An empty label name leaves the question out
    // and puts the options on the first line.
    Question addQuestion(const QString& frameName, int top, const QString& labelName, const QString& caption,
                         const QString& optionName, const QStringList& captions, int optionWidth = 1200);

    // Each option's Click runs the handler with the option's index.
    void onClicks(const QList<QRadioButton*>& options, const std::function<void(int)>& handler);
};

// A page with one statement and one option group, each option standing for the code at its place
// in codes; a code outside the group selects nothing and stays stored.
class CodeOptionsPage : public QuestionPage
{
    Q_OBJECT

public:
    struct Member {
        vb::Integer (clsHomeData::*get)() const;
        void (clsHomeData::*set)(vb::Integer);
    };

    QLabel* lbStatement = nullptr;

protected:
    // The statement at the statement column; the options one under another from optionsTop,
    // optionStep apart.
    CodeOptionsPage(const QString& className, const QString& title, const QString& statement,
                    int statementHeight, const QString& optionName, const QStringList& captions,
                    std::span<const int> codes, int optionsTop, Member member, int optionWidth = 3000,
                    int optionStep = 540);

    void Form_Load() override;
    void Form_Activate() override;
    void CalcForm() override;

    QList<QRadioButton*> m_options;

private:
    std::span<const int> m_codes;
    Member m_member;
};

} // namespace pages
