/*
 * Collects the area of each floor and of an optional bonus room, shows a running total, checks the
 * areas against the house style and garage, and stores them in the home data. Form_Activate first
 * returns the movable rows to their design tops, hidden. It then shows and moves them by NumFloors
 * so no blank row is left, and shows the bonus row only for a Yes answer. Typing in any floor box
 * refreshes the total. ValidateFormData refuses out-of-range areas with a message on the box
 * concerned, and CalcForm stores every box that holds a whole number.
 */
#include "pages/house/frm01SquareFootage.h"

#include "pages/frame/OptionGroup.h"

#include "estimate/AnswerCodes.h"
#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "runtime/forms/Twips.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/Format.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace pages
{

namespace
{

void moveTop(QWidget* w, int top)
{
    // The top is given in twips and converted; the left edge stays where it is in pixels.
    w->move(w->x(), forms::twipsToPixels(top));
}

// Design tops of the rows the layout by floors moves (twips).
constexpr int kSecondTop = 2160;
constexpr int kThirdTop = 2640;
constexpr int kTotalTop = 3240;
constexpr int kBonusFrameTop = 3960;
// The bonus row sits 1,200 twips below its frame in every layout: 3960 and 5160 here, 2640 and
// 3840 for one floor, 3300 and 4500 for two.
constexpr int kBonusTop = 5160;

} // namespace

frm01SquareFootage::frm01SquareFootage()
    : InterviewPage(QStringLiteral("frm01SquareFootage"), QStringLiteral("Square Footage"))
{
    lbStatement = addLabel(QStringLiteral("lbStatement"),
                           QStringLiteral("What is the square footage of your house?"), 1440, 960, 7440, 400);
    lbData1 = addLabel(QStringLiteral("lbData1"), QStringLiteral("Main Floor"), 2160, 1680, 1800, 375, false);
    txtData1 = addTextBox(QStringLiteral("txtData1"), 4080, 1680, 1095, estimate::kSizeDigits);
    lbData2 = addLabel(QStringLiteral("lbData2"), QStringLiteral("Second Floor"), 2160, kSecondTop, 1800, 375,
                       false);
    txtData2 = addTextBox(QStringLiteral("txtData2"), 4080, kSecondTop, 1095, estimate::kSizeDigits);
    lbData3 =
        addLabel(QStringLiteral("lbData3"), QStringLiteral("Third Floor"), 2160, kThirdTop, 1800, 375, false);
    txtData3 = addTextBox(QStringLiteral("txtData3"), 4080, kThirdTop, 1095, estimate::kSizeDigits);
    lbTotal = addLabel(QStringLiteral("lbTotal"), QStringLiteral("Total Square Feet"), 1680, kTotalTop, 2340,
                       375, false);
    // Form_Load never styles lbTotal, so this bold font stays.
    QFont bold = lbTotal->font();
    bold.setBold(true);
    lbTotal->setFont(bold);
    txtTotal = addTextBox(QStringLiteral("txtTotal"), 4080, kTotalTop, 1095, 32767);
    // The total is computed, so it cannot be typed in or focused.
    txtTotal->setReadOnly(true);
    txtTotal->setFocusPolicy(Qt::NoFocus);

    fraBonus = addFrame(QStringLiteral("fraBonus"), 1440, kBonusFrameTop, 6480, 1080);
    lbStatement2 =
        addLabel(QStringLiteral("lbStatement2"), QStringLiteral("Will your house have a bonus room?"), 0, 0,
                 6480, 400, true, fraBonus);
    optBonus = addOptions(QStringLiteral("optBonus"), {QStringLiteral("Yes"), QStringLiteral("No")}, fraBonus,
                          720, 540, 1200, 375, 1440, 0);
    lbData4 =
        addLabel(QStringLiteral("lbData4"), QStringLiteral("Bonus Room"), 2160, kBonusTop, 1800, 375, false);
    txtData4 = addTextBox(QStringLiteral("txtData4"), 4080, kBonusTop, 1095, estimate::kSizeDigits);

    // Every box, the bonus room included, selects its text on focus.
    for (QLineEdit* box : {txtData1, txtData2, txtData3, txtData4})
        selectOnFocus(box, true);
    // Only the three floors feed the total; the bonus room is not part of it.
    for (QLineEdit* box : {txtData1, txtData2, txtData3})
        connect(box, &QLineEdit::textChanged, this,
                [this] { guarded(QStringLiteral("txtData_Change"), [this] { updateTotal(); }); });
    for (int i = 0; i < optBonus.size(); ++i)
        onClick(optBonus[i], [this, i] { optBonus_Click(i); });
}

void frm01SquareFootage::Form_Load()
{
    InitLabel(lbPageTitle, PageTitleLabel);
    InitLabel(lbStatement, StatementLabel);
    InitLabel(lbStatement2, QuestionLabel);
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {lbData1, txtData1}, {lbData2, txtData2}, {lbData3, txtData3}, {lbData4, txtData4}};
    for (const auto& [label, box] : rows) {
        InitLabel(label, DataLabel);
        InitTextBox(box);
        // Each row, the bonus room included, gets the numeric key filter.
        InstallKeyFilter(box, FilterNumericKey);
    }
    for (QRadioButton* option : optBonus)
        InitOptionButton(option);
}

