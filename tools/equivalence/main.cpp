// Prints every cost figure, the total, the main window's figures, the summary text, the payment
// table, the report labels and the exterior page's lists for random houses (fixed seed), numbers
// in hex. EQUIVALENCE_HOUSES sets the count (3000), EQUIVALENCE_OUT the output file (stdout).

#include "tests/support/PageHarness.h"

#include "estimate/CostCategories.h"
#include "estimate/clsHomeData.h"
#include "results/basReporting.h"
#include "runtime/report/PrintService.h"
#include "runtime/vb/VbError.h"
#include "shell/basGlobalVariables.h"
#include "shell/frmMain.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTextStream>

#include <cstring>
#include <functional>
#include <random>

using namespace pagetest;

namespace
{

QString hex(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return QString::number(bits, 16);
}

// The same for a float: 1.0f gives 3f800000.
QString hexf(float v)
{
    quint32 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return QString::number(bits, 16);
}

QString escaped(QString s)
{
    // Backslash goes first, so the backslashes added for \r, \n and \t are not doubled again; a
    // text with a line break thus stays on one output line, with the two characters \n in its
    // place.
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
}

// The value, or the error it raised.
QString attempt(const std::function<QString()>& f)
{
    try {
        // Only vb::VbError is caught; any other exception leaves the run.
        return f();
    } catch (const vb::VbError& e) {
        // Just the number, for example E6, so a raising getter leaves a one-word line.
        return QStringLiteral("E%1").arg(e.number());
    }
}

// "ok", or the error a check raised with its description.
QString refusal(const std::function<void()>& check)
{
    try {
        check();
        return QStringLiteral("ok");
    } catch (const vb::VbError& e) {
        // Number and description, so two checks that refuse with the same number but different
        // words still differ.
        return QStringLiteral("E%1 %2").arg(e.number()).arg(e.description());
    }
}

// A fixed seed gives the same houses on every run. between is inclusive at both ends, and rarely
// is true for one draw in twenty.
struct Random {
    std::mt19937 gen{20261210};
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); }
    bool yes() { return between(0, 1) == 1; }
    bool rarely() { return between(0, 19) == 0; }
};

