/*
 * These tests check the construction overview report. They cover rptOverview's fixed sections and
 * labels, the captions results::ShowOverviewReport fills from the global home record, and money
 * formatting. They also cover laying out and drawing labels and rules at several resolutions, and
 * the printed PDF. The fixture resets g_HomeData to fullHouse before each test and holds a
 * ScriptedPrintService. Every preview or print call is recorded there, and shown() reads the
 * report of the latest call, so value() always refers to the last preview. Checks that need the
 * pdftotext tool are skipped without it. The last tests use the real Qt print service, its preview
 * window and its print dialog.
 */
#include "tests/support/PageHarness.h"

#include "estimate/clsHomeData.h"
#include "results/CostGroups.h"
#include "results/basReporting.h"
#include "results/rptOverview.h"
#include "runtime/forms/App.h"
#include "runtime/report/PrintService.h"
#include "runtime/report/QtPrintService.h"
#include "runtime/report/ReportRenderer.h"
#include "runtime/vb/Conversions.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/basStyleControl.h"
#include "shell/frmMain.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

using namespace pagetest;

namespace
{

// Shorthand that reads a UTF-8 literal into a QString.
QString text(const char* s)
{
    return QString::fromUtf8(s);
}

// A full brick two-storey house with a basement, every room and feature.
void fullHouse(clsHomeData& h)
{
    // Style 3 and foundation 3 give "Two Story" and "Full Basement" in the filled report.
    h.setStyle(3);
    h.setMainFloorSqFt(1400);
    h.setSecondFloorSqFt(1200);
    h.setThirdFloorSqFt(0);
    h.setFoundationType(3);
    h.setBasementSqFt(1400);
    h.setBasementCeilingHeight(8);
    h.setMainCeilingHeight(9);
    h.setExteriorPrimary(text("3"));
    h.setExteriorSecondary(text("1"));
    h.setBrickConfiguration(1);
    h.setDefaultGrade(3);
    h.setFireplaceStyle(2);
    h.setFireplaceFace(2);
    h.setHeatType(2);
    h.setAC(true);
    h.setNumCarGarage(2);
    h.setDrivewayTreatment(0);
    h.setWaterType(0);
    h.setSewerType(0);
    h.setNumBedrooms(4);
    h.setNumFullBath(2);
    h.setNumHalfBath(1);
    h.setLocation(65);
    h.setLotPrice(45000);
    // Sets every room flag true through a list of member-function pointers, so no room is left
    // out.
    for (auto set :
         {&clsHomeData::setrmKitchen, &clsHomeData::setrmDiningRoom, &clsHomeData::setrmFamilyRoom,
          &clsHomeData::setrmLivingRoom, &clsHomeData::setrmGreatRoom, &clsHomeData::setrmGatheringRoom,
          &clsHomeData::setrmFoyer, &clsHomeData::setrmGameRoom, &clsHomeData::setrmOffice,
          &clsHomeData::setrmStudy, &clsHomeData::setrmDen, &clsHomeData::setrmSunRoom,
          &clsHomeData::setrmLoft, &clsHomeData::setrmUtilityRoom, &clsHomeData::setrmSittingRoom,
          &clsHomeData::setrmBonusRoom, &clsHomeData::setrmPantry, &clsHomeData::setrmBreakfastNook})
        (h.*set)(true);
    h.setKitchenBar(true);
    h.setKitchenIsland(true);
    h.setFixtureType(2);
    h.setGardenTub(true);
    h.setFinishBasement(true);
    h.setFinishGarage(true);
    h.setDoorOpeners(true);
}

class OverviewReport : public ::testing::Test
{
protected:
    // Every test starts from the same full house with an empty message-box log, whatever an
    // earlier test changed.
    void SetUp() override
    {
        ASSERT_TRUE(g_HomeData);
        fullHouse(*g_HomeData);
        boxes().clear();
    }

    // The report as the last call handed it to the print service.
    const report::Report& shown()
    {
        // Expected rather than asserted, since a reference must still be returned.
        EXPECT_FALSE(printing.calls().empty());
        return printing.calls().back().report;
    }
    // Applies the optional change to the record, asks for the preview form (false means not to the
    // printer), and returns the report that call recorded. A test that prints afterwards copies it
    // first.
    const report::Report& preview(const std::function<void(clsHomeData&)>& change = {})
    {
        if (change) change(*g_HomeData);
        results::ShowOverviewReport(false);
        return shown();
    }
    // Reads the filled caption of a named control, in the detail section unless another is named.
    QString value(const char* name, const char* section = "Section1")
    {
        return shown().section(text(section)).control(text(name)).caption;
    }

