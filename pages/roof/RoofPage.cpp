/*
 * A roof question page built from a table of choices, each with a caption, a stored code and a
 * picture key. The constructor lays out one option per choice in table order and collects the
 * codes in m_codes, so option i stands for m_codes[i]. Activation selects the value that m_value
 * reads. Each click shows the picture for that choice and stores its code through m_setValue.
 */
#include "pages/roof/RoofPage.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace pages
{

RoofPage::RoofPage(const QString& className, const QString& title, const QString& statement,
                   std::vector<Choice> choices, Getter value, Setter setValue)
    : InterviewPage(className, title), m_choices(std::move(choices)), m_value(value), m_setValue(setValue)
{
    lbStatement = addLabel(QStringLiteral("lbStatement"), statement, 1440, 960, 7440, 400);
    QStringList captions;
    for (const Choice& choice : m_choices) {
        captions << choice.caption;
        m_codes.push_back(choice.code);
    }
    // The frame grows 480 twips per choice, the same step the options use, so three choices give
    // 1,440.
    fraRoof = addFrame(QStringLiteral("fraRoof"), 1440, 1680, 2160, int(captions.size()) * 480);
    optRoof = addOptions(QStringLiteral("optRoof"), captions, fraRoof, 0, 0, 2040, 375, 0, 480);
    imgRoof = addImage(QStringLiteral("imgRoof"), 4320, 1680, 3000, 2250);
    for (int i = 0; i < optRoof.size(); ++i)
        onClick(optRoof[i], [this, i] { optRoof_Click(i); });
}

void RoofPage::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    for (QRadioButton* option : optRoof)
        InitOptionButton(option);
}

void RoofPage::Form_Activate()
{
    fraRoof->show();
    imgRoof->show();
    // A value outside the table selects nothing: no picture, and nothing stored until a choice.
    selectCode(optRoof, m_codes, (HomeData().*m_value)(), true);
}

void RoofPage::optRoof_Click(int Index)
{
    // The index check keeps m_choices in range; CalcForm runs either way.
    if (Index >= 0 && Index < int(m_choices.size())) setPicture(imgRoof, m_choices[Index].pictureKey);
    CalcForm();
}

void RoofPage::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    storeChosenCode(trap, optRoof, m_codes, m_setValue);
}

} // namespace pages
