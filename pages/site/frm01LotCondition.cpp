/*
 * Asks for the lot's condition with three options, each standing for the code at the same place in
 * kLotConditions. Form_Activate checks the option whose code is stored. A click on any option runs
 * CalcForm, which stores the checked option's code through setLotCondition.
 */
#include "pages/site/frm01LotCondition.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/AnswerCodes.h"
#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>
#include <QRadioButton>

namespace pages
{

namespace
{

// Codes follow the caption order: Light Brush, Small Trees, Medium Trees. Reordering one list
// without the other would store the wrong condition.
constexpr int kLotConditions[] = {estimate::kLightBrush, estimate::kSmallTrees, estimate::kMediumTrees};

} // namespace

frm01LotCondition::frm01LotCondition()
    : InterviewPage(QStringLiteral("frm01LotCondition"), QStringLiteral("Lot Condition"))
{
    lbIntro = addLabel(
        QStringLiteral("lbIntro"),
        QStringLiteral("In order to construct the house the building area must be free of obstructions."),
        1440, 960, 7440, 660);
    lbStatement =
        addLabel(QStringLiteral("lbStatement"), QStringLiteral("What is the current condition of the lot?"),
                 1440, 1800, 7440, 400);
    optGrade =
        addOptions(QStringLiteral("optGrade"),
                   {QStringLiteral("Light Brush"), QStringLiteral("Small Trees - trees to 6\" diameter"),
                    QStringLiteral("Medium Trees - trees to 10\" diameter")},
                   nullptr, 2160, 2520, 5760, 375, 0, 540);
    // Every option stores on click, so a choice is written as soon as it is made.
    for (QRadioButton* option : optGrade)
        onClick(option, [this] { CalcForm(); });
}

void frm01LotCondition::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbIntro, StatementLabel);
    InitLabel(lbStatement, StatementLabel);
    for (QRadioButton* option : optGrade)
        InitOptionButton(option);
}

void frm01LotCondition::Form_Activate()
{
    for (QRadioButton* option : optGrade)
        option->show();
    // The stored LotCondition is matched against kLotConditions to find which option to check.
    selectCode(optGrade, kLotConditions, HomeData().LotCondition(), true);
}

void frm01LotCondition::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    // The index of the checked option picks the code from kLotConditions, so the first option
    // stores kLightBrush.
    storeChosenCode(trap, optGrade, kLotConditions, &clsHomeData::setLotCondition);
}

} // namespace pages
