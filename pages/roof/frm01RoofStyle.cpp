/*
 * Sets up the roof-style question as a RoofPage with Gable and Hip options, each storing its
 * answer code through RoofStyle and setRoofStyle. It then places this page's Yes and No buttons.
 */
#include "pages/roof/frm01RoofStyle.h"

#include "estimate/AnswerCodes.h"
#include "estimate/clsHomeData.h"

namespace pages
{

frm01RoofStyle::frm01RoofStyle()
    : RoofPage(QStringLiteral("frm01RoofStyle"), QStringLiteral("Roof Style"),
               QStringLiteral("What style of roof do you want?"),
               {{QStringLiteral("Gable"), estimate::kGable, QStringLiteral("Gable")},
                {QStringLiteral("Hip"), estimate::kHip, QStringLiteral("Hip")}},
               &clsHomeData::RoofStyle, &clsHomeData::setRoofStyle)
{
    // This page's row puts Yes and No elsewhere.
    placeButton(cmdYes, 4080, 1335);
    placeButton(cmdNo, 5640, 855);
}

} // namespace pages