// Each call to yes, rarely and between takes one draw, so adding, removing or reordering a setter
// shifts every value after it and every later house.
void randomHouse(clsHomeData& h, Random& r)
{
    // One draw in twenty takes the wide range -1 to 7, which goes beyond the usual 1 to 4.
    h.setStyle(r.rarely() ? r.between(-1, 7) : r.between(1, 4));
    h.setFoundationType(r.rarely() ? r.between(0, 6) : r.between(1, 4));
    h.setLotCondition(r.rarely() ? 3 : r.between(0, 2));
    // The rare draw is made before between's own draw, so it lets the value reach 2 as well as 0
    // and 1.
    h.setWaterType(r.between(0, r.rarely() ? 2 : 1));
    h.setSewerType(r.between(0, r.rarely() ? 2 : 1));
    h.setDefaultGrade(r.rarely() ? r.between(0, 5) : r.between(1, 4));
    h.setNumBedrooms(r.rarely() ? 0 : r.between(1, 6));
    h.setNumFullBath(r.between(0, 4));
    h.setNumHalfBath(r.between(0, 3));
    // Now and then an answer large enough to overflow the 16-bit sums.
    h.setMainFloorSqFt(r.rarely() ? r.between(0, 32000) : r.between(600, 4000));
    // On a yes there is no second floor at all; the same pattern is used for the third floor and
    // both porches.
    h.setSecondFloorSqFt(r.yes() ? 0 : r.between(0, 3000));
    h.setThirdFloorSqFt(r.yes() ? 0 : r.between(0, 1500));
    h.setBasementSqFt(r.between(0, 3000));
    h.setFrontPorchSqFt(r.yes() ? 0 : r.between(0, 500));
    h.setRearPorchSqFt(r.yes() ? 0 : r.between(0, 500));
    h.setMainCeilingHeight(r.between(8, 10));
    h.setBasementCeilingHeight(r.between(8, 10));
    h.setNumCarGarage(r.rarely() ? r.between(0, 200) : r.between(0, 4));
    h.setBrickConfiguration(r.rarely() ? r.between(-1, 7) : r.between(0, 5));
    const char* exteriors[] = {"0", "1", "2", "3", "4", "5", "", "9", " 1"};
    // Indices 6 to 8 (the empty string, "9" and " 1") are reached only on a rare draw.
    h.setExteriorPrimary(QString::fromLatin1(exteriors[r.rarely() ? r.between(0, 8) : r.between(0, 5)]));
    h.setExteriorSecondary(QString::fromLatin1(exteriors[r.rarely() ? r.between(0, 8) : r.between(0, 5)]));
    const int pitches[] = {4, 8, 10, 12, 6};
    // Pitch 6 is chosen only on a rare draw; otherwise the pitch is one of 4, 8, 10 and 12.
    h.setRoofPitch(pitches[r.rarely() ? 4 : r.between(0, 3)]);
    h.setRoofStyle(r.between(0, r.rarely() ? 2 : 1));
    h.setHeatType(r.between(0, r.rarely() ? 3 : 2));
    h.setFixtureType(r.between(0, r.rarely() ? 3 : 2));
    h.setAC(r.yes());
    h.setDoorOpeners(r.yes());
    h.setFinishBasement(r.yes());
    h.setFinishGarage(r.yes());
    h.setKitchenIsland(r.yes());
    h.setKitchenBar(r.yes());
    h.setGardenTub(r.yes());
    // From 4.0 to 9.0 in steps of 0.125; a draw of 50 gives 6.25. A rare draw adds 0.01, taking
    // the rate off that grid.
    h.setInterestRate(float(r.between(32, 72)) / 8.0f + (r.rarely() ? 0.01f : 0.0f));
    // 9999 comes only from a rare draw; otherwise the location is 1 to 150.
    h.setLocation(r.rarely() ? 9999 : r.between(1, 150));
    h.setFireplaceStyle(r.between(0, r.rarely() ? 3 : 2));
    h.setFireplaceFace(r.between(0, r.rarely() ? 3 : 2));
    h.setExternalChase(r.yes());
    h.setDistanceToStreet(r.between(0, 400));
    h.setDrivewayTreatment(r.between(0, r.rarely() ? 3 : 2));
    h.setSidewalksRequired(r.yes());
    h.setLotWidth(r.between(30, 400));
    // From 0.025 to 10 in steps of 1/40; the lot price below runs from 0 to 200000 in steps of 50.
    h.setLotSize(float(r.between(1, 400)) / 40.0f);
    h.setLotPrice(float(r.between(0, 4000)) * 50.0f);
    h.setCornerLot(r.yes());
    h.setrmPantry(r.yes());
    h.setrmBreakfastNook(r.yes());
    h.setrmDiningRoom(r.yes());
    h.setrmFamilyRoom(r.yes());
    h.setrmLivingRoom(r.yes());
    h.setrmGreatRoom(r.yes());
    h.setrmGatheringRoom(r.yes());
    h.setrmFoyer(r.yes());
    h.setrmGameRoom(r.yes());
    h.setrmOffice(r.yes());
    h.setrmStudy(r.yes());
    h.setrmDen(r.yes());
    h.setrmSunRoom(r.yes());
    h.setrmLoft(r.yes());
    h.setrmUtilityRoom(r.yes());
    h.setrmSittingRoom(r.yes());
    h.setFinishBonusRoom(r.yes());
    h.setBonusRoomSqFt(r.between(0, 800));
    h.setrmBonusRoom(r.yes());
}

