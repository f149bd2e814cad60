/*
 * Configures the shared utility page for the water question: City Water or Well Water, read and
 * written through WaterType. No click handler stores the answer. The fields expose the base's
 * frame, label and options under this page's names.
 */
#include "pages/systems/frm01WaterType.h"

#include "estimate/AnswerCodes.h"

namespace pages
{

namespace
{

const UtilityChoicePage::Design kDesign = {
    u"frm01WaterType",
    u"Water System",
    u"fraWater",
    u"Select the water system you will install in the house.",
    u"optWater",
    {u"City Water", u"Well Water"},
    {estimate::kCityWater, estimate::kWell},
    &clsHomeData::WaterType,
    &clsHomeData::setWaterType,
    false,
};

} // namespace

frm01WaterType::frm01WaterType() : UtilityChoicePage(kDesign)
{
    fraWater = m_frame;
    Label1 = m_question;
    optWater = m_options;
}

} // namespace pages
