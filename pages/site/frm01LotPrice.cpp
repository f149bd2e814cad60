/*
 * Asks for the lot price in a numeric text box. Form_Activate shows the stored price as text.
 * ValidateFormData accepts the entry through takeNumberEntry. CalcForm writes it back with
 * storeTypedFigure, which leaves the stored price alone when the text still reads as it.
 */
#include "pages/site/frm01LotPrice.h"

#include "pages/site/FigureAnswer.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>
#include <QLineEdit>

namespace pages
{

frm01LotPrice::frm01LotPrice() : InterviewPage(QStringLiteral("frm01LotPrice"), QStringLiteral("Lot Price"))
{
    // The statement is created empty; its two-paragraph text is set in Form_Load before the label
    // is styled.
    lbStatement = addLabel(QStringLiteral("lbStatement"), QString(), 1440, 960, 7440, 2040);
    lbData1 = addLabel(QStringLiteral("lbData1"), QStringLiteral("Price"), 2160, 3360, 1200, 375, false);
    txtData1 = addTextBox(QStringLiteral("txtData1"), 3480, 3360, 1695, estimate::kLotPriceDigits);
    selectOnFocus(txtData1);
}

void frm01LotPrice::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    lbStatement->setText(QStringLiteral(
        "If you want the cost of the lot to be included in the home cost, enter it here.\r\n\r\n"
        "Note: If you are trying to compare builders prices, lot costs are often included in the "
        "estimate.  You may need to ask the builder for the cost of the lot."));
    InitLabel(lbStatement, StatementLabel);
    InitLabel(lbData1, DataLabel);
    InitTextBox(txtData1);
    // Keys are filtered to numeric input, so the price box takes no letters.
    InstallKeyFilter(txtData1, FilterNumericKey);
}

void frm01LotPrice::Form_Activate()
{
    lbData1->show();
    txtData1->show();
    // This text is what storeTypedFigure later compares against. An untouched entry therefore
    // matches the stored price and is not rewritten.
    txtData1->setText(vb::CStr(HomeData().LotPrice()));
    // The caret of a text set in code stands at the start, so the focus selects the whole entry.
    txtData1->setCursorPosition(0);
    focusCurrent(QStringLiteral("txtData1"));
}

bool frm01LotPrice::ValidateFormData()
{
    // An emptied price is no lot price.
    return takeNumberEntry(txtData1, QStringLiteral("Lot price"));
}

void frm01LotPrice::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    // The price goes through LotPrice and setLotPrice as a float.
    storeTypedFigure(trap, txtData1, &clsHomeData::LotPrice, &clsHomeData::setLotPrice);
}

} // namespace pages
