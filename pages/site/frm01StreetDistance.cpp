/*
 * Asks how far the front of the house stands from the street, in whole feet. Form_Activate shows
 * the stored distance. ValidateFormData accepts the entry through takeNumberEntry. CalcForm stores
 * it only when wholeNumber can read it.
 */
#include "pages/site/frm01StreetDistance.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>
#include <QLineEdit>

namespace pages
{

frm01StreetDistance::frm01StreetDistance()
    : InterviewPage(QStringLiteral("frm01StreetDistance"), QStringLiteral("Distance from Street"))
{
    lbStatement = addLabel(QStringLiteral("lbStatement"),
                           QStringLiteral("How far from the street will the front of your house be?"), 1440,
                           960, 7440, 400);
    lbData1 = addLabel(QStringLiteral("lbData1"), QStringLiteral("Feet"), 2160, 1680, 1080, 375, false);
    txtData1 = addTextBox(QStringLiteral("txtData1"), 3240, 1680, 1095, estimate::kSizeDigits);
    selectOnFocus(txtData1);
}

void frm01StreetDistance::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    InitLabel(lbData1, DataLabel);
    InitTextBox(txtData1);
    // Only numeric keys reach the box, matching the whole-number reading in CalcForm.
    InstallKeyFilter(txtData1, FilterNumericKey);
}

void frm01StreetDistance::Form_Activate()
{
    // The text is set before the box is shown and focused, so the first focus selects the full
    // stored distance.
    txtData1->setText(vb::CStr(HomeData().DistanceToStreet()));
    txtData1->setCursorPosition(0); // the first focus selects the whole entry
    lbData1->show();
    txtData1->show();
    focusCurrent(QStringLiteral("txtData1"));
}

bool frm01StreetDistance::ValidateFormData()
{
    // The caption passed here names the value in takeNumberEntry's messages.
    return takeNumberEntry(txtData1, QStringLiteral("Distance from the street"));
}

void frm01StreetDistance::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    // When wholeNumber yields nothing, no store happens and the previous distance stays.
    if (const auto feet = wholeNumber(txtData1)) trap([&] { HomeData().setDistanceToStreet(*feet); });
}

} // namespace pages