    report::ScriptedPrintService printing;
};

TEST_F(OverviewReport, HasTheFiveSectionsWithTheirHeights)
{
    const rptOverview r;
    EXPECT_EQ(r.caption, text("Construction Overview"));
    EXPECT_EQ(r.width, 10665);
    // The four margins must total 2880 twips, four times 720.
    EXPECT_EQ(r.leftMargin + r.topMargin + r.rightMargin + r.bottomMargin, 4 * 720);
    std::vector<std::pair<QString, int>> sections;
    for (const report::Section& s : r.sections())
        sections.emplace_back(s.name(), s.height());
    // Sections come in the report's own order with their heights in twips, the detail being
    // Section1.
    EXPECT_EQ(sections, (std::vector<std::pair<QString, int>>{{text("Section4"), 720},
                                                              {text("Section2"), 165},
                                                              {text("Section1"), 9840},
                                                              {text("Section3"), 450},
                                                              {text("Section5"), 225}}));
    for (const report::Section& s : r.sections()) {
        QStringList names;
        // Names are compared lowercased, because control lookup ignores case and two names
        // differing only in case would clash.
        for (const report::Label& l : s.labels())
            names << l.name.toLower();
        const qsizetype count = names.size();
        names.removeDuplicates();
        EXPECT_EQ(names.size(), count) << "names repeat in " << s.name().toStdString();
    }
}

TEST_F(OverviewReport, CaptionsAndValueLabelsStandWhereTheyBelong)
{
    struct Place {
        const char* caption; // a fixed caption, or the design text of a value label
        int left;
        int top;
    };
    const Place places[] = {
        {"House Summary", 144, 0},         {"Location:", 288, 576},
        {"lbLocation", 2880, 576},         {"HVAC:", 288, 4320},
        {"lbHVAC2", 2880, 4320},           {"Other Rooms:", 288, 4608},
        {"lbFeatures", 2880, 5040},        {"Total Cost:", 6336, 576},
        {"lbTotalCost", 8928, 576},        {"Square Footage", 6336, 1152},
        {"lbMainSqFt", 7632, 1440},        {"lbTotalSqFt", 7632, 2304},
        {"lbFoundation2", 8352, 2880},     {"Basement SqFt:", 6336, 3168},
        {"lbBasementCeiling", 8352, 3456}, {"Cost Breakouts", 144, 5472},
        {"Permits:", 288, 5904},           {"lbPermits", 2880, 5904},
        {"Roofing:", 5328, 5904},          {"lbRoofing", 7920, 5904},
        {"Drywall & Trim:", 288, 8784},    {"Landscapings:", 5328, 8784},
        {"lbLandscaping", 7920, 8784},     {"Total:", 5328, 9360},
        {"lbTotal", 7920, 9360},           {"Sidewalks & Driveways:", 288, 7056},
    };
    const rptOverview r;
    const report::Section& detail = r.section(text("Section1"));
    for (const Place& place : places) {
        SCOPED_TRACE(place.caption);
        const report::Label* found = nullptr;
        for (const report::Label& l : detail.labels())
            if (l.caption == text(place.caption) && (!found || l.top == place.top)) found = &l;
        ASSERT_TRUE(found);
        EXPECT_EQ(found->left, place.left);
        EXPECT_EQ(found->top, place.top);
    }
    const report::Label& other = detail.control(text("lbOtherRooms"));
    EXPECT_EQ(other.width, 6630);
    const report::Section& footer = r.section(text("Section3"));
    EXPECT_EQ(footer.control(text("lbDate")).left, 144);
    EXPECT_EQ(footer.control(text("lbFilename")).width, 8496);
    // Lookup by name ignores case, and an unfilled value label's caption is its own design name.
    EXPECT_EQ(detail.control(text("LBMAINSQFT")).caption, text("lbMainSqFt"));
}

TEST_F(OverviewReport, FillsTheFullHouseInWords)
{
    preview();
    const std::pair<const char*, const char*> expected[] = {
        {"lbStyle", "Two Story"},
        {"lbBedrooms", "4"},
        {"lbBaths", "2 / 1"},
        {"lbKitchen2", "Nook, Pantry, Bar, Island"},
        {"lbGarage", "2 Car Attached"},
        {"lbDriveway", "Concrete"},
        {"lbMainCeiling", "9"},
        {"lbExterior2", "Full Brick"},
        {"lbQuality", "Premium"},
        {"lbFireplace2", "Masonary with stone facing"},
        {"lbWater2", "City Water"},
        {"lbSewer2", "City Sewer"},
        {"lbHVAC2", "Geothermal Heat with Central Air"},
        {"lbMainSqFt", "1,400"},
        {"lb2ndSqFt", "1,200"},
        {"lb3rdSqFt", ""},
        {"lbTotalSqFt", "2,600"},
        {"lbFoundation2", "Full Basement"},
        {"Label58", "Basement Sq ft:"},
        {"Label20", "Basement Ceiling Height:"},
        {"lbBasementSqFt", "1,400"},
        {"lbBasementCeiling", "8"},
    };
    for (const auto& [name, words] : expected)
        EXPECT_EQ(value(name), text(words)) << name;
    // The location code 65 must give the record's own location name, here "Kansas City, Kansas".
    EXPECT_EQ(value("lbLocation"), g_HomeData->LocationName());
    EXPECT_EQ(value("lbLocation"), text("Kansas City, Kansas"));
    EXPECT_EQ(value("lbOtherRooms"), g_HomeData->ListRooms());
    EXPECT_EQ(value("lbFeatures"), g_HomeData->ListFeatures());
    EXPECT_EQ(value("lbProgramVersion", "Section4"), forms::App::Title() + text(" v") +
                                                         QString::number(forms::App::Major()) + text(".") +
                                                         QString::number(forms::App::Minor()));
    EXPECT_EQ(value("lbDate", "Section3"), QDate::currentDate().toString(text("MM/dd/yyyy")));

    // Bound to a clone of the record's recordset: the detail prints once.
    ASSERT_TRUE(shown().dataSource());
    // The report must point at a record set of its own, not at the record's own recordset.
    EXPECT_NE(shown().dataSource(), &g_HomeData->rsHouseData());
    EXPECT_EQ(shown().detailCount(), 1);
    EXPECT_EQ(shown().orientation, report::Report::Portrait);
}

TEST_F(OverviewReport, MoneyIsInFixedWidthColumnsWithEachGroupRoundedHalvesToEven)
{
    preview();
    // The same column format as each cost group, for the grand total on both labels.
    const QString total = FormatCurrencyColumn(g_HomeData->CalculateTotal());
    EXPECT_EQ(value("lbTotalCost"), total);
    EXPECT_EQ(value("lbTotal"), total);
    const auto& groups = results::costGroups();
    for (size_t i = 0; i < groups.size(); ++i) {
        const QString name = QString::fromUtf16(rptOverview::costLabels()[i]);
        const QString money = shown().section(text("Section1")).control(name).caption;
        // Each group's amount is rounded to a whole number with vb::CLng before formatting, so the
        // cents always show .00 and each text is 11 characters wide.
        EXPECT_EQ(money, FormatCurrencyColumn(vb::CLng(groups[i].amount(*g_HomeData)))) << name.toStdString();
        EXPECT_EQ(money.size(), 11) << name.toStdString();
    }
    EXPECT_EQ(value("lbLot"), text("$ 45,000.00"));

    // Halves round to even: 2.5 gives 2, 3.5 gives 4, 12345.5 gives 12,346 and 0.5 gives 0, each
    // padded after "$" to the column width.
    const std::pair<float, const char*> halves[] = {
        {2.5f, "$      2.00"}, {3.5f, "$      4.00"}, {12345.5f, "$ 12,346.00"}, {0.5f, "$      0.00"}};
    for (const auto& [price, money] : halves) {
        preview([&](clsHomeData& h) { h.setLotPrice(price); });
        EXPECT_EQ(value("lbLot"), text(money)) << price;
    }
}

TEST_F(OverviewReport, WordsFollowTheCodeTables)
{
    struct Case {
        std::function<void(clsHomeData&)> change;
        const char* label;
        const char* words;
    };
    // The exterior line joins the primary material and the brick configuration. Configuration 1
    // gives "Full Brick" whatever the secondary is. Configuration 2 with secondary "4" gives
    // "Aluminum with bricked front". Secondary "7" has no word, leaving only " with bricked front"
    // with its leading space. A non-brick primary such as "5" shows its material alone.
    const Case cases[] = {
        {[](clsHomeData& h) { h.setExteriorSecondary(text("4")); }, "lbExterior2", "Full Brick"},
        {[](clsHomeData& h) {
             h.setBrickConfiguration(2);
             h.setExteriorSecondary(text("4"));
         },
         "lbExterior2", "Aluminum with bricked front"},
        {[](clsHomeData& h) {
             h.setBrickConfiguration(2);
             h.setExteriorSecondary(text("7"));
         },
         "lbExterior2", " with bricked front"},
        {[](clsHomeData& h) { h.setBrickConfiguration(5); }, "lbExterior2", "Vinyl with 3 foot brick wrap"},
        {[](clsHomeData& h) {
             h.setBrickConfiguration(4);
             h.setExteriorSecondary(text("2"));
         },
         "lbExterior2", "Wood with bricked main floor"},
        {[](clsHomeData& h) { h.setBrickConfiguration(3); }, "lbExterior2",
         "Vinyl with bricked front & sides"},
        {[](clsHomeData& h) { h.setExteriorPrimary(text("5")); }, "lbExterior2", "Stucco"},
        {[](clsHomeData& h) { h.setExteriorPrimary(text("4")); }, "lbExterior2", "Aluminum"},
        {[](clsHomeData& h) { h.setNumCarGarage(0); }, "lbGarage", "None"},
        {[](clsHomeData& h) { h.setStyle(1); }, "lbStyle", "Ranch"},
        {[](clsHomeData& h) { h.setStyle(4); }, "lbStyle", "Two and a Half Story"},
        {[](clsHomeData& h) { h.setDrivewayTreatment(2); }, "lbDriveway", "Gravel"},
        {[](clsHomeData& h) { h.setDefaultGrade(4); }, "lbQuality", "Luxury"},
        {[](clsHomeData& h) { h.setWaterType(1); }, "lbWater2", "Well"},
        {[](clsHomeData& h) { h.setSewerType(1); }, "lbSewer2", "Septic"},
        {[](clsHomeData& h) {
             h.setFireplaceStyle(1);
             h.setFireplaceFace(1);
         },
         "lbFireplace2", "Prefabricated with brick facing"},
        {[](clsHomeData& h) {
             h.setFireplaceStyle(0);
             h.setFireplaceFace(0);
         },
         "lbFireplace2", "None"},
        {[](clsHomeData& h) {
             h.setHeatType(1);
             h.setAC(false);
         },
         "lbHVAC2", "Electric Heat"},
        {[](clsHomeData& h) { h.setHeatType(0); }, "lbHVAC2", "Gas Heat with Central Air"},
    };
    for (const Case& c : cases) {
        // The house is reset for each case so only the one change differs from fullHouse.
        fullHouse(*g_HomeData);
        preview(c.change);
        EXPECT_EQ(value(c.label), text(c.words)) << c.label << " should be " << c.words;
    }
}

TEST_F(OverviewReport, OneStoreyPrintsEmptyUpperFloors)
{
    preview([](clsHomeData& h) {
        h.setStyle(1);
        h.setMainFloorSqFt(1500);
        h.setSecondFloorSqFt(0);
        h.setThirdFloorSqFt(0);
    });
    EXPECT_EQ(value("lbMainSqFt"), text("1,500"));
    // Upper floors with 0 square feet print empty, not "0"; the total counts only the main floor.
    EXPECT_EQ(value("lb2ndSqFt"), text(""));
    EXPECT_EQ(value("lb3rdSqFt"), text(""));
    EXPECT_EQ(value("lbTotalSqFt"), text("1,500"));
}

TEST_F(OverviewReport, BasementLinesShowOnlyForABasement)
{
    for (int slab : {2, 1}) {
        preview([slab](clsHomeData& h) { h.setFoundationType(slab); });
        EXPECT_EQ(value("lbFoundation2"), text(slab == 2 ? "Slab" : "Crawl Space"));
        // A slab or crawl space clears both basement captions and both basement values.
        for (const char* gone : {"Label58", "Label20", "lbBasementSqFt", "lbBasementCeiling"})
            EXPECT_EQ(value(gone), QString()) << gone;
    }
    preview([](clsHomeData& h) {
        h.setFoundationType(4);
        h.setBasementSqFt(1250);
        h.setBasementCeilingHeight(9);
    });
    EXPECT_EQ(value("lbFoundation2"), text("Partial Basement"));
    EXPECT_EQ(value("Label58"), text("Basement Sq ft:"));
    EXPECT_EQ(value("lbBasementSqFt"), text("1,250"));
    EXPECT_EQ(value("lbBasementCeiling"), text("9"));
}

TEST_F(OverviewReport, CodesOutsideTheirListsClearTheirLabels)
{
    // The first preview fills the full house's words, so the second must clear its labels rather
    // than keep the earlier captions.
    preview();
    preview([](clsHomeData& h) {
        h.setStyle(9);
        h.setDefaultGrade(0);
        h.setBrickConfiguration(8);
    });
    // Not the earlier house's words.
    EXPECT_EQ(value("lbStyle"), QString());
    EXPECT_EQ(value("lbQuality"), QString());
    EXPECT_EQ(value("lbExterior2"), QString());

    // A fireplace or heat code outside its list gives an empty value, not an earlier house's.
    for (const auto& change : std::vector<std::function<void(clsHomeData&)>>{
             [](clsHomeData& h) { h.setFireplaceStyle(7); }, [](clsHomeData& h) { h.setFireplaceFace(5); }}) {
        // Each case first proves the fireplace words are there, so the empty value can only come
        // from the one code outside its list.
        fullHouse(*g_HomeData);
        preview();
        ASSERT_EQ(value("lbFireplace2"), text("Masonary with stone facing"));
        preview(change);
        EXPECT_EQ(value("lbFireplace2"), QString());
    }
    preview([](clsHomeData& h) { h.setHeatType(9); });
    EXPECT_EQ(value("lbHVAC2"), QString());
}

// A material, configuration or other code without words leaves its line blank, in the first
// report as in a later one: never a label's own name (its design text), nor another house's words.
TEST_F(OverviewReport, ACodeWithoutWordsLeavesItsLineBlankNeverALabelName)
{
    struct Case {
        const char* what;
        std::function<void(clsHomeData&)> change;
        std::vector<const char*> blank;
    };
    const Case cases[] = {
        {"no primary exterior", [](clsHomeData& h) { h.setExteriorPrimary(text("0")); }, {"lbExterior2"}},
        {"brick without a configuration",
         [](clsHomeData& h) {
             h.setExteriorPrimary(text("3"));
             h.setBrickConfiguration(0);
         },
         {"lbExterior2"}},
        {"style", [](clsHomeData& h) { h.setStyle(0); }, {"lbStyle"}},
        {"quality", [](clsHomeData& h) { h.setDefaultGrade(5); }, {"lbQuality"}},
        {"driveway", [](clsHomeData& h) { h.setDrivewayTreatment(3); }, {"lbDriveway"}},
        {"water and sewer",
         [](clsHomeData& h) {
             h.setWaterType(2);
             h.setSewerType(2);
         },
         {"lbWater2", "lbSewer2"}},
        {"foundation",
         [](clsHomeData& h) { h.setFoundationType(0); },
         {"lbFoundation2", "Label58", "Label20", "lbBasementSqFt", "lbBasementCeiling"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fullHouse(*g_HomeData);
        const report::Report& report = preview(c.change);
        for (const char* name : c.blank)
            EXPECT_EQ(value(name), QString()) << name;
        // No label in any section may keep its design text, which is its own name.
        for (const report::Section& section : report.sections())
            for (const report::Label& label : section.labels())
                EXPECT_NE(label.caption, label.name)
                    << section.name().toStdString() << "." << label.name.toStdString();
    }
}

TEST_F(OverviewReport, UntitledCopyPrintsNoFileNameASavedFileItsPath)
{
    const QString saved = g_HouseFilePath;
    preview();
    EXPECT_EQ(value("lbFilename", "Section3"), saved);
    // A saved house prints its path as it stands, here ending in "/house.tvm".
    EXPECT_TRUE(saved.endsWith(text("/house.tvm")));

    // The working copy's path prints no file name at all.
    g_HouseFilePath = WorkingCopyPath();
    preview();
    EXPECT_EQ(value("lbFilename", "Section3"), QString());
    // The platform's "\" form names no file of this system: it is printed as it stands.
    g_HouseFilePath = forms::App::Path() + text("\\~092891.tmp");
    preview();
    EXPECT_EQ(value("lbFilename", "Section3"), g_HouseFilePath);
    // Puts back the path for the tests that follow.
    g_HouseFilePath = saved;
}

TEST_F(OverviewReport, EveryTextFitsItsLabel)
{
    preview([](clsHomeData& h) {
        h.setBrickConfiguration(3);
        h.setExteriorSecondary(text("4"));
        h.setStyle(4);
        h.setThirdFloorSqFt(900);
    });
    QImage device(1, 1, QImage::Format_RGB32);
    // 1440 twips per inch over 0.0254 metres per inch makes one pixel per twip, so the font
    // metrics come out in the same units as the label's width and height.
    const int dotsPerMeter = qRound(1440 / 0.0254); // a pixel per twip
    device.setDotsPerMeterX(dotsPerMeter);
    device.setDotsPerMeterY(dotsPerMeter);
    report::renderPage(shown(), 0, 10); // sets up the font family
    for (const report::Section& s : shown().sections())
        for (const report::Label& l : s.labels()) {
            QFont font(shown().fontFamily);
            font.setPointSizeF(l.pointSize);
            font.setBold(l.bold);
            // A box as wide as the label and very tall, with word wrap and the label's own
            // alignment, gives the space its text needs. That space must fit the label, and the
            // label must end inside the report's width.
            const QRectF needed =
                QFontMetricsF(font, &device)
                    .boundingRect(QRectF(0, 0, l.width, 100000), Qt::TextWordWrap | l.alignment, l.caption);
            EXPECT_LE(needed.width(), l.width) << l.name.toStdString() << ": " << l.caption.toStdString();
            EXPECT_LE(needed.height(), l.height) << l.name.toStdString() << ": " << l.caption.toStdString();
            EXPECT_LE(l.left + l.width, shown().width) << l.name.toStdString();
        }
}

// A 1x1 image serves only as a paint device whose resolution sets font metrics, e.g. 96 dpi is
// about 3780 dots per metre.
QImage deviceAt(int dpi)
{
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(dpi / 0.0254));
    device.setDotsPerMeterY(qRound(dpi / 0.0254));
    return device;
}

// Splitting on runs of whitespace and dropping empty parts lets word lists be compared however the
// lines are spaced.
QStringList words(const QString& s)
{
    return s.split(QRegularExpression(text("\\s+")), Qt::SkipEmptyParts);
}

// The screen, a fine screen and the printer: the same words on the same lines, each inside its
// label's box, and the room and feature lists inside the two lines they are given.
TEST_F(OverviewReport, EveryWordLiesInsideItsLabelAtEveryResolution)
{
    const report::Report& r = preview();
    // The room and feature lists must be long enough to need wrapping, or the two-line check would
    // prove nothing.
    ASSERT_GE(words(value("lbOtherRooms")).size(), 18u);
    ASSERT_GE(words(value("lbFeatures")).size(), 6u);
    // 600 dpi runs first, so the screen resolutions are compared with the printer's lines.
    std::map<QString, QStringList> printed; // label name -> its lines at 600 dpi
    for (int dpi : {600, 150, 96}) {
        const QImage device = deviceAt(dpi);
        // Pixels per twip at this resolution, for the label's height in pixels.
        const double scale = dpi / double(report::TwipsPerInch);
        for (const report::Section& s : r.sections())
            for (const report::Label& l : s.labels()) {
                if (l.caption.isEmpty()) continue;
                const std::string where = l.name.toStdString() + " at " + std::to_string(dpi) + " dpi";
                const report::LabelLayout layout = report::layoutLabel(r, l, device, dpi, dpi);
                QStringList lines;
                QStringList shown;
                for (const report::LabelLine& line : layout.lines) {
                    lines << line.text;
                    shown << words(line.text);
                    // A hundredth of a pixel of slack absorbs floating-point edges.
                    EXPECT_TRUE(layout.box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(line.rect))
                        << where << ": \"" << line.text.toStdString() << "\"";
                    // A line squeezed below 90% of its natural width counts as too narrow.
                    EXPECT_GE(line.squeeze, 0.9) << where << ": drawn too narrow to read";
                }
                // A money label draws its "$" apart from the amount: the same text, split otherwise.
                if (l.money)
                    EXPECT_EQ(shown.join(QString()), words(l.caption).join(QString())) << where;
                else
                    EXPECT_EQ(shown, words(l.caption)) << where;
                const QString key = s.name() + text("/") + l.name;
                if (dpi == 600)
                    printed[key] = lines;
                else
                    EXPECT_EQ(lines, printed[key]) << where << ": broken as the printer breaks it";
                // Every label here keeps its designed height; none is grown.
                EXPECT_NEAR(layout.box.height(), l.height * scale, 0.01) << where << ": no label grows";
            }
    }
    // At printer resolution the room list takes exactly its two lines.
    EXPECT_EQ(printed[text("Section1/lbOtherRooms")].size(), 2);
}

// A label whose text needs more lines than it was given grows to hold them.
TEST(ReportLabel, GrowsToHoldItsText)
{
    report::Report r;
    // A label 900 twips wide and 240 high, with ten words, so its text must wrap past its height
    // at 96 dpi.
    report::Label l{
        text("lbNotes"), text("one two three four five six seven eight nine ten"), 0, 0, 900, 240};
    const QImage device = deviceAt(96);
    const report::LabelLayout layout = report::layoutLabel(r, l, device, 96, 96);
    ASSERT_GT(layout.lines.size(), 1u);
    // The box must grow beyond the designed height converted to pixels, and the last line must end
    // inside it.
    EXPECT_GT(layout.box.height(), l.height * 96.0 / report::TwipsPerInch);
    EXPECT_LE(layout.lines.back().rect.bottom(), layout.box.bottom() + 0.01);
}

// The rules (under "Square Footage", above the totals) stay visible however small the page is
// drawn: at low resolutions and scaled down as the preview's zoom does.
TEST_F(OverviewReport, RulesShowAtEveryZoom)
{
    const report::Report& r = preview();
    const report::Section& detail = r.section(text("Section1"));
    // The detail section draws three rules.
    ASSERT_EQ(detail.rules().size(), 3u);
    const QSizeF paper = report::paperTwips(r, QPageSize(QPageSize::Letter));
    // The page height given to pagination is the Letter paper height less 1440 twips.
    const std::vector<report::PageLayout> pages = report::paginate(r, int(paper.height()) - 1440);
    int detailTop = -1;
    for (const report::Placement& p : pages[0])
        if (p.section == &detail) detailTop = r.topMargin + p.top;
    ASSERT_GE(detailTop, 0);

    // Scans five rows around y and counts pixels darker than gray 128 between left+1 and right-2
    // in each. It returns the best row's count as a fraction of that width, e.g. 950 dark pixels
    // over 1000 gives 0.95.
    auto darkRun = [](const QImage& image, double y, double left, double right) {
        int best = 0;
        for (int row = int(y) - 2; row <= int(y) + 2; ++row) {
            if (row < 0 || row >= image.height()) continue;
            int dark = 0;
            for (int x = int(left) + 1; x < int(right) - 1; ++x)
                if (qGray(image.pixel(x, row)) < 128) ++dark;
            best = std::max(best, dark);
        }
        return best / std::max(1.0, right - left - 2);
    };

    // Each zoom draws the page at 96 dpi into a QPicture and then plays it back scaled, as the
    // preview does, into an image of the paper's size at that zoom.
    for (double zoom : {1.0, 0.8, 0.5, 0.3}) {
        // As the preview shows it: the page recorded at screen resolution, then scaled.
        QPicture picture;
        {
            QPainter painter(&picture);
            report::drawPage(r, pages[0], painter, 96, 96);
        }
        QImage image((paper * 96 * zoom / report::TwipsPerInch).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.scale(zoom, zoom);
            painter.drawPicture(0, 0, picture);
        }
        const double px = 96 * zoom / report::TwipsPerInch;
        for (const report::Rule& rule : detail.rules()) {
            // The rule is sought 7.5 twips below its top, in the detail's place on the paper.
            const double y = (detailTop + rule.top + 7.5) * px;
            const double left = (r.leftMargin + rule.left) * px;
            EXPECT_GE(darkRun(image, y, left, left + rule.width * px), 0.95)
                << "rule at " << rule.top << ", zoom " << zoom;
        }
    }
    // Direct rendering at low resolutions must also leave at least 95% of each rule dark.
    for (int dpi : {20, 48, 72}) {
        const QImage image = report::renderPage(r, 0, dpi);
        const double px = dpi / double(report::TwipsPerInch);
        for (const report::Rule& rule : detail.rules()) {
            const double left = (r.leftMargin + rule.left) * px;
            EXPECT_GE(darkRun(image, (detailTop + rule.top + 7.5) * px, left, left + rule.width * px), 0.95)
                << "rule at " << rule.top << ", " << dpi << " dpi";
        }
    }
}

QString pdfText(const QString& path)
{
    // Runs pdftotext with -layout, writing to standard output; it gives an empty string if the
    // tool does not finish within 20 seconds.
    QProcess p;
    p.start(text("pdftotext"), {text("-layout"), path, text("-")});
    if (!p.waitForFinished(20000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(OverviewReport, PrintsAfterTheDialogIsAcceptedAndNothingWhenCancelled)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(text("overview.pdf"));
    // Output goes to this file, so a real print can be seen as the file appearing.
    printing.printTo(pdf);

    // A cancelled dialog still records one Print call, but with printed false and no file written.
    printing.cancel();
    results::ShowOverviewReport(true);
    ASSERT_EQ(printing.calls().size(), 1u);
    EXPECT_EQ(printing.calls()[0].kind, report::ScriptedPrintService::Call::Kind::Print);
    EXPECT_FALSE(printing.calls()[0].printed);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();

    printing.accept();
    results::ShowOverviewReport(true);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    // 15840 twips is the 11-inch Letter height; less 1440 twips, the whole report must fit on one
    // page.
    EXPECT_EQ(report::paginate(shown(), 15840 - 1440).size(), 1u) << "one Letter page";

    if (QStandardPaths::findExecutable(text("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh installs it)";
    // The extracted text spaces words by their gaps: compare without blanks.
    auto squeeze = [](QString s) { return s.remove(QRegularExpression(text("\\s+"))); };
    const QString pdfLines = squeeze(pdfText(pdf));
    // Captions and values in reading order: left to right, then down the page.
    const QString inOrder[] = {
        value("lbProgramVersion", "Section4"),
        text("House Summary"),
        text("Location:"),
        text("Kansas City, Kansas"),
        text("Total Cost:"),
        squeeze(value("lbTotalCost")),
        text("Style: Two Story"),
        text("Bedrooms: 4 Square Footage"),
        text("Full/Half Baths: 2 / 1 Main Floor: 1,400"),
        text("Kitchen: Nook, Pantry, Bar, Island 2nd Floor: 1,200"),
        text("Garage: 2 Car Attached Third Floor:"),
        text("Driveway: Concrete Total: 2,600"),
        text("Exterior: Full Brick Foundation: Full Basement"),
        text("Construction Quality: Premium Basement Sq ft: 1,400"),
        text("Fireplace: Masonary with stone facing Basement Ceiling Height: 8"),
        text("HVAC: Geothermal Heat with Central Air"),
        text("Other Rooms: Kitchen, Bonus Room"),
        text("Features: Brass Faucet Fixtures"),
        text("Cost Breakouts"),
        text("Permits: ") + squeeze(value("lbPermits")) + text(" Roofing: ") + squeeze(value("lbRoofing")),
        text("Sidewalks & Driveways: ") + squeeze(value("lbSidewalks")),
        text("Drywall & Trim: ") + squeeze(value("lbDrywall")) + text(" Landscapings: ") +
            squeeze(value("lbLandscaping")),
        text("Total: ") + squeeze(value("lbTotal")),
        value("lbDate", "Section3") + text(" ") + g_HouseFilePath,
    };
    // Each expected string is sought from the end of the last match, so the strings must appear in
    // this order.
    qsizetype at = 0;
    for (const QString& line : inOrder) {
        const QString expected = squeeze(line);
        const qsizetype found = pdfLines.indexOf(expected, at);
        ASSERT_GE(found, 0) << "not found after " << at << ": " << expected.toStdString() << "\n"
                            << pdfText(pdf).toStdString();
        at = found + expected.size();
    }
}

struct PdfWord {
    QString text;
    QRectF box; // points from the page's top-left corner
};

// The words of a PDF's first page with their boxes, as pdftotext -bbox finds them.
std::vector<PdfWord> pdfWords(const QString& path)
{
    QProcess p;
    p.start(text("pdftotext"),
            {text("-bbox"), text("-f"), text("1"), text("-l"), text("1"), path, text("-")});
    if (!p.waitForFinished(20000)) return {};
    // Matches each word element of the -bbox output, capturing its four coordinates and its text.
    static const QRegularExpression word(
        text(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> found;
    for (const QRegularExpressionMatch& m : word.globalMatch(QString::fromUtf8(p.readAllStandardOutput()))) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        // Builds the word's box from its top-left and bottom-right corners.
        found.push_back({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return found;
}

// The money columns of the cost breakouts, top to bottom: the left one, and the right one with
// the total under it.
std::vector<std::vector<QString>> moneyColumns()
{
    // The first half of the cost labels, by integer division, goes to the left column and the rest
    // to the right, with lbTotal added last. Eleven labels, for instance, split five and six.
    std::vector<std::vector<QString>> columns(2);
    const auto& names = rptOverview::costLabels();
    for (size_t i = 0; i < names.size(); ++i)
        columns[i < names.size() / 2 ? 0 : 1].push_back(QString::fromUtf16(names[i]));
    columns[1].push_back(text("lbTotal"));
    return columns;
}

// A detail label's box on the first page, in twips from the paper's top-left corner.
QRectF detailBox(const report::Report& r, const QString& name)
{
    const report::Section& detail = r.section(text("Section1"));
    const QSizeF paper = report::paperTwips(r, QPageSize(QPageSize::Letter));
    // Paginates with the paper height less both margins, to find where the detail lands on the
    // first page.
    const std::vector<report::PageLayout> pages =
        report::paginate(r, int(paper.height()) - r.topMargin - r.bottomMargin);
    for (const report::Placement& p : pages[0])
        if (p.section == &detail) {
            const report::Label& l = detail.control(name);
            // Adds the margins and the detail's placement offset to the label's own position; if
            // the detail is not on the first page, an empty rect is returned.
            return QRectF(r.leftMargin + l.left, r.topMargin + p.top + l.top, l.width, l.height);
        }
    return {};
}

// A house whose cost groups run from 0.00 (no fireplace) to six figures (the lot).
void mixedFigures(clsHomeData& h)
{
    // With no fireplace that group costs 0.00, while the lot price gives six figures,
    // "$113,619.00".
    h.setFireplaceStyle(0);
    h.setFireplaceFace(0);
    h.setLotPrice(113619);
}

// Down each money column the "$" signs start at one x and the amounts end at one x, however
// many digits the amounts have: on screen at 1x and 2x, and in the printed PDF.
TEST_F(OverviewReport, MoneyColumnsLineUp)
{
    const report::Report r = preview(mixedFigures); // a copy: printing adds calls
    for (const auto& column : moneyColumns()) {
        QSet<qsizetype> digits;
        // Amounts are measured without their padding spaces, so different digit counts give
        // different widths.
        for (const QString& name : column)
            digits.insert(value(name.toUtf8().constData()).remove(QLatin1Char(' ')).size());
        ASSERT_GE(digits.size(), 2u) << "a column of amounts of one width proves nothing";
    }
    EXPECT_EQ(value("lbFireplace"), text("$      0.00"));
    EXPECT_EQ(value("lbLot"), text("$113,619.00"));

    for (int dpi : {96, 192}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        // Renders the first page at each resolution and finds, for each label box, the leftmost
        // and rightmost pixels darker than gray 160.
        const QImage page = report::renderPage(r, 0, dpi);
        const double px = dpi / double(report::TwipsPerInch);
        for (const auto& column : moneyColumns()) {
            std::optional<int> sign;
            std::optional<int> end;
            for (const QString& name : column) {
                const QRectF twips = detailBox(r, name);
                const QRect box = QRectF(twips.topLeft() * px, twips.size() * px).toAlignedRect();
                int left = page.width();
                int right = -1;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        if (qGray(page.pixel(x, y)) < 160) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                ASSERT_GE(right, 0) << name.toStdString() << " shows nothing";
                // The column's first label sets the x values the others are held to.
                if (!sign) sign = left, end = right;
                // A device pixel is the most two copies of one glyph can differ.
                EXPECT_LE(std::abs(left - *sign), 1) << name.toStdString() << ": its $";
                EXPECT_LE(std::abs(right - *end), 1) << name.toStdString() << ": its end";
            }
        }
    }

    if (QStandardPaths::findExecutable(text("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed (scripts/setup.sh installs it)";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(text("overview.pdf"));
    printing.printTo(pdf);
    printing.accept();
    results::ShowOverviewReport(true);
    const std::vector<PdfWord> printed = pdfWords(pdf);
    ASSERT_FALSE(printed.empty());
    constexpr double Tolerance = 0.5; // points
    for (const auto& column : moneyColumns()) {
        std::optional<double> sign;
        std::optional<double> end;
        for (const QString& name : column) {
            const QRectF box = detailBox(r, name);
            // Twips are divided by 20 to give points, since 1440 twips per inch over 72 points per
            // inch is 20.
            const QRectF points(box.topLeft() / 20, box.size() / 20);
            QString found;
            double left = 1e9;
            double right = -1e9;
            for (const PdfWord& w : printed)
                if (points.contains(w.box.center())) {
                    found += w.text;
                    left = std::min(left, w.box.left());
                    right = std::max(right, w.box.right());
                }
            const QString money = value(name.toUtf8().constData());
            ASSERT_EQ(found, QString(money).remove(QLatin1Char(' '))) << name.toStdString();
            if (!sign) sign = left, end = right;
            EXPECT_NEAR(left, *sign, Tolerance) << name.toStdString() << " \"" << money.toStdString()
                                                << "\": its $ against " << column[0].toStdString();
            EXPECT_NEAR(right, *end, Tolerance) << name.toStdString() << " \"" << money.toStdString()
                                                << "\": its end against " << column[0].toStdString();
        }
    }
}

TEST_F(OverviewReport, FileMenuPreviewsAndPrintsTheOpenEstimate)
{
    showPage(36);
    ASSERT_TRUE(g_frmMain);
    // The main window's print hook is pointed at the report function for the menu actions, and
    // cleared afterwards.
    g_frmMain->ShowOverviewReport = [](bool ToPrinter) { results::ShowOverviewReport(ToPrinter); };
    auto trigger = [](const char* name) {
        auto* action = g_frmMain->findChild<QAction*>(text(name));
        ASSERT_TRUE(action) << name;
        action->trigger();
        processEvents();
    };
    trigger("mnuFilePrintPreview");
    trigger("mnuFilePrint");
    g_frmMain->ShowOverviewReport = nullptr;

    // The menu's Print records a Print call, but prints nothing because the service was not told
    // to accept.
    ASSERT_EQ(printing.calls().size(), 2u);
    EXPECT_EQ(printing.calls()[0].kind, report::ScriptedPrintService::Call::Kind::Preview);
    EXPECT_EQ(printing.calls()[1].kind, report::ScriptedPrintService::Call::Kind::Print);
    EXPECT_FALSE(printing.calls()[1].printed);
    EXPECT_EQ(printing.calls()[0].report.section(text("Section1")).control(text("lbStyle")).caption,
              text("Two Story"));
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
}

// The real preview window: modeless, owned by the main window, one window for every showing.
TEST(OverviewPreview, OpensOneModelessWindowBesideTheMainWindow)
{
    ASSERT_TRUE(g_frmMain);
    report::QtPrintService qt;
    rptOverview r;
    // The real service shows the report as a preview window parented to the main window.
    qt.preview(r, g_frmMain.data());
    processEvents();
    QPrintPreviewDialog* window = qt.previewWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowModality(), Qt::NonModal);
    EXPECT_EQ(window->parentWidget(), g_frmMain.data());
    EXPECT_EQ(window->windowTitle(), text("Construction Overview"));
    auto* pages = window->findChild<QPrintPreviewWidget*>();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);

    // A second preview reuses the open window instead of opening another.
    qt.preview(r, g_frmMain.data());
    processEvents();
    EXPECT_EQ(qt.previewWindow(), window);
    window->close();
    processEvents();
    // Closing the window must leave the service with no window.
    EXPECT_FALSE(qt.previewWindow()) << "closing the window releases it";
}

// The real print dialog offers the caller's file for Print to File, where the printer has none of
// its own yet.
TEST(OverviewPrintDialog, OffersTheCallersFileForPrintToFile)
{
    ASSERT_TRUE(g_frmMain);
    report::QtPrintService qt;
    const QString offered = QDir::tempPath() + text("/Lake House.pdf");
    QString shown;
    bool found = false;
    // The zero-time timer fires inside the print dialog's own event loop. It reads the file name
    // box and rejects the dialog, so the print returns false.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        found = true;
        if (auto* name = dialog->findChild<QLineEdit*>(text("filename"))) shown = name->text();
        dialog->reject();
    });
    EXPECT_FALSE(qt.print(rptOverview(), g_frmMain.data(), {offered, {}}));
    ASSERT_TRUE(found) << "no print dialog";
    EXPECT_EQ(shown, offered);
}

} // namespace
