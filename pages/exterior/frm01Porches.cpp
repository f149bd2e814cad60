/*
 * Asks for the areas of the covered front and rear porches in two numeric text boxes and writes
 * them to the shared home record. Form_Activate fills the boxes from the record each time the page
 * is shown. ValidateFormData checks the entries when a move validates. CalcForm then stores each
 * entry that reads as a whole number.
 */
#include "pages/exterior/frm01Porches.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QLabel>
#include <QLineEdit>

namespace pages
{

frm01Porches::frm01Porches() : InterviewPage(QStringLiteral("frm01Porches"), QStringLiteral("Porches"))
{
    lbStatement =
        addLabel(QStringLiteral("lbStatement"),
                 QStringLiteral("What is the square footage of the covered porches?"), 1440, 960, 7440, 400);
    lbIntro =
        addLabel(QStringLiteral("lbIntro"),
                 QStringLiteral("If your house is going to have front or rear porches that are covered, it "
                                "can effect foundations, framing, and roofing."),
                 1440, 1560, 7440, 840);
    // The data labels start hidden, and addTextBox hides its boxes too; Form_Activate shows all
    // four.
    lbData1 =
        addLabel(QStringLiteral("lbData1"), QStringLiteral("Front Porch"), 2160, 2760, 1800, 375, false);
    txtData1 = addTextBox(QStringLiteral("txtData1"), 4080, 2760, 1095, estimate::kSizeDigits);
    lbData2 = addLabel(QStringLiteral("lbData2"), QStringLiteral("Rear Porch"), 2160, 3240, 1800, 375, false);
    txtData2 = addTextBox(QStringLiteral("txtData2"), 4080, 3240, 1095, estimate::kSizeDigits);
    selectOnFocus(txtData1);
    selectOnFocus(txtData2);
}

void frm01Porches::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    InitLabel(lbIntro, StatementLabel);
    InitLabel(lbData1, DataLabel);
    InitLabel(lbData2, DataLabel);
    for (QLineEdit* box : {txtData1, txtData2}) {
        InitTextBox(box);
        InstallKeyFilter(box, FilterNumericKey);
    }
}

void frm01Porches::Form_Activate()
{
    txtData1->setText(vb::CStr(HomeData().FrontPorchSqFt()));
    txtData2->setText(vb::CStr(HomeData().RearPorchSqFt()));
    // The caret of a text set in code stands at the start, so the focus selects the whole entry.
    txtData1->setCursorPosition(0);
    txtData2->setCursorPosition(0);
    for (QWidget* w : std::initializer_list<QWidget*>{lbData1, txtData1, lbData2, txtData2})
        w->show();
    // The box is looked up by name on the current form when one is set, else on this page.
    focusCurrent(QStringLiteral("txtData1"));
}

// Front is checked first, and && stops there: a front entry such as 12.5 or 40000 is refused, with
// the focus put on it, before the rear box is looked at.
bool frm01Porches::ValidateFormData()
{
    // No porch is 0: an emptied box reads so.
    return takeNumberEntry(txtData1, QStringLiteral("Front Porch")) &&
           takeNumberEntry(txtData2, QStringLiteral("Rear Porch"));
}

void frm01Porches::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    clsHomeData& home = HomeData();
    // An entry that is not a whole number from -32768 to 32767 stores nothing, so the record keeps
    // its earlier area; an entry of 250 is stored as 250.
    if (const auto area = wholeNumber(txtData1)) trap([&] { home.setFrontPorchSqFt(*area); });
    if (const auto area = wholeNumber(txtData2)) trap([&] { home.setRearPorchSqFt(*area); });
}

} // namespace pages
