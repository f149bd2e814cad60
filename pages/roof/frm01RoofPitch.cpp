/*
 * Sets up the roof-pitch question as a RoofPage. It offers one option for each pitch in
 * estimate::kRoofPitches, stores the pitch itself as the answer code and shows that pitch's
 * picture.
 */
#include "pages/roof/frm01RoofPitch.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"

namespace pages
{

namespace
{

// One option a pitch the interview offers, with its picture.
std::vector<RoofPage::Choice> pitchChoices()
{
    std::vector<RoofPage::Choice> choices;
    // Each option is captioned as a ratio over twelve. For a pitch of 6, the caption reads "6 /
    // 12", the stored code is 6 and the picture key is "Pitch6".
    for (int pitch : estimate::kRoofPitches)
        choices.push_back(
            {QStringLiteral("%1 / 12").arg(pitch), pitch, QStringLiteral("Pitch%1").arg(pitch)});
    return choices;
}

} // namespace

frm01RoofPitch::frm01RoofPitch()
    : RoofPage(QStringLiteral("frm01RoofPitch"), QStringLiteral("Roof Pitch"),
               QStringLiteral("What is the pitch of your roof?"), pitchChoices(), &clsHomeData::RoofPitch,
               &clsHomeData::setRoofPitch)
{
}

} // namespace pages
