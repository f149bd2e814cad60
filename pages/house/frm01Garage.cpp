/*
 * Asks how many bays the garage has and, when that count is not zero, whether to install door
 * openers. Form_Activate refills the bay list, selects the stored count and shows the openers
 * frame only for a nonzero count. CalcForm runs on each list or option click. It stores the chosen
 * count, then either stores the opener answer or stores No and hides the frame.
 */
#include "pages/house/frm01Garage.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>

namespace pages
{

frm01Garage::frm01Garage() : InterviewPage(QStringLiteral("frm01Garage"), QStringLiteral("Garage"))
{
    lbStatement = addLabel(QStringLiteral("lbStatement"),
                           QStringLiteral("How many bays do you want in your garage?"), 1440, 960, 7440, 400);
    lbData1 =
        addLabel(QStringLiteral("lbData1"), QStringLiteral("Garage Bays"), 2160, 1740, 1800, 375, false);
    cmbGarageBays = addComboBox(QStringLiteral("cmbGarageBays"), 4080, 1700, 960);
    // Label1 and optOpeners are placed inside this frame, so hiding it hides the whole question.
    fraOpeners = addFrame(QStringLiteral("fraOpeners"), 1440, 2640, 7440, 1080);
    Label1 = addLabel(QStringLiteral("Label1"), QStringLiteral("Do you want to install garage door openers?"),
                      0, 0, 7440, 400, true, fraOpeners);
    optOpeners = addOptions(QStringLiteral("optOpeners"), {QStringLiteral("Yes"), QStringLiteral("No")},
                            fraOpeners, 720, 540, 1200, 375, 1440, 0);
    onClick(cmbGarageBays, [this] { CalcForm(); });
    for (QRadioButton* option : optOpeners)
        onClick(option, [this] { CalcForm(); });
}

void frm01Garage::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    InitLabel(Label1, QuestionLabel);
    InitLabel(lbData1, DataLabel);
    InitComboBox(cmbGarageBays);
    for (QRadioButton* option : optOpeners)
        InitOptionButton(option);
}

void frm01Garage::Form_Activate()
{
    clsHomeData& home = HomeData();
    fillList(cmbGarageBays, countItems(0, estimate::kMaxGarageCars));
    // A count the list does not offer selects nothing and stays stored.
    selectItem(cmbGarageBays, QString::number(home.NumCarGarage()));
    cmbGarageBays->show();
    if (home.NumCarGarage() != 0) {
        fraOpeners->show();
        selectYesNo(optOpeners, home.DoorOpeners());
    } else {
        fraOpeners->hide();
    }
    lbData1->show();
    cmbGarageBays->setFocus();
}

void frm01Garage::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    clsHomeData& home = HomeData();
    // Index -1 means no entry is selected, for example when the stored count is one the list
    // lacks; the stored count then stays as it is.
    if (cmbGarageBays->currentIndex() >= 0)
        trap([&] { home.setNumCarGarage(vb::CInt(QVariant(cmbGarageBays->currentText()))); });
    vb::Integer bays = 0;
    // The frame follows the stored count, not the list, so it stays right when nothing was
    // selected.
    trap([&] { bays = home.NumCarGarage(); });
    if (bays != 0) {
        fraOpeners->show();
        storeYesNo(trap, optOpeners, [&](bool v) { home.setDoorOpeners(v); });
    } else {
        // With no bays the opener answer is forced to No, even if Yes was stored before.
        trap([&] { home.setDoorOpeners(false); });
        fraOpeners->hide();
    }
}

} // namespace pages
