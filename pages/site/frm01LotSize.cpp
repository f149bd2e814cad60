#include "pages/site/frm01LotSize.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>
#include <QLineEdit>

#include <optional>

namespace pages
{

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
    const std::optional<float> value = singleNumber(txtData1, HomeData().LotSize());
    if (!value) return refuse(txtData1, QStringLiteral("Invalid Number Format"));
    if (*value > estimate::kMaxLandscapedAcres)
        return refuse(txtData1,
                      QStringLiteral("Portion of lot being landscaped cannot be greater than %1 acres.")
                          .arg(estimate::kMaxLandscapedAcres));
    return true;
}

void frm01LotSize::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    if (const auto acres = singleNumber(txtData1, HomeData().LotSize()))
        trap([&] { HomeData().setLotSize(*acres); });
}

} // namespace pages
