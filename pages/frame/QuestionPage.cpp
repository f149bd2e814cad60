/*
 * Lays out option questions and wires their clicks. addQuestion builds a hidden frame at the
 * statement column, holding an optional question label and a row of options; onClicks hands each
 * option's Click its index. CodeOptionsPage shows one statement over a vertical option group. On
 * each activation it selects the option of the record's stored code, and it stores the chosen code
 * back on every click and whenever the frame calls CalcForm.
 */
#include "pages/frame/QuestionPage.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace pages
{

namespace
{
constexpr int kLeft = 1440;
constexpr int kWidth = 7440;
constexpr int kLineHeight = 400;
constexpr int kOptionsLeft = 720;
constexpr int kOptionsTop = 540;
constexpr int kOptionHeight = 375;
constexpr int kOptionGap = 240;
} // namespace

QuestionPage::Question QuestionPage::addQuestion(const QString& frameName, int top, const QString& labelName,
                                                 const QString& caption, const QString& optionName,
                                                 const QStringList& captions, int optionWidth)
{
    Question q;
    const bool withLabel = !labelName.isEmpty();
    // Without a label the options sit at the frame's top and the frame shrinks: 375+60=435 twips
    // tall instead of 540+375+60=975.
    const int optionsTop = withLabel ? kOptionsTop : 0;
    q.frame = addFrame(frameName, kLeft, top, kWidth, optionsTop + kOptionHeight + 60);
    if (withLabel) q.label = addLabel(labelName, caption, 0, 0, kWidth, kLineHeight, true, q.frame);
    // Options step right by their width plus 240 twips, and stay at the same top.
    q.options = addOptions(optionName, captions, q.frame, kOptionsLeft, optionsTop, optionWidth,
                           kOptionHeight, optionWidth + kOptionGap, 0);
    return q;
}

void QuestionPage::onClicks(const QList<QRadioButton*>& options, const std::function<void(int)>& handler)
{
    // The index is captured by value, so each handler keeps its own.
    for (int i = 0; i < options.size(); ++i)
        onClick(options[i], [handler, i] { handler(i); });
}

CodeOptionsPage::CodeOptionsPage(const QString& className, const QString& title, const QString& statement,
                                 int statementHeight, const QString& optionName, const QStringList& captions,
                                 std::span<const int> codes, int optionsTop, Member member, int optionWidth,
                                 int optionStep)
    : QuestionPage(className, title), m_codes(codes), m_member(member)
{
    lbStatement = addLabel(QStringLiteral("lbStatement"), statement, kLeft, 960, kWidth, statementHeight);
    m_options = addOptions(optionName, captions, nullptr, 2160, optionsTop, optionWidth, kOptionHeight, 0,
                           optionStep);
    // Every click writes the choice into the record at once, not only on a move.
    onClicks(m_options, [this](int) { CalcForm(); });
}

void CodeOptionsPage::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    for (QRadioButton* option : m_options)
        InitOptionButton(option);
}

void CodeOptionsPage::Form_Activate()
{
    for (QRadioButton* option : m_options)
        option->show();
    // A stored code outside codes selects nothing, so the stored value stays as it is.
    selectCode(m_options, m_codes, (HomeData().*m_member.get)(), true);
}

void CodeOptionsPage::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    storeChosenCode(trap, m_options, m_codes, m_member.set);
}

} // namespace pages