void record(QTextStream& out, const clsHomeData& h)
{
    // Integers print in decimal, and booleans print as 1 or 0.
    const auto i = [](vb::Integer v) { return QString::number(v.value()); };
    const auto b = [](bool v) { return QString::number(v ? 1 : 0); };
    // The array's order is the order of the output lines, so reordering it changes the file line
    // by line.
    const std::pair<const char*, std::function<QString()>> fields[] = {
        {"LotCondition", [&] { return i(h.LotCondition()); }},
        {"WaterType", [&] { return i(h.WaterType()); }},
        {"SewerType", [&] { return i(h.SewerType()); }},
        {"DefaultGrade", [&] { return i(h.DefaultGrade()); }},
        {"NumBedrooms", [&] { return i(h.NumBedrooms()); }},
        {"NumFullBath", [&] { return i(h.NumFullBath()); }},
        {"NumHalfBath", [&] { return i(h.NumHalfBath()); }},
        {"MainFloorSqFt", [&] { return i(h.MainFloorSqFt()); }},
        {"SecondFloorSqFt", [&] { return i(h.SecondFloorSqFt()); }},
        {"ThirdFloorSqFt", [&] { return i(h.ThirdFloorSqFt()); }},
        {"BonusRoomSqFt", [&] { return i(h.BonusRoomSqFt()); }},
        {"BasementSqFt", [&] { return i(h.BasementSqFt()); }},
        {"FrontPorchSqFt", [&] { return i(h.FrontPorchSqFt()); }},
        {"RearPorchSqFt", [&] { return i(h.RearPorchSqFt()); }},
        {"MainCeilingHeight", [&] { return i(h.MainCeilingHeight()); }},
        {"BasementCeilingHeight", [&] { return i(h.BasementCeilingHeight()); }},
        {"NumCarGarage", [&] { return i(h.NumCarGarage()); }},
        {"FoundationType", [&] { return i(h.FoundationType()); }},
        {"BrickConfiguration", [&] { return i(h.BrickConfiguration()); }},
        {"ExteriorPrimary", [&] { return h.ExteriorPrimary(); }},
        {"ExteriorSecondary", [&] { return h.ExteriorSecondary(); }},
        {"RoofPitch", [&] { return i(h.RoofPitch()); }},
        {"RoofStyle", [&] { return i(h.RoofStyle()); }},
        {"HeatType", [&] { return i(h.HeatType()); }},
        {"FixtureType", [&] { return i(h.FixtureType()); }},
        {"AC", [&] { return b(h.AC()); }},
        {"DoorOpeners", [&] { return b(h.DoorOpeners()); }},
        {"FinishBonusRoom", [&] { return b(h.FinishBonusRoom()); }},
        {"FinishBasement", [&] { return b(h.FinishBasement()); }},
        {"FinishGarage", [&] { return b(h.FinishGarage()); }},
        {"KitchenIsland", [&] { return b(h.KitchenIsland()); }},
        {"KitchenBar", [&] { return b(h.KitchenBar()); }},
        {"GardenTub", [&] { return b(h.GardenTub()); }},
        {"InterestRate", [&] { return hexf(h.InterestRate()); }},
        {"Location", [&] { return i(h.Location()); }},
        {"LocationName", [&] { return h.LocationName(); }},
        {"LocationFactor", [&] { return hexf(h.LocationFactor()); }},
        {"FireplaceStyle", [&] { return i(h.FireplaceStyle()); }},
        {"FireplaceFace", [&] { return i(h.FireplaceFace()); }},
        {"ExternalChase", [&] { return b(h.ExternalChase()); }},
        {"DistanceToStreet", [&] { return i(h.DistanceToStreet()); }},
        {"DrivewayTreatment", [&] { return i(h.DrivewayTreatment()); }},
        {"SidewalksRequired", [&] { return b(h.SidewalksRequired()); }},
        {"LotWidth", [&] { return i(h.LotWidth()); }},
        {"LotSize", [&] { return hexf(h.LotSize()); }},
        {"LotPrice", [&] { return hexf(h.LotPrice()); }},
        {"CornerLot", [&] { return b(h.CornerLot()); }},
        {"rmPantry", [&] { return b(h.rmPantry()); }},
        {"rmBreakfastNook", [&] { return b(h.rmBreakfastNook()); }},
        {"rmDiningRoom", [&] { return b(h.rmDiningRoom()); }},
        {"rmFamilyRoom", [&] { return b(h.rmFamilyRoom()); }},
        {"rmLivingRoom", [&] { return b(h.rmLivingRoom()); }},
        {"rmGreatRoom", [&] { return b(h.rmGreatRoom()); }},
        {"rmGatheringRoom", [&] { return b(h.rmGatheringRoom()); }},
        {"rmFoyer", [&] { return b(h.rmFoyer()); }},
        {"rmGameRoom", [&] { return b(h.rmGameRoom()); }},
        {"rmOffice", [&] { return b(h.rmOffice()); }},
        {"rmStudy", [&] { return b(h.rmStudy()); }},
        {"rmDen", [&] { return b(h.rmDen()); }},
        {"rmSunRoom", [&] { return b(h.rmSunRoom()); }},
        {"rmLoft", [&] { return b(h.rmLoft()); }},
        {"rmUtilityRoom", [&] { return b(h.rmUtilityRoom()); }},
        {"rmSittingRoom", [&] { return b(h.rmSittingRoom()); }},
        {"rmBonusRoom", [&] { return b(h.rmBonusRoom()); }},
        {"rmKitchen", [&] { return b(h.rmKitchen()); }},
        {"Style", [&] { return i(h.Style()); }},
        {"NumFloors", [&] { return i(h.NumFloors()); }},
        {"HouseConfiguration", [&] { return i(h.HouseConfiguration()); }},
        {"NumRooms", [&] { return i(h.NumRooms()); }},
        {"SquareFt1", [&] { return i(h.CalculateSquareFt(1)); }},
        {"SquareFt2", [&] { return i(h.CalculateSquareFt(2)); }},
        {"SquareFt3", [&] { return i(h.CalculateSquareFt(3)); }},
        {"ListRooms", [&] { return h.ListRooms(); }},
        {"KitchenFeatures", [&] { return h.KitchenFeatures(); }},
        {"ListFeatures", [&] { return h.ListFeatures(); }},
        {"CheckData",
         [&] {
             // Nothing from CheckData is written but ok, or the error it raises through attempt.
             h.CheckData();
             return QStringLiteral("ok");
         }},
        {"CheckAnswers", [&] { return refusal([&] { h.CheckAnswers(); }); }},
        {"CheckOpen", [&] { return refusal([&] { h.CheckFile(); }); }},
    };
    // Each field goes through attempt, so one raising getter writes E and its number, and the
    // fields after it are still read.
    for (const auto& [name, read] : fields)
        out << "  " << name << " " << escaped(attempt(read)) << "\n";

    // Each entry pairs a name with a member function pointer called on h; a category that raises
    // writes its error, and the others still print.
    for (const auto& [name, cost] : kCostCategories)
        out << "  " << name << " " << attempt([&] { return hex((h.*cost)()); }) << "\n";
    // The total goes through QString::number with base 16 as a hex integer, not as a bit pattern.
    out << "  Total " << attempt([&] { return QString::number(h.CalculateTotal(), 16); }) << "\n";
    out << "  Figures " << attempt([&] {
        // Figures are derived from the total as a double and the house's interest rate; the two
        // texts are joined by a bar after the five amounts and the payment.
        const TotalCostFigures f = ComputeTotalCost(double(h.CalculateTotal()), h.InterestRate());
        return hex(f.TotalCost) + QLatin1Char(' ') + hex(f.MonthlyPrincipalInterest) + QLatin1Char(' ') +
               hex(f.MonthlyMortgageInsurance) + QLatin1Char(' ') + hex(f.MonthlyTaxes) + QLatin1Char(' ') +
               hex(f.MonthlyInsurance) + QLatin1Char(' ') + hex(f.MonthlyPayment()) + QLatin1Char(' ') +
               f.TotalText() + QLatin1Char('|') + f.PaymentText();
    }) << "\n";
}

