/*
 * Asks for the landscaped lot area in acres. Form_Activate shows the stored size. ValidateFormData
 * refuses an entry that is not a finite number or exceeds estimate::kMaxLandscapedAcres. CalcForm
 * stores the entry with storeTypedFigure, which leaves the stored size alone when the text still
 * reads as it.
 */
#include "pages/site/frm01LotSize.h"

#include "pages/site/FigureAnswer.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/VbError.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>
#include <optional>

namespace pages
{

namespace
{

// The entry as a number, or nothing when it is not a finite one (an empty text, several points).
std::optional<double> acres(const QString& text)
{
    // CDbl signals a text it cannot read by throwing VbError. Catching it here turns that into an
    // empty result instead of an escaped error.
    try {
        const double value = vb::CDbl(QVariant(text));
        // isfinite also rejects infinities and NaN, which would otherwise pass the upper-limit
        // check.
        if (std::isfinite(value)) return value;
    } catch (const vb::VbError&) {
    }
    return std::nullopt;
}

} // namespace

frm01LotSize::frm01LotSize() : InterviewPage(QStringLiteral("frm01LotSize"), QStringLiteral("Lot Size"))
{
    lbStatement =
        addLabel(QStringLiteral("lbStatement"),
                 QStringLiteral("For the purpose of landscaping, what is the size of lot in acres?  "
                                "Enter only the area to be landscaped."),
                 1440, 960, 7440, 660);
    lbData1 = addLabel(QStringLiteral("lbData1"), QStringLiteral("Acres"), 2160, 1920, 1080, 375, false);
    txtData1 = addTextBox(QStringLiteral("txtData1"), 3240, 1920, 1095, 6);
    selectOnFocus(txtData1);
}

void frm01LotSize::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    InitLabel(lbData1, DataLabel);
    InitTextBox(txtData1);
    // The decimal key filter, unlike the numeric one on the whole-number pages, lets a fraction of
    // an acre be typed.
    InstallKeyFilter(txtData1, FilterDecimalKey);
}

void frm01LotSize::Form_Activate()
{
    lbData1->show();
    txtData1->show();
    txtData1->setText(vb::CStr(HomeData().LotSize()));
    txtData1->setCursorPosition(0); // the first focus selects the whole entry
    focusCurrent(QStringLiteral("txtData1"));
}

bool frm01LotSize::ValidateFormData()
{
    const std::optional<double> value = acres(txtData1->text());
    // An empty or unreadable entry is refused before the limit is tested.
    if (!value) return refuse(txtData1, QStringLiteral("Invalid Number Format"));
    // Only the upper limit is checked here; an entry equal to the limit passes.
    if (*value > estimate::kMaxLandscapedAcres)
        return refuse(txtData1,
                      QStringLiteral("Portion of lot being landscaped cannot be greater than %1 acres.")
                          .arg(estimate::kMaxLandscapedAcres));
    return true;
}

void frm01LotSize::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    // The size goes through LotSize and setLotSize as a float.
    storeTypedFigure(trap, txtData1, &clsHomeData::LotSize, &clsHomeData::setLotSize);
}

} // namespace pages
