/*
 * Sets up the driveway question as a CodeOptionsPage with three captioned options. Each option
 * stands for the answer code at the same place in kDriveways and is read and stored through
 * DrivewayTreatment.
 */
#include "pages/site/frm01Driveway.h"

#include "estimate/AnswerCodes.h"
#include "estimate/clsHomeData.h"

namespace pages
{

namespace
{

// Codes are in caption order: Concrete is kConcrete, Asphalt is kAsphalt and Gravel is kGravel.
constexpr int kDriveways[] = {estimate::kConcrete, estimate::kAsphalt, estimate::kGravel};

} // namespace

frm01Driveway::frm01Driveway()
    : CodeOptionsPage(QStringLiteral("frm01Driveway"), QStringLiteral("Driveway Treatment"),
                      QStringLiteral("What treatment do you want to use for your driveway?"), 400,
                      QStringLiteral("optDriveway"),
                      {QStringLiteral("Concrete"), QStringLiteral("Asphalt"), QStringLiteral("Gravel")},
                      kDriveways, 1680, {&clsHomeData::DrivewayTreatment, &clsHomeData::setDrivewayTreatment})
{
    // Gives the buttons built by the base under this page's own name. The assignment runs after
    // the base constructor has filled m_options.
    optDriveway = m_options;
}

} // namespace pages
