/*
 * Configures the shared utility page for the sewer question: City Sewer or Septic System, read and
 * written through SewerType. A click stores the choice at once. The fields expose the base's
 * frame, label and options under this page's names.
 */
#include "pages/systems/frm01SewerType.h"

#include "estimate/AnswerCodes.h"

namespace pages
{

namespace
{

const UtilityChoicePage::Design kDesign = {
    u"frm01SewerType",
    u"Sewer System",
    u"fraSewer",
    u"Select the type of sewer system you will use.",
    u"optSewer",
    {u"City Sewer", u"Septic System"},
    {estimate::kCitySewer, estimate::kSepticSystem},
    &clsHomeData::SewerType,
    &clsHomeData::setSewerType,
    true,
};

} // namespace

frm01SewerType::frm01SewerType() : UtilityChoicePage(kDesign)
{
    fraSewer = m_frame;
    Label1 = m_question;
    optSewer = m_options;
}

} // namespace pages
