/*
 * Turns the house in HomeData into two readable forms. The first is a plain-text summary built
 * line by line with CRLF breaks. The second is the overview report, whose labels are filled by
 * caption before it is printed or previewed. Answer codes become words through small code-to-word
 * tables; a code missing from its table yields an empty word, so the summary drops that line and
 * the report blanks that label. The summary and report keep separate tables because their wording
 * differs. The report object is created once and reused, with its captions rewritten on each
 * showing.
 */
#include "results/basReporting.h"

#include "estimate/AnswerCodes.h"
#include "estimate/ExteriorCodes.h"
#include "estimate/clsHomeData.h"
#include "results/CostGroups.h"
#include "results/rptOverview.h"
#include "runtime/ado/Recordset.h"
#include "runtime/forms/App.h"
#include "runtime/report/PrintService.h"
#include "runtime/vb/Conversions.h"
#include "runtime/vb/Format.h"
#include "runtime/vb/VbError.h"
#include "shell/HouseFileDialogStart.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/basStyleControl.h"
#include "shell/frmMain.h"

#include <QDate>

#include <memory>
#include <optional>
#include <span>

namespace results
{

namespace
{

// Both the summary and the report texts break lines with CR followed by LF.
const QString CRLF = QStringLiteral("\r\n");
const QString TAB = QStringLiteral("\t");

// One entry of a lookup table pairing an answer code with the text shown for it.
struct CodeWord {
    int code;
    const char16_t* word;
};

// The word of a code, or none when the code is outside its table.
std::optional<QString> word(std::span<const CodeWord> words, int code)
{
    // A linear search; if a table held the same code twice, the first entry would win.
    for (const CodeWord& w : words)
        if (w.code == code) return QString::fromUtf16(w.word);
    return std::nullopt;
}

// The same, empty for a code outside the table.
QString wordOf(std::span<const CodeWord> words, int code)
{
    // Suits lines that are simply dropped when unknown. An entry whose word is empty cannot be
    // told apart from a missing code here; word() can tell them apart.
    return word(words, code).value_or(QString());
}

constexpr CodeWord kStyles[] = {{estimate::kRanch, u"Ranch"},
                                {estimate::kStoryAndAHalf, u"Story and a Half"},
                                {estimate::kTwoStory, u"Two Story"},
                                {estimate::kTwoAndAHalfStory, u"Two and a Half Story"}};
// Grade words carry their own heading, so the summary adds them as whole lines.
constexpr CodeWord kGrades[] = {{estimate::kEconomy, u"Construction Quality: Economy"},
                                {estimate::kAverage, u"Construction Quality: Average"},
                                {estimate::kPremium, u"Construction Quality: Premium"},
                                {estimate::kLuxury, u"Construction Quality: Luxury"}};
// Roof words end in an open parenthesis that BuildHouseSummary closes after the pitch. Gable with
// pitch 6 gives "Roof Style: Gable (6/12 Pitch)".
constexpr CodeWord kRoofStyles[] = {{estimate::kGable, u"Roof Style: Gable ("},
                                    {estimate::kHip, u"Roof Style: Hip ("}};
constexpr CodeWord kHeatTypes[] = {{estimate::kGasHeat, u"Heat: Gas "},
                                   {estimate::kElectricHeat, u"Heat: Electric "},
                                   {estimate::kGeothermalHeat, u"Heat: Geothermal "}};

QString squareFeet(int area)
{
    // The "#,##0" pattern always prints at least one digit: 0 gives "0" and 12500 gives "12,500".
    return vb::Format(double(area), QStringLiteral("#,##0"));
}

QString fieldText(const ado::Recordset& rs, const QString& name)
{
    const QVariant value = rs.Field(name);
    // A null field gives an empty text instead of being passed to CStr.
    return value.isNull() ? QString() : vb::CStr(value);
}

// "City , State" of a LocationID; a location without a row gives the blanks and comma alone.
QString locationLine(vb::Integer id)
{
    ado::Recordset rs;
    // The LocationID is passed as a bound parameter on the shared g_cnControl connection.
    rs.Open(QStringLiteral("Select * from [Locations] Where LocationID=?"), *g_cnControl,
            {QVariant(qlonglong(id.value()))});
    QString city, state;
    if (!rs.EOF()) {
        city = fieldText(rs, QStringLiteral("City"));
        state = fieldText(rs, QStringLiteral("State"));
    }
    rs.Close();
    // The separator is added even when city and state are both empty. A missing row gives " , ".
    return city + QStringLiteral(" , ") + state;
}

// An unknown primary exterior drops the whole block. For brick, the configuration and the siding
// are appended on one line after the exterior line, each only when its code is known. For example:
// "Exterior: <word>", then "Brick Configuration: <configuration> with <siding> Siding ".
QString exteriorBlock(const clsHomeData& home)
{
    const QString primary = home.ExteriorPrimary();
    const QString word = estimate::exteriorWord(primary).value_or(QString());
    if (word.isEmpty()) return QString();
    QString text = QStringLiteral("Exterior: ") + word + CRLF;
    // A non-brick exterior ends after its single line.
    if (primary != estimate::kBrick) return text;
    const QString configuration =
        estimate::brickConfigurationWord(home.BrickConfiguration()).value_or(QString());
    if (!configuration.isEmpty()) text += QStringLiteral("Brick Configuration: ") + configuration;
    const QString siding = estimate::sidingWord(home.ExteriorSecondary()).value_or(QString());
    if (!siding.isEmpty()) text += QStringLiteral(" with ") + siding + QStringLiteral(" Siding ");
    return text + CRLF;
}

} // namespace

// Gives an empty text for a style outside kStyles.
QString HouseStyleName(vb::Integer Style)
{
    return wordOf(kStyles, Style);
}

QString BuildHouseSummary()
{
    const clsHomeData& home = HomeData();
    QString text;

    text += vb::CStr(home.NumBedrooms()) + QStringLiteral(" Bedroom, ");
    const QString style = HouseStyleName(home.Style());
    if (!style.isEmpty()) text += style + CRLF;
    text += vb::CStr(home.NumFullBath()) + QStringLiteral(" Full Bath(s), ") + vb::CStr(home.NumHalfBath()) +
            QStringLiteral(" Half Bath(s)") + CRLF;
    text += vb::CStr(home.NumCarGarage()) + QStringLiteral(" Car Garage") + CRLF;
    text += QStringLiteral("Number of Rooms: ") + vb::CStr(home.NumRooms()) + CRLF;
    text += QStringLiteral("Location: ") + locationLine(home.Location()) + CRLF + CRLF;

    text += QStringLiteral("----- Square Footage -----") + CRLF;
    const int mainFloor = home.MainFloorSqFt().value();
    const int secondFloor = home.SecondFloorSqFt().value();
    const int thirdFloor = home.ThirdFloorSqFt().value();
    // The floor count decides which floor lines print. With one floor, there is no second, third
    // or total line.
    const int floors = home.NumFloors().value();
    text += QStringLiteral("Main Floor: ") + TAB + squareFeet(mainFloor) + CRLF;
    if (floors > 1) text += QStringLiteral("Second Floor: ") + TAB + squareFeet(secondFloor) + CRLF;
    if (floors > 2) text += QStringLiteral("Third Floor: ") + TAB + squareFeet(thirdFloor) + CRLF;
    // Summed wider than the fields, so that large houses cannot overflow.
    if (floors > 1)
        text +=
            QStringLiteral("Total: ") + TAB + TAB + squareFeet(mainFloor + secondFloor + thirdFloor) + CRLF;
    if (home.rmBonusRoom())
        text += QStringLiteral("Bonus Room: ") + TAB + squareFeet(home.BonusRoomSqFt().value()) + CRLF;
    // The basement line depends on the foundation type, not on the basement area.
    if (estimate::hasBasement(home.FoundationType().value()))
        text += QStringLiteral("Basement: ") + TAB + squareFeet(home.BasementSqFt().value()) + CRLF;
    text += CRLF;

    text += QStringLiteral("----- Other Rooms -----") + CRLF + home.ListRooms() + CRLF + CRLF;

    const QString grade = wordOf(kGrades, home.DefaultGrade());
    if (!grade.isEmpty()) text += grade + CRLF;
    const QString roof = wordOf(kRoofStyles, home.RoofStyle());
    // The pitch is written only after a known roof style, between that style's open parenthesis
    // and "/12 Pitch)".
    if (!roof.isEmpty()) text += roof + vb::CStr(home.RoofPitch()) + QStringLiteral("/12 Pitch)") + CRLF;
    text += exteriorBlock(home);
    // Only the heat type is printed here; the air-conditioning answer is not.
    const QString heat = wordOf(kHeatTypes, home.HeatType());
    if (!heat.isEmpty()) text += heat + CRLF;
    return text;
}

namespace
{

// The report's own tables use shorter words without a heading, because each word fills a label
// that already has one.
constexpr CodeWord kDriveways[] = {
    {estimate::kConcrete, u"Concrete"}, {estimate::kAsphalt, u"Asphalt"}, {estimate::kGravel, u"Gravel"}};
constexpr CodeWord kReportGrades[] = {{estimate::kEconomy, u"Economy"},
                                      {estimate::kAverage, u"Average"},
                                      {estimate::kPremium, u"Premium"},
                                      {estimate::kLuxury, u"Luxury"}};
constexpr CodeWord kFireplaceStyles[] = {{estimate::kPrefabricatedFireplace, u"Prefabricated"},
                                         {estimate::kMasonryFireplace, u"Masonary"},
                                         {estimate::kNoFireplace, u"None"}};
// kNoFireplaceFace maps to an empty word. It is still found, so fireplaceWords can print the style
// alone.
constexpr CodeWord kFireplaceFaces[] = {{estimate::kBrickFace, u" with brick facing"},
                                        {estimate::kStoneFace, u" with stone facing"},
                                        {estimate::kNoFireplaceFace, u""}};
constexpr CodeWord kWaters[] = {{estimate::kCityWater, u"City Water"}, {estimate::kWell, u"Well"}};
constexpr CodeWord kSewers[] = {{estimate::kCitySewer, u"City Sewer"}, {estimate::kSepticSystem, u"Septic"}};
constexpr CodeWord kHeats[] = {{estimate::kGasHeat, u"Gas Heat"},
                               {estimate::kElectricHeat, u"Electric Heat"},
                               {estimate::kGeothermalHeat, u"Geothermal Heat"}};

// Foundations without a basement hide the basement lines.
constexpr CodeWord kFoundations[] = {{estimate::kSlab, u"Slab"},
                                     {estimate::kCrawlSpace, u"Crawl Space"},
                                     {estimate::kFullBasement, u"Full Basement"},
                                     {estimate::kPartialBasement, u"Partial Basement"}};

// A brick exterior is worded by its configuration, after the siding of the rest.
constexpr CodeWord kReportBrickConfigurations[] = {
    {estimate::kFullBrick, u"Full Brick"},
    {estimate::kPartialBrick, u" with 3 foot brick wrap"},
    {estimate::kFrontOnly, u" with bricked front"},
    {estimate::kMainFloorOnly, u" with bricked main floor"},
    {estimate::kFrontAndSides, u" with bricked front & sides"}};

// Overwrites the caption of the named control in one report section.
void setCaption(report::Section& section, const QString& name, const QString& caption)
{
    section.control(name).caption = caption;
}

// A word from its table, or an empty value when the code is outside it: never the label's design
// text (its name) nor an earlier house's word.
void setWord(report::Section& section, const QString& name, const std::optional<QString>& caption)
{
    setCaption(section, name, caption.value_or(QString()));
}

QString reportSquareFeet(int value)
{
    // Unlike the summary's "#,##0", this pattern forces no digit, so an area of zero, such as a
    // missing second floor, prints blank.
    return vb::Format(double(value), QStringLiteral("#,###"));
}

std::optional<QString> exteriorWords(const clsHomeData& home)
{
    const QString primary = home.ExteriorPrimary();
    // A non-brick exterior is passed through exteriorWord as it stands, so an unknown one blanks
    // the label.
    if (primary != estimate::kBrick) return estimate::exteriorWord(primary);
    const int configuration = home.BrickConfiguration();
    const std::optional<QString> brick = word(kReportBrickConfigurations, configuration);
    // Full brick stands alone as "Full Brick", and an unknown configuration gives an empty value.
    // Any other configuration follows the siding word, as "<siding> with bricked front". An
    // unknown siding leaves the phrase starting with " with".
    if (!brick || configuration == estimate::kFullBrick) return brick;
    return estimate::sidingWord(home.ExteriorSecondary()).value_or(QString()) + *brick;
}

// A style or face outside its list gives an empty value rather than an earlier house's.
QString fireplaceWords(const clsHomeData& home)
{
    const std::optional<QString> style = word(kFireplaceStyles, home.FireplaceStyle());
    const std::optional<QString> face = word(kFireplaceFaces, home.FireplaceFace());
    // Both codes must be known. Prefabricated with brick facing gives "Prefabricated with brick
    // facing"; kNoFireplace with kNoFireplaceFace gives "None".
    return style && face ? *style + *face : QString();
}

QString hvacWords(const clsHomeData& home)
{
    const std::optional<QString> heat = word(kHeats, home.HeatType());
    if (!heat) return QString();
    // A known heat with AC set reads, for example, "Gas Heat with Central Air".
    return home.AC() ? *heat + QStringLiteral(" with Central Air") : *heat;
}

void fillDetail(report::Section& detail, const clsHomeData& home)
{
    // The total is computed once, and the same text fills both lbTotalCost and lbTotal.
    const QString totalCost = FormatCurrencyColumn(home.CalculateTotal());
    setCaption(detail, QStringLiteral("lbTotalCost"), totalCost);

    const int main = home.MainFloorSqFt();
    const int second = home.SecondFloorSqFt();
    const int third = home.ThirdFloorSqFt();
    setCaption(detail, QStringLiteral("lbMainSqFt"), reportSquareFeet(main));
    setCaption(detail, QStringLiteral("lb2ndSqFt"), reportSquareFeet(second));
    setCaption(detail, QStringLiteral("lb3rdSqFt"), reportSquareFeet(third));
    // The total always adds all three floors, whatever the floor count.
    setCaption(detail, QStringLiteral("lbTotalSqFt"), reportSquareFeet(main + second + third));

    setCaption(detail, QStringLiteral("lbLocation"), home.LocationName());
    setWord(detail, QStringLiteral("lbStyle"), word(kStyles, home.Style()));
    setCaption(detail, QStringLiteral("lbBedrooms"), vb::CStr(home.NumBedrooms()));
    setCaption(detail, QStringLiteral("lbBaths"),
               vb::CStr(home.NumFullBath()) + QStringLiteral(" / ") + vb::CStr(home.NumHalfBath()));
    setCaption(detail, QStringLiteral("lbKitchen2"), home.KitchenFeatures());
    const vb::Integer cars = home.NumCarGarage();
    // A count above zero reads, for example, "2 Car Attached"; zero or fewer reads "None".
    setCaption(detail, QStringLiteral("lbGarage"),
               cars > vb::Integer(0) ? vb::CStr(cars) + QStringLiteral(" Car Attached")
                                     : QStringLiteral("None"));
    setWord(detail, QStringLiteral("lbDriveway"), word(kDriveways, home.DrivewayTreatment()));

    // A foundation outside the list prints no foundation and no basement lines.
    const int foundation = home.FoundationType();
    const bool basement = estimate::hasBasement(foundation);
    setWord(detail, QStringLiteral("lbFoundation2"), word(kFoundations, foundation));
    // Basement labels and values are blanked rather than hidden, so a reused report does not keep
    // an earlier house's basement text.
    setCaption(detail, QStringLiteral("Label58"), basement ? QStringLiteral("Basement Sq ft:") : QString());
    setCaption(detail, QStringLiteral("Label20"),
               basement ? QStringLiteral("Basement Ceiling Height:") : QString());
    setCaption(detail, QStringLiteral("lbBasementSqFt"),
               basement ? reportSquareFeet(home.BasementSqFt()) : QString());
    setCaption(detail, QStringLiteral("lbBasementCeiling"),
               basement ? vb::CStr(home.BasementCeilingHeight()) : QString());

    setWord(detail, QStringLiteral("lbExterior2"), exteriorWords(home));
    setWord(detail, QStringLiteral("lbQuality"), word(kReportGrades, home.DefaultGrade()));
    setCaption(detail, QStringLiteral("lbFireplace2"), fireplaceWords(home));
    setWord(detail, QStringLiteral("lbWater2"), word(kWaters, home.WaterType()));
    setWord(detail, QStringLiteral("lbSewer2"), word(kSewers, home.SewerType()));
    setCaption(detail, QStringLiteral("lbHVAC2"), hvacWords(home));
    setCaption(detail, QStringLiteral("lbMainCeiling"), vb::CStr(home.MainCeilingHeight()));
    setCaption(detail, QStringLiteral("lbOtherRooms"), home.ListRooms());
    setCaption(detail, QStringLiteral("lbFeatures"), home.ListFeatures());

    const auto& groups = costGroups();
    const auto& labels = rptOverview::costLabels();
    // labels is indexed in step with groups. It must have at least as many entries, in the same
    // order. Each amount goes through CLng before formatting.
    for (size_t i = 0; i < groups.size(); ++i)
        setCaption(detail, QString::fromUtf16(labels[i]),
                   FormatCurrencyColumn(vb::CLng(groups[i].amount(home))));
    setCaption(detail, QStringLiteral("lbTotal"), totalCost);
}

// The report is made on first use and kept; each showing writes it afresh.
rptOverview& OverviewReport()
{
    // A function-local static: the report is created on the first call and kept for the rest of
    // the run.
    static std::unique_ptr<rptOverview> report;
    if (!report) report = std::make_unique<rptOverview>();
    return *report;
}

} // namespace

void ShowOverviewReport(bool ToPrinter)
{
    const clsHomeData& home = HomeData();
    rptOverview& report = OverviewReport();
    // The report is given a clone of the house's recordset as its data source.
    report.setDataSource(home.rsHouseData().Clone());
    report.orientation = report::Report::Portrait;

    // The caption reads as the title, then " v", then major and minor; major 2 and minor 1 give "
    // v2.1" after the title.
    setCaption(report.section(QStringLiteral("Section4")), QStringLiteral("lbProgramVersion"),
               forms::App::Title() + QStringLiteral(" v") + QString::number(forms::App::Major()) +
                   QStringLiteral(".") + QString::number(forms::App::Minor()));

    fillDetail(report.section(QStringLiteral("Section1")), home);

    report::Section& footer = report.section(QStringLiteral("Section3"));
    setCaption(footer, QStringLiteral("lbDate"),
               vb::Format(QDate::currentDate(), QStringLiteral("mm/dd/yyyy")));
    // The untitled working copy prints no file name.
    setCaption(footer, QStringLiteral("lbFilename"),
               g_HouseFilePath == WorkingCopyPath() ? QString() : g_HouseFilePath);

    // ToPrinter chooses between printing and previewing; both use the main window as parent.
    if (ToPrinter)
        report::printService()->print(report, g_frmMain.data(),
                                      {PrintFileOffered(report.caption), &PrintFileRefusal});
    else
        report::printService()->preview(report, g_frmMain.data());
}

} // namespace results