void frm01SquareFootage::restoreDesignLayout()
{
    // The page stays loaded behind the welcome page; a reused page starts from its design.
    const std::pair<QWidget*, int> rows[] = {{lbData2, kSecondTop}, {txtData2, kSecondTop},
                                             {lbData3, kThirdTop},  {txtData3, kThirdTop},
                                             {lbTotal, kTotalTop},  {txtTotal, kTotalTop}};
    // The second, third and total rows are hidden here and shown again by Form_Activate as the
    // floor count needs. The bonus frame and row are only moved, since the bonus answer decides
    // their visibility.
    for (const auto& [w, top] : rows) {
        moveTop(w, top);
        w->hide();
    }
    moveTop(fraBonus, kBonusFrameTop);
    moveTop(lbData4, kBonusTop);
    moveTop(txtData4, kBonusTop);
}

void frm01SquareFootage::Form_Activate()
{
    clsHomeData& home = HomeData();
    restoreDesignLayout();
    // Each setText that changes a floor box fires textChanged, which refreshes the total.
    txtData1->setText(QString::number(home.MainFloorSqFt()));
    txtData2->setText(QString::number(home.SecondFloorSqFt()));
    txtData3->setText(QString::number(home.ThirdFloorSqFt()));
    txtData4->setText(QString::number(home.BonusRoomSqFt()));

    fraBonus->show();
    const bool bonus = home.rmBonusRoom();
    selectYesNo(optBonus, bonus);
    lbData4->setVisible(bonus);
    txtData4->setVisible(bonus);

    lbData1->show();
    txtData1->show();

    // Any other floor count leaves only the main row shown, with the bonus frame at its design
    // place.
    switch (home.NumFloors()) {
    case 1:
        // One floor: the bonus question moves up to 2640, just under the main floor row.
        moveTop(fraBonus, 2640);
        moveTop(lbData4, 3840);
        moveTop(txtData4, 3840);
        break;
    case 2:
        // The total takes the hidden third row's place, read in pixels from lbData3, which
        // restoreDesignLayout has just put at kThirdTop.
        lbTotal->move(lbTotal->x(), lbData3->y());
        txtTotal->move(txtTotal->x(), txtData3->y());
        moveTop(fraBonus, 3300);
        moveTop(lbData4, 4500);
        moveTop(txtData4, 4500);
        for (QWidget* w : std::initializer_list<QWidget*>{lbData2, txtData2, lbTotal, txtTotal})
            w->show();
        break;
    case 3:
        for (QWidget* w :
             std::initializer_list<QWidget*>{lbData2, txtData2, lbData3, txtData3, lbTotal, txtTotal})
            w->show();
        break;
    default:
        break;
    }
    focusCurrent(QStringLiteral("txtData1"));
}

void frm01SquareFootage::optBonus_Click(int Index)
{
    // Index 0 is Yes and 1 is No; Yes moves focus to the bonus area.
    if (Index == 0) {
        lbData4->show();
        txtData4->show();
        txtData4->setFocus();
    } else if (Index == 1) {
        lbData4->hide();
        txtData4->hide();
    }
}

double frm01SquareFootage::area(const QLineEdit* box)
{
    return wholeNumber(box).value_or(vb::Integer(0)).value();
}

void frm01SquareFootage::updateTotal()
{
    double total = 0;
    for (const QLineEdit* box : {txtData1, txtData2, txtData3})
        total += area(box);
    // Floors of 1500 and 1200 with an empty third box give 2700, shown as "2,700".
    txtTotal->setText(vb::Format(total, QStringLiteral("#,##0")));
}

