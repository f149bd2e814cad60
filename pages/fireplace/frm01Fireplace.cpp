#include "pages/fireplace/frm01Fireplace.h"

#include "estimate/AnswerCodes.h"
#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>

namespace pages
{

namespace
{

// A type the user chose.
bool chosenStyle(int style)
{
    return style == estimate::kPrefabricatedFireplace || style == estimate::kMasonryFireplace;
}

// A facing the user chose.
bool chosenFace(int face)
{
    return face == estimate::kBrickFace || face == estimate::kStoneFace;
}

} // namespace

frm01Fireplace::frm01Fireplace()
    : InterviewPage(QStringLiteral("frm01Fireplace"), QStringLiteral("Fireplaces"))
{
    lbStatement = addLabel(QStringLiteral("lbStatement"), QString(), 1440, 960, 7440, 1200);
    // This page asks Yes or No itself: Continue moves left, Yes and No take the right end.
    placeButton(cmdContinue, 3840, 1695);
    placeButton(cmdYes, 6000, 975);
    placeButton(cmdNo, 7200, 855);
}

void frm01Fireplace::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    lbStatement->setText(
        QStringLiteral("Many new homes include the comfort and charm of a fireplace. \r\n\r\n"
                       "Do you want a fireplace?"));
    InitLabel(lbStatement, StatementLabel);
}

void frm01Fireplace::Form_Activate()
{
    // A fireplace already chosen puts the focus on Yes, so that Enter keeps it.
    focusCurrent(chosenStyle(HomeData().FireplaceStyle()) ? QStringLiteral("cmdYes")
                                                          : QStringLiteral("cmdNo"));
}

void frm01Fireplace::cmdYes_Click()
{
    // A fireplace not chosen yet starts prefabricated with a brick facing; one already chosen
    // keeps its type and facing for the detail pages to show.
    clsHomeData& home = HomeData();
    if (!chosenStyle(home.FireplaceStyle())) home.setFireplaceStyle(estimate::kPrefabricatedFireplace);
    if (!chosenFace(home.FireplaceFace())) home.setFireplaceFace(estimate::kBrickFace);
    moveTo(cmdYes, true);
}

void frm01Fireplace::cmdNo_Click()
{
    HomeData().setFireplaceStyle(estimate::kNoFireplace);
    HomeData().setFireplaceFace(estimate::kNoFireplaceFace);
    moveTo(cmdNo, true);
}

} // namespace pages