void band(QTextStream& out)
{
    // A dash stands for a label the main window lacks, so a missing label does not end the run.
    const auto text = [](const char* name) {
        auto* label = g_frmMain->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("-");
    };
    out << "  Band " << text("lblTotalCost") << "|" << text("lblEstimatedPayment") << " " << hex(g_TotalCost)
        << " " << hex(g_MonthlyPrincipalInterest) << " " << hex(g_MonthlyMortgageInsurance) << " "
        << hex(g_MonthlyTaxes) << " " << hex(g_MonthlyInsurance) << "\n";
}

void payments(QTextStream& out)
{
    // Page 4 is shown fresh, and each cell is read as its label shows it.
    showPage(4);
    for (const char* row :
         {"lbPrice", "lbDwnPmt", "lbLoanAmt", "lbPandI", "lbTaxes", "lbHome", "lbPMI", "lbPayment"}) {
        out << "  " << row;
        for (int c = 1; c <= 3; ++c) {
            // A cell's name is its row plus its column, for example lbPrice1 to lbPrice3.
            auto* cell = control<QLabel>(QString::fromLatin1(row) + QString::number(c));
            out << " " << (cell ? cell->text() : QStringLiteral("-"));
        }
        out << "\n";
    }
    for (const char* name : {"lbIntRate2", "lbIntRate3"}) {
        auto* cell = control<QLabel>(QString::fromLatin1(name));
        out << "  " << name << " " << (cell ? cell->text() : QStringLiteral("-")) << "\n";
    }
    band(out);
}

