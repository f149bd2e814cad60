/*
 * Asks for the heat type with three options, and for central air conditioning with a Yes/No group
 * shown only for gas heat. Form_Activate checks the stored heat type, shows or hides the
 * air-conditioning frame to match, and selects the stored AC answer. A click in either group runs
 * CalcForm, which stores the heat type, then stores the AC answer for gas or clears AC for any
 * other type.
 */
#include "pages/systems/frm01HeatType.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/AnswerCodes.h"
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

// Codes are in caption order: Gas, Electric, Geothermal.
constexpr int kHeatTypes[] = {estimate::kGasHeat, estimate::kElectricHeat, estimate::kGeothermalHeat};

} // namespace

frm01HeatType::frm01HeatType() : InterviewPage(QStringLiteral("frm01HeatType"), QStringLiteral("HVAC"))
{
    lbStatement = addLabel(QStringLiteral("lbStatement"), QStringLiteral("What type of heat do you want?"),
                           1440, 960, 7440, 400);
    fraHeat = addFrame(QStringLiteral("fraHeat"), 2160, 1680, 3000, 1440);
    optHVAC = addOptions(QStringLiteral("optHVAC"),
                         {QStringLiteral("Gas"), QStringLiteral("Electric"), QStringLiteral("Geothermal")},
                         fraHeat, 0, 0, 2880, 375, 0, 480);
    fraAC = addFrame(QStringLiteral("fraAC"), 1440, 3360, 7440, 1080);
    Label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("Do you want Central Air Conditioning?"), 0, 0,
                      7440, 400, true, fraAC);
    optAC = addOptions(QStringLiteral("optAC"), {QStringLiteral("Yes"), QStringLiteral("No")}, fraAC, 720,
                       540, 1200, 375, 1440, 0);
    for (QRadioButton* option : optHVAC)
        onClick(option, [this] { CalcForm(); });
    for (QRadioButton* option : optAC)
        onClick(option, [this] { CalcForm(); });
}

void frm01HeatType::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    InitLabel(Label1, QuestionLabel);
    for (QRadioButton* option : optHVAC)
        InitOptionButton(option);
    for (QRadioButton* option : optAC)
        InitOptionButton(option);
}

void frm01HeatType::Form_Activate()
{
    clsHomeData& home = HomeData();
    fraHeat->show();
    // A type outside the list selects nothing and leaves the air-conditioning question hidden.
    const int heat = home.HeatType();
    if (selectCode(optHVAC, kHeatTypes, heat, true)) fraAC->setVisible(heat == estimate::kGasHeat);
    // The AC answer is selected even while its frame is hidden, so it is already in place if gas
    // is chosen later.
    selectYesNo(optAC, home.AC());
}

void frm01HeatType::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    clsHomeData& home = HomeData();
    // With no heat option checked, nothing is stored, including AC.
    const std::optional<int> heat = chosenCode(trap, optHVAC, kHeatTypes);
    if (!heat) return;
    trap([&] { home.setHeatType(*heat); });
    // For gas heat, the air-conditioning frame is shown and the AC answer is stored from its
    // options.
    if (*heat == estimate::kGasHeat) {
        fraAC->show();
        storeYesNo(trap, optAC, [&](bool v) { home.setAC(v); });
    } else {
        // Only gas heat has air conditioning.
        trap([&] { home.setAC(false); });
        fraAC->hide();
    }
}

} // namespace pages