bool frm01SquareFootage::ValidateFormData()
{
    // An emptied floor reads 0, which the minimums below refuse where a floor needs an area.
    const std::pair<QLineEdit*, QString> entries[] = {{txtData1, QStringLiteral("Main Floor")},
                                                      {txtData2, QStringLiteral("Second Floor")},
                                                      {txtData3, QStringLiteral("Third Floor")},
                                                      {txtData4, QStringLiteral("Bonus Room")}};
    // The first box that takeNumberEntry refuses stops validation, before any area is compared.
    for (const auto& [box, name] : entries)
        if (!takeNumberEntry(box, name)) return false;

    clsHomeData& home = HomeData();
    const double mainFloor = area(txtData1);
    const double secondFloor = area(txtData2);
    const double thirdFloor = area(txtData3);
    const double bonusRoom = area(txtData4);

    const vb::Integer garageArea = estimate::garageSqFt(home.NumCarGarage());
    // The upper bound for the second floor is the main floor plus the garage area plus both
    // porches, so 1,500 + 400 + 100 + 60 gives 2,060.
    const vb::Integer limit =
        vb::CInt(mainFloor + garageArea + double(home.FrontPorchSqFt()) + double(home.RearPorchSqFt()));

    if (mainFloor < estimate::kMinMainFloorSqFt)
        return refuse(txtData1,
                      QStringLiteral("Main Floor square footage must be greater than %1 square feet.")
                          .arg(estimate::kMinMainFloorSqFt));

    const auto secondWithinLimit = [&] {
        if (secondFloor > limit)
            return refuse(txtData2,
                          QStringLiteral("Second Floor square footage cannot be greater than Main Floor, "
                                         "Garage and Porches (%1 sqft).")
                              .arg(vb::CStr(double(limit))));
        return true;
    };
    // A ranch, or any other style, checks no upper floor.
    switch (home.Style()) {
    case estimate::kStoryAndAHalf:
        // A 1,500 main floor allows at most 1,200 on the second floor.
        if (secondFloor > 0.8 * mainFloor)
            return refuse(txtData2,
                          QStringLiteral("Second Floor square footage on a 1.5 story house cannot be "
                                         "greater than 80% of the Main Floor (%1 sqft).")
                              .arg(vb::CStr(0.8 * mainFloor)));
        break;
    case estimate::kTwoStory:
        if (!secondWithinLimit()) return false;
        break;
    case estimate::kTwoAndAHalfStory:
        if (!secondWithinLimit()) return false;
        // A 2,000 second floor allows at most 1,600 on the third.
        if (thirdFloor > 0.8 * secondFloor)
            return refuse(txtData3,
                          QStringLiteral("Third Floor square footage on a 2.5 story house cannot be "
                                         "greater than 80% of the Second Floor (%1 sqft).")
                              .arg(vb::CStr(0.8 * secondFloor)));
        break;
    default:
        break;
    }

    // The bonus limits apply only when Yes is chosen; a garage area of 400 allows at most 600.
    if (optBonus[0]->isChecked()) {
        if (bonusRoom < estimate::kMinBonusRoomSqFt)
            return refuse(txtData4,
                          QStringLiteral("Bonus Room square footage must be greater than %1 square feet.")
                              .arg(estimate::kMinBonusRoomSqFt));
        const double bonusLimit = double(garageArea) * 1.5;
        if (bonusRoom > bonusLimit)
            return refuse(txtData4,
                          QStringLiteral("Bonus Room square footage cannot be greater than 150% the "
                                         "square footage of the garage. (%1 sqft).")
                              .arg(vb::CStr(bonusLimit)));
    }
    return true;
}

void frm01SquareFootage::CalcForm()
{
    vb::Trap trap = beginCalcForm();
    clsHomeData& home = HomeData();
    // A box without a whole number leaves its stored area unchanged.
    if (const auto area = wholeNumber(txtData1)) trap([&] { home.setMainFloorSqFt(*area); });
    if (const auto area = wholeNumber(txtData2)) trap([&] { home.setSecondFloorSqFt(*area); });
    if (const auto area = wholeNumber(txtData3)) trap([&] { home.setThirdFloorSqFt(*area); });
    // Runs after the main floor is stored, so a full basement takes the new main floor area.
    trap([&] {
        if (home.FoundationType().value() == estimate::kFullBasement)
            home.setBasementSqFt(home.MainFloorSqFt());
    });
    storeYesNo(trap, optBonus, [&](bool bonus) {
        home.setrmBonusRoom(bonus);
        // No clears rmBonusRoom but keeps the stored BonusRoomSqFt.
        if (!bonus) return;
        if (const auto area = wholeNumber(txtData4)) home.setBonusRoomSqFt(*area);
    });
}

} // namespace pages
