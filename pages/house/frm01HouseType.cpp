/*
 * Asks for the style of the house, shows a picture of it, and presets the upper floor areas from
 * the main floor. Each option click shows the picture for its position and runs CalcForm. CalcForm
 * stores the style code from kStyles only when it differs from the stored one, and then sets the
 * second and third floor areas for that style. The total cost is updated on every click.
 */
#include "pages/house/frm01HouseType.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/AnswerCodes.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basNavigation.h"
#include "shell/basStyleControl.h"
#include "shell/frmMain.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace pages
{

namespace
{

// Style codes in caption order: option i stands for kStyles[i].
constexpr int kStyles[] = {estimate::kRanch, estimate::kStoryAndAHalf, estimate::kTwoStory,
                           estimate::kTwoAndAHalfStory};

} // namespace

frm01HouseType::frm01HouseType()
    : InterviewPage(QStringLiteral("frm01HouseType"), QStringLiteral("Style of House"))
{
    lbStatement =
        addLabel(QStringLiteral("lbStatement"),
                 QStringLiteral("Choose the style of house you would like to build."), 1440, 960, 7440, 400);
    fraStyle = addFrame(QStringLiteral("fraStyle"), 1440, 1680, 2640, 2160);
    optStyle = addOptions(QStringLiteral("optStyle"),
                          {QStringLiteral("Ranch"), QStringLiteral("1 1/2 Story"),
                           QStringLiteral("Two Story"), QStringLiteral("2 1/2 Story")},
                          fraStyle, 0, 0, 2520, 375, 0, 540);
    imgHouse = addImage(QStringLiteral("imgHouse"), 4560, 1680, 2400, 1800);
    for (int i = 0; i < optStyle.size(); ++i)
        onClick(optStyle[i], [this, i] { optStyle_Click(i); });
}

void frm01HouseType::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
}

void frm01HouseType::Form_Activate()
{
    fraStyle->show();
    imgHouse->show();
    selectCode(optStyle, kStyles, HomeData().Style(), true);
}

void frm01HouseType::optStyle_Click(int Index)
{
    // The picture key is "Style" plus the position, "Style0" to "Style3".
    if (Index >= 0 && Index <= 3) setPicture(imgHouse, QStringLiteral("Style") + QString::number(Index));
    CalcForm();
}

void frm01HouseType::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    const std::optional<int> style = chosenCode(trap, optStyle, kStyles);
    clsHomeData& home = HomeData();
    // Only a change of style presets the upper floors: the style already stored (shown again,
    // clicked again, or saved with a move) keeps the areas the user gave.
    vb::Integer stored = 0;
    trap([&] { stored = home.Style(); });
    if (style && *style != stored.value()) {
        trap([&] { home.setStyle(*style); });
        switch (*style) {
        case estimate::kRanch:
            trap([&] { home.setSecondFloorSqFt(0); });
            trap([&] { home.setThirdFloorSqFt(0); });
            break;
        case estimate::kStoryAndAHalf:
            // Half the main floor, so 1,500 gives 750; vb::CInt makes the result whole when the
            // main floor is odd.
            trap([&] { home.setSecondFloorSqFt(vb::CInt(home.MainFloorSqFt() / 2.0)); });
            trap([&] { home.setThirdFloorSqFt(0); });
            break;
        case estimate::kTwoStory:
            trap([&] { home.setSecondFloorSqFt(home.MainFloorSqFt()); });
            trap([&] { home.setThirdFloorSqFt(0); });
            break;
        case estimate::kTwoAndAHalfStory:
            // Two and a half stories: a 2,000 main floor gives 2,000 on the second floor and 1,000
            // on the third.
            trap([&] { home.setSecondFloorSqFt(home.MainFloorSqFt()); });
            trap([&] { home.setThirdFloorSqFt(vb::CInt(home.MainFloorSqFt() / 2.0)); });
            break;
        default:
            break;
        }
    }
    // Runs even when nothing changed, so the cost reflects the current data.
    trap([] { UpdateTotalCost(); });
}

} // namespace pages