void overview(QTextStream& out, report::ScriptedPrintService& printing)
{
    // Cleared first, so calls().back() can only be this report.
    printing.clear();
    results::ShowOverviewReport(false);
    // An overview that reached no print call writes "report none".
    if (printing.calls().empty()) {
        out << "  report none\n";
        return;
    }
    for (const report::Section& section : printing.calls().back().report.sections())
        for (const report::Label& label : section.labels()) {
            // The date and the temporary file name differ from run to run.
            if (label.name == QLatin1String("lbDate") || label.name == QLatin1String("lbFilename")) continue;
            out << "  " << section.name() << "." << label.name << " " << escaped(label.caption) << "\n";
        }
}

void exterior(QTextStream& out)
{
    // Page 42 is shown fresh.
    showPage(42);
    for (const char* name : {"cmbPrimary", "cmbBrick", "cmbSecondary"}) {
        auto* list = control<QComboBox>(QString::fromLatin1(name));
        if (!list) continue;
        // The chosen text goes in brackets, followed by every item of the list in order.
        out << "  " << name << " [" << list->currentText() << "]";
        for (int i = 0; i < list->count(); ++i)
            out << " " << list->itemText(i);
        out << "\n";
    }
    if (QWidget* frame = control(QStringLiteral("fraSecondary")))
        out << "  fraSecondary " << (frame->isVisible() ? 1 : 0) << "\n";
}

TEST(Equivalence, Houses)
{
    // Without the variable, 3000 houses are written; a value that is not a number reads as 0,
    // which writes no houses.
    const int count = qEnvironmentVariableIsSet("EQUIVALENCE_HOUSES")
                          ? qEnvironmentVariableIntValue("EQUIVALENCE_HOUSES")
                          : 3000;
    QFile file;
    const QString path = qEnvironmentVariable("EQUIVALENCE_OUT");
    if (path.isEmpty()) {
        // Writes to the process's standard output through a QFile when EQUIVALENCE_OUT is empty or
        // unset.
        ASSERT_TRUE(file.open(stdout, QIODevice::WriteOnly));
    } else {
        file.setFileName(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    // Buffered; the flush at the end writes out whatever is still held.
    QTextStream out(&file);
    // Lives for the whole loop; overview reads its calls for each house.
    report::ScriptedPrintService printing;
    Random r;
    // The program's own house object, reused for every house: when a setter raises, the rest of
    // that house's setters are skipped, so those fields keep the previous house's values and their
    // draws are not made.
    clsHomeData& h = HomeData();
    for (int n = 0; n < count; ++n) {
        out << "house " << n << "\n";
        try {
            randomHouse(h, r);
        } catch (const vb::VbError& e) {
            out << "  set E" << e.number() << "\n";
        }
        record(out, h);
        out << "  Summary " << escaped(attempt([] { return results::BuildHouseSummary(); })) << "\n";
        // What escapes a procedure is written down as its error.
        const auto run = [&](const char* what, const std::function<void()>& f) {
            try {
                f();
            } catch (const vb::VbError& e) {
                out << "  " << what << " E" << e.number() << "\n";
            }
        };
        // The report comes before the two pages, so it reflects the house as set, not as the pages
        // leave it.
        run("report", [&] { overview(out, printing); });
        run("payments", [&] { payments(out); });
        run("exterior", [&] { exterior(out); });
        // The second record shows what showing the pages changed in the house.
        out << " after the exterior page\n";
        record(out, h);
        // The prompts of this house, joined and escaped onto one line; clearing them lets the next
        // house start with an empty log.
        out << "  Boxes " << escaped(QString::fromStdString(boxLog())) << "\n";
        boxes().clear();
    }
    out.flush();
    // Leaves no prompts behind once the loop ends.
    boxes().clear();
}

} // namespace
