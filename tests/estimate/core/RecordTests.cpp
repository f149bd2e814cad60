/*
 * Exercises the house record against the fixture's house file and control database. Tables of
 * setter and getter member pointers drive round trips: answers are written in memory, saved, and
 * read back through a second record that `reopen` opens on another connection. Setters with side
 * effects are tested one by one: Style sets NumFloors, FoundationType and rmBonusRoom clear
 * answers, and Location looks up a factor and name. Further tests cover how reads convert stored
 * values and report Null, overflow, type mismatch and a missing row. CheckData, CheckAnswers and
 * CheckFile are run against values the pages give and values they never give.
 */
#include "HouseFixture.h"

#include "estimate/HouseSizes.h"
#include "runtime/ado/Recordset.h"

#include <QDir>

using namespace estimate_test;

namespace
{

using IntGet = vb::Integer (clsHomeData::*)() const;
using IntSet = void (clsHomeData::*)(vb::Integer);
using BoolGet = bool (clsHomeData::*)() const;
using BoolSet = void (clsHomeData::*)(bool);
using SingleGet = float (clsHomeData::*)() const;
using SingleSet = void (clsHomeData::*)(float);

// Plain Integer answers (no side effects), with the value the round trip writes.
const struct {
    // Setter the round trip calls with `value`.
    IntSet set;
    // Getter read back from the reopened record and compared with `value`.
    IntGet get;
    // Fits the 16-bit Integer; the list includes a negative distance and 32767, the largest
    // Integer, so sign and range must survive the file.
    int16_t value;
} kIntegerFields[] = {
    {&clsHomeData::setLotCondition, &clsHomeData::LotCondition, 2},
    {&clsHomeData::setWaterType, &clsHomeData::WaterType, 1},
    {&clsHomeData::setSewerType, &clsHomeData::SewerType, 1},
    {&clsHomeData::setDefaultGrade, &clsHomeData::DefaultGrade, 4},
    {&clsHomeData::setNumBedrooms, &clsHomeData::NumBedrooms, 5},
    {&clsHomeData::setNumFullBath, &clsHomeData::NumFullBath, 3},
    {&clsHomeData::setNumHalfBath, &clsHomeData::NumHalfBath, 2},
    {&clsHomeData::setMainFloorSqFt, &clsHomeData::MainFloorSqFt, 2222},
    {&clsHomeData::setSecondFloorSqFt, &clsHomeData::SecondFloorSqFt, 1111},
    {&clsHomeData::setThirdFloorSqFt, &clsHomeData::ThirdFloorSqFt, 555},
    {&clsHomeData::setBonusRoomSqFt, &clsHomeData::BonusRoomSqFt, 321},
    {&clsHomeData::setFrontPorchSqFt, &clsHomeData::FrontPorchSqFt, 120},
    {&clsHomeData::setRearPorchSqFt, &clsHomeData::RearPorchSqFt, 140},
    {&clsHomeData::setMainCeilingHeight, &clsHomeData::MainCeilingHeight, 10},
    {&clsHomeData::setBasementCeilingHeight, &clsHomeData::BasementCeilingHeight, 9},
    {&clsHomeData::setNumCarGarage, &clsHomeData::NumCarGarage, 3},
    {&clsHomeData::setBrickConfiguration, &clsHomeData::BrickConfiguration, 5},
    {&clsHomeData::setRoofPitch, &clsHomeData::RoofPitch, 12},
    {&clsHomeData::setRoofStyle, &clsHomeData::RoofStyle, 1},
    {&clsHomeData::setHeatType, &clsHomeData::HeatType, 2},
    {&clsHomeData::setFixtureType, &clsHomeData::FixtureType, 2},
    {&clsHomeData::setFireplaceStyle, &clsHomeData::FireplaceStyle, 2},
    {&clsHomeData::setFireplaceFace, &clsHomeData::FireplaceFace, 1},
    {&clsHomeData::setDistanceToStreet, &clsHomeData::DistanceToStreet, -7},
    {&clsHomeData::setDrivewayTreatment, &clsHomeData::DrivewayTreatment, 1},
    {&clsHomeData::setLotWidth, &clsHomeData::LotWidth, 32767},
};

// Plain Boolean answers, each flipped from the fixture's value by the round trip.
const struct {
    // Called with the negation of the current getter result, so every flag differs from the
    // fixture's stored value and a write that never reached the file would show.
    BoolSet set;
    // Read both before the flip and from the reopened record.
    BoolGet get;
} kBooleanFields[] = {
    {&clsHomeData::setAC, &clsHomeData::AC},
    {&clsHomeData::setDoorOpeners, &clsHomeData::DoorOpeners},
    {&clsHomeData::setFinishBonusRoom, &clsHomeData::FinishBonusRoom},
    {&clsHomeData::setFinishBasement, &clsHomeData::FinishBasement},
    {&clsHomeData::setFinishGarage, &clsHomeData::FinishGarage},
    {&clsHomeData::setKitchenIsland, &clsHomeData::KitchenIsland},
    {&clsHomeData::setKitchenBar, &clsHomeData::KitchenBar},
    {&clsHomeData::setGardenTub, &clsHomeData::GardenTub},
    {&clsHomeData::setExternalChase, &clsHomeData::ExternalChase},
    {&clsHomeData::setSidewalksRequired, &clsHomeData::SidewalksRequired},
    {&clsHomeData::setCornerLot, &clsHomeData::CornerLot},
    {&clsHomeData::setrmPantry, &clsHomeData::rmPantry},
    {&clsHomeData::setrmBreakfastNook, &clsHomeData::rmBreakfastNook},
    {&clsHomeData::setrmDiningRoom, &clsHomeData::rmDiningRoom},
    {&clsHomeData::setrmFamilyRoom, &clsHomeData::rmFamilyRoom},
    {&clsHomeData::setrmLivingRoom, &clsHomeData::rmLivingRoom},
    {&clsHomeData::setrmGreatRoom, &clsHomeData::rmGreatRoom},
    {&clsHomeData::setrmGatheringRoom, &clsHomeData::rmGatheringRoom},
    {&clsHomeData::setrmFoyer, &clsHomeData::rmFoyer},
    {&clsHomeData::setrmGameRoom, &clsHomeData::rmGameRoom},
    {&clsHomeData::setrmOffice, &clsHomeData::rmOffice},
    {&clsHomeData::setrmStudy, &clsHomeData::rmStudy},
    {&clsHomeData::setrmDen, &clsHomeData::rmDen},
    {&clsHomeData::setrmSunRoom, &clsHomeData::rmSunRoom},
    {&clsHomeData::setrmLoft, &clsHomeData::rmLoft},
    {&clsHomeData::setrmUtilityRoom, &clsHomeData::rmUtilityRoom},
    {&clsHomeData::setrmSittingRoom, &clsHomeData::rmSittingRoom},
    {&clsHomeData::setrmKitchen, &clsHomeData::rmKitchen},
};

// Single answers; the values are not exact in binary, so a lossy column would show.
const struct {
    // Setter for a Single answer.
    SingleSet set;
    // Compared with exact equality after reopening, so the column must keep the float's bits.
    SingleGet get;
    // Written as-is by the round trip.
    float value;
} kSingleFields[] = {
    {&clsHomeData::setInterestRate, &clsHomeData::InterestRate, 7.37f},
    {&clsHomeData::setLotSize, &clsHomeData::LotSize, 0.3f},
    {&clsHomeData::setLotPrice, &clsHomeData::LotPrice, 45678.9f},
};

} // namespace

// Loading runs the two named steps and yields the template's answers.
TEST_F(HouseTest, LoadsTheFileAndNamesItsSteps)
{
    // `steps` is filled by the step callback the fixture gives the record, one entry per stage, in
    // call order.
    EXPECT_EQ(steps, QStringList({QStringLiteral("Create Recordsets for Initializing the House Class"),
                                  QStringLiteral("Open Recordset for Initializing the House Class")}));
    EXPECT_TRUE(hd->rmKitchen());
    EXPECT_EQ(hd->Style().value(), 1);
    EXPECT_EQ(hd->NumFloors().value(), 1);
    EXPECT_EQ(hd->ExteriorPrimary(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(hd->InterestRate(), 6.5f);
    EXPECT_FLOAT_EQ(hd->DBVersion(), 2.0f);
    // Equal addresses from two calls mean the accessor hands back one recordset held by the record
    // rather than building one per call.
    EXPECT_EQ(&hd->rsHouseData(), &hd->rsHouseData());

    // Saving appends its own step after the two load steps.
    hd->SaveData();
    EXPECT_EQ(steps.last(), QStringLiteral("Save Recordset for the House Class"));
}

// Every answer written in memory must survive SaveData and a fresh load through another
// connection.
TEST_F(HouseTest, EveryAnswerSurvivesSaveAndReopen)
{
    for (const auto& f : kIntegerFields)
        (hd.get()->*f.set)(f.value);
    for (const auto& f : kBooleanFields)
        (hd.get()->*f.set)(!(hd.get()->*f.get)());
    for (const auto& f : kSingleFields)
        (hd.get()->*f.set)(f.value);
    // These setters have side effects or lookups, so they are set here in an order that keeps each
    // result: the basement size comes after FoundationType 4 (types 1 and 2 would clear it), and
    // Style 3 also sets NumFloors to 2.
    hd->setExteriorPrimary(QStringLiteral("5"));
    hd->setExteriorSecondary(QStringLiteral("3"));
    hd->setrmBonusRoom(true);
    hd->setFoundationType(4);
    hd->setBasementSqFt(900);
    hd->setStyle(3);
    hd->setLocation(7);
    // Only SaveData puts the in-memory answers into the file.
    hd->SaveData();

    ado::Connection other;
    // A separate connection and record read the file itself, not `hd`'s memory.
    const auto again = reopen(other);
    for (const auto& f : kIntegerFields)
        EXPECT_EQ((again.get()->*f.get)().value(), f.value);
    for (const auto& f : kBooleanFields)
        EXPECT_EQ((again.get()->*f.get)(), (hd.get()->*f.get)());
    for (const auto& f : kSingleFields)
        EXPECT_EQ((again.get()->*f.get)(), f.value);
    EXPECT_EQ(again->ExteriorPrimary(), QStringLiteral("5"));
    EXPECT_EQ(again->ExteriorSecondary(), QStringLiteral("3"));
    EXPECT_TRUE(again->rmBonusRoom());
    EXPECT_EQ(again->FoundationType().value(), 4);
    EXPECT_EQ(again->BasementSqFt().value(), 900);
    EXPECT_EQ(again->Style().value(), 3);
    EXPECT_EQ(again->NumFloors().value(), 2);
    EXPECT_EQ(again->Location().value(), 7);
    // Filled by setLocation from the control database row for id 7.
    EXPECT_EQ(again->LocationFactor(), 0.9f);

    // Yes/no answers reach the file as -1 and 0.
    ado::Recordset raw;
    // A raw query on the reopened connection shows the stored form: the flags AC and Kitchen were
    // flipped by the round trip, and true is stored as -1, false as 0.
    raw.Open(QStringLiteral("Select AC, Kitchen from [HouseData]"), other);
    EXPECT_EQ(raw.Field(QStringLiteral("AC")).toLongLong(), -1);
    EXPECT_EQ(raw.Field(QStringLiteral("Kitchen")).toLongLong(), 0);
}

// Setters change only memory until SaveData runs.
TEST_F(HouseTest, WritesStayInMemoryUntilSaved)
{
    hd->setNumBedrooms(4);
    hd->setExteriorPrimary(QStringLiteral("2"));
    ado::Connection other;
    // The fixture file holds 0 bedrooms, and the unsaved 4 is not visible through another
    // connection.
    EXPECT_EQ(reopen(other)->NumBedrooms().value(), 0);

    // Reloading drops the unsaved answers.
    hd->InitializeData();
    EXPECT_EQ(hd->NumBedrooms().value(), 0);
    EXPECT_EQ(hd->ExteriorPrimary(), QStringLiteral("1"));
}

// Two records on the same file keep separate in-memory answers.
TEST_F(HouseTest, TwoRecordsKeepTheirOwnAnswers)
{
    ado::Connection other;
    const auto second = reopen(other);
    hd->setNumBedrooms(3);
    hd->setrmDen(true);
    second->setrmKitchen(false);

    // Three bedrooms plus kitchen plus den, one room each.
    EXPECT_EQ(hd->NumRooms().value(), 5);
    EXPECT_EQ(hd->ListRooms(), QStringLiteral("Kitchen, Den"));
    // The second record still has the file's 0 bedrooms and has turned its own kitchen off, so it
    // counts nothing.
    EXPECT_EQ(second->NumRooms().value(), 0);
    EXPECT_EQ(second->ListRooms(), QString());
    EXPECT_EQ(clsHomeDataProbe(*second).CountWindows().value(), 0);
    // Two windows per bedroom plus two each for kitchen and den: 6 + 2 + 2 = 10.
    EXPECT_EQ(clsHomeDataProbe(*hd).CountWindows().value(), 10);
}

// Each step starts from the previous step's style, so NumFloors must depend on the new style
// alone: 1 gives one floor; 2, 3 and -1 give two; 0, 4, 5 and 6 give three.
TEST_F(HouseTest, StyleSetsTheNumberOfFloors)
{
    const struct {
        int16_t style;
        int16_t floors;
    } steps[] = {{5, 3}, {0, 3}, {6, 3}, {1, 1}, {4, 3}, {1, 1}, {2, 2}, {-1, 2}, {3, 2}, {4, 3}};
    for (const auto& s : steps) {
        hd->setStyle(s.style);
        EXPECT_EQ(hd->Style().value(), s.style);
        EXPECT_EQ(hd->NumFloors().value(), s.floors) << "style " << s.style;
    }
}

// Each pass first restores a 1200 sq ft finished basement, so every type starts from the same
// state.
TEST_F(HouseTest, FoundationTypeClearsTheBasementOnlyForCrawlAndSlab)
{
    for (const int16_t type : {1, 2, 3, 4, 0}) {
        hd->setBasementSqFt(1200);
        hd->setFinishBasement(true);
        hd->setFoundationType(type);
        // Only types 1 and 2 clear the basement size and finish; 3, 4 and 0 leave them.
        const bool cleared = type == 1 || type == 2;
        EXPECT_EQ(hd->FoundationType().value(), type);
        EXPECT_EQ(hd->BasementSqFt().value(), cleared ? 0 : 1200) << "type " << type;
        EXPECT_EQ(hd->FinishBasement(), !cleared) << "type " << type;
    }
}

// Setting rmBonusRoom true again keeps its answers; turning it off resets both the finish and the
// size.
TEST_F(HouseTest, RemovingTheBonusRoomClearsItsAnswers)
{
    hd->setrmBonusRoom(true);
    hd->setFinishBonusRoom(true);
    hd->setBonusRoomSqFt(300);
    // A repeated true must not clear anything.
    hd->setrmBonusRoom(true);
    EXPECT_TRUE(hd->FinishBonusRoom());
    EXPECT_EQ(hd->BonusRoomSqFt().value(), 300);

    hd->setrmBonusRoom(false);
    EXPECT_FALSE(hd->rmBonusRoom());
    EXPECT_FALSE(hd->FinishBonusRoom());
    EXPECT_EQ(hd->BonusRoomSqFt().value(), 0);
}

// Each id is looked up in the control database on set. An id with no row (99, -5) falls back to
// factor 1.0 and the name " ", a single space. A row with no city gives the name ", Maine", which
// shows the name is the city, a comma and space, and the state.
TEST_F(HouseTest, LocationLooksUpItsFactorAndName)
{
    const struct {
        int16_t id;
        float factor;
        const char16_t* name;
    } cases[] = {
        {7, 0.9f, u"Austin, Texas"},        {99, 1.0f, u" "},       // no such row
        {8, 1.25f, u"Juneau, Alaska"},      {20, 1.2f, u", Maine"}, // the city is missing
        {9, 1.1f, u"Coeur d'Alene, Idaho"}, {-5, 1.0f, u" "},
    };
    for (const auto& c : cases) {
        hd->setLocation(c.id);
        EXPECT_EQ(hd->Location().value(), c.id);
        EXPECT_EQ(hd->LocationFactor(), c.factor) << "id " << c.id;
        EXPECT_EQ(hd->LocationName(), QString::fromUtf16(c.name)) << "id " << c.id;
    }
}

// Id 21 has a row whose factor is Null: the setter raises ErrInvalidNull with "Location Factor" in
// the description and leaves Location at 7.
TEST_F(HouseTest, LocationWithoutFactorFailsAndKeepsTheOldLocation)
{
    hd->setLocation(7);
    QString description;
    EXPECT_EQ(errorOf([&] { hd->setLocation(21); }, &description), vb::ErrInvalidNull);
    EXPECT_TRUE(description.contains(QStringLiteral("Location Factor")));
    EXPECT_EQ(hd->Location().value(), 7);
}

// Stored values convert to Integer on read the way VB's CInt does. Halves round to the even
// neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). Values beyond 32767 raise ErrOverflow, text raises
// ErrTypeMismatch and Null raises ErrInvalidNull.
TEST_F(HouseTest, ReadsConvertAsTheRuntimeDoes)
{
    const struct {
        const char* sql;
        int32_t error;
        int16_t value;
    } cases[] = {
        {"UPDATE [HouseData] SET NumBedrooms = 2.5", 0, 2},
        {"UPDATE [HouseData] SET NumBedrooms = 3.5", 0, 4},
        {"UPDATE [HouseData] SET NumBedrooms = -2.5", 0, -2},
        {"UPDATE [HouseData] SET NumBedrooms = 32767", 0, 32767},
        {"UPDATE [HouseData] SET NumBedrooms = 40000", vb::ErrOverflow, 0},
        {"UPDATE [HouseData] SET NumBedrooms = 'many'", vb::ErrTypeMismatch, 0},
        {"UPDATE [HouseData] SET NumBedrooms = NULL", vb::ErrInvalidNull, 0},
    };
    for (const auto& c : cases) {
        // `execute` changes the file through its path; InitializeData then reloads so the record
        // sees the change.
        execute(housePath, c.sql);
        hd->InitializeData();
        int16_t value = 0;
        // The conversion error surfaces only at `value()`, after a load that succeeded; `errorOf`
        // returns the raised error number, 0 when none.
        EXPECT_EQ(errorOf([&] { value = hd->NumBedrooms().value(); }), c.error) << c.sql;
        if (c.error == 0) {
            EXPECT_EQ(value, c.value) << c.sql;
        }
    }
}

// A Null column raises ErrInvalidNull and the description names the column, also when the read
// happens inside NumRooms or CalculateTotal, both of which reach the Foyer flag.
TEST_F(HouseTest, NullFieldNamesTheFieldInEveryReader)
{
    execute(housePath, "UPDATE [HouseData] SET Foyer = NULL, LotSize = NULL, SecondaryExterior = NULL, "
                       "MainFloorSqFt = NULL");
    hd->InitializeData();
    const struct {
        std::function<void()> read;
        const char16_t* field;
    } cases[] = {
        {[&] { hd->rmFoyer(); }, u"Foyer"},
        {[&] { hd->LotSize(); }, u"LotSize"},
        {[&] { hd->ExteriorSecondary(); }, u"SecondaryExterior"},
        {[&] { hd->MainFloorSqFt(); }, u"MainFloorSqFt"},
        {[&] { hd->NumRooms(); }, u"Foyer"},
        {[&] { hd->CalculateTotal(); }, u"Foyer"},
    };
    for (const auto& c : cases) {
        QString description;
        EXPECT_EQ(errorOf(c.read, &description), vb::ErrInvalidNull);
        // The description is printed on failure to show which name it carried.
        EXPECT_TRUE(description.contains(QString::fromUtf16(c.field))) << description.toStdString();
    }
    // A write replaces the Null.
    hd->setrmFoyer(true);
    EXPECT_TRUE(hd->rmFoyer());
}

// With the connection closed SaveData raises an error, but the in-memory answer is kept and a
// later save on a reopened connection stores it.
TEST_F(HouseTest, FailedSaveLeavesTheRecordWorking)
{
    hd->setNumBedrooms(2);
    houseCn.Close();
    EXPECT_NE(errorOf([&] { hd->SaveData(); }), 0);
    EXPECT_EQ(hd->NumBedrooms().value(), 2);

    houseCn.Open(housePath);
    hd->SaveData();
    ado::Connection other;
    EXPECT_EQ(reopen(other)->NumBedrooms().value(), 2);
}

// An empty table still loads; the first field read raises ErrNoCurrentRecord.
TEST_F(HouseTest, HouseDataWithoutRowFailsOnRead)
{
    execute(housePath, "DELETE FROM [HouseData]");
    hd->InitializeData();
    EXPECT_EQ(errorOf([&] { hd->NumBedrooms().value(); }), vb::ErrNoCurrentRecord);
}

// A record constructed on unopened connections and never loaded reports only its create step and
// raises nothing when destroyed.
TEST(HouseRecord, NeverLoadedRecordClosesQuietly)
{
    ado::Connection house;
    ado::Connection control;
    QStringList steps;
    {
        // The third argument is the step callback; the braces end the record's life before `steps`
        // is checked.
        clsHomeData r(house, control, [&](const QString& s) { steps << s; });
    }
    EXPECT_EQ(steps, QStringList{QStringLiteral("Create Recordsets for Initializing the House Class")});
}

// The built program template must load, read every answer, price a house and save; the test is
// skipped when the data files are not there.
TEST(HouseRecord, ProgramTemplateLoads)
{
    const QString tmplt = QStringLiteral(TAVIMOOR_BIN_DIR "/Tmplt.cfg");
    const QString control = QStringLiteral(TAVIMOOR_BIN_DIR "/HomeControl.cfg");
    if (!QFile::exists(tmplt) || !QFile::exists(control)) GTEST_SKIP() << "data files not built";
    QTemporaryDir dir;
    // Working on a copy in a temporary directory keeps SaveData away from the built template.
    const QString copy = dir.filePath(QStringLiteral("~092891.tmp"));
    ASSERT_TRUE(QFile::copy(tmplt, copy));
    ado::Connection houseCn;
    ado::Connection controlCn;
    houseCn.Open(copy);
    // The control database is opened read-only, as only lookups need it.
    controlCn.Open(control, ado::OpenMode::ReadOnly);
    clsHomeData r(houseCn, controlCn);
    r.InitializeData();
    EXPECT_FLOAT_EQ(r.DBVersion(), 2.0f);
    // Every answer of the template reads, and the record prices it.
    for (const auto& f : kIntegerFields)
        (void)(r.*f.get)();
    for (const auto& f : kBooleanFields)
        (void)(r.*f.get)();
    for (const auto& f : kSingleFields)
        (void)(r.*f.get)();
    // A found location has a real name, not the single-space fallback.
    EXPECT_NE(r.LocationName(), QStringLiteral(" "));
    EXPECT_GT(r.NumRooms().value(), 0);
    EXPECT_GT(r.CalculateTotal(), 0);
    // Setting the stored location again reruns its control-database lookup before saving.
    r.setLocation(r.Location());
    r.SaveData();
}

namespace
{

using namespace estimate_test;

// NaN and both infinities are refused by Single setters with ErrOverflow; the stored lot size
// stays as loaded, in memory and in the saved file.
TEST_F(HouseTest, NonFiniteAmountIsNeverStored)
{
    const float before = hd->LotSize();
    for (float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_EQ(errorOf([&] { hd->setLotSize(v); }), vb::ErrOverflow);
        // Negation turns infinity into minus infinity; NaN stays NaN.
        EXPECT_EQ(errorOf([&] { hd->setInterestRate(-v); }), vb::ErrOverflow);
    }
    EXPECT_EQ(hd->LotSize(), before);
    hd->SaveData();
    ado::Connection other;
    EXPECT_EQ(reopen(other)->LotSize(), before);
}

// After a failed reload even DBVersion raises, so values from the earlier successful load do not
// stay readable.
TEST_F(HouseTest, FailedLoadLeavesNoVersionOfTheFileBefore)
{
    EXPECT_EQ(hd->DBVersion(), 2.0f);
    execute(housePath, "DROP TABLE [HouseData]");
    EXPECT_NE(errorOf([&] { hd->InitializeData(); }), 0);
    EXPECT_NE(errorOf([&] { hd->DBVersion(); }), 0);
}

// CheckData passes on the fixture file and raises the read error for a Null, text or oversized
// column; two rows and no rows both give ErrNoCurrentRecord.
TEST_F(HouseTest, CheckDataNeedsOneRowWithEveryFieldReadable)
{
    EXPECT_EQ(errorOf([&] { hd->CheckData(); }), 0);
    struct Case {
        const char* sql;
        int32_t error;
    };
    const Case cases[] = {
        {"UPDATE [HouseData] SET Kitchen = NULL", vb::ErrInvalidNull},
        {"UPDATE [HouseData] SET LotPrice = 'cheap'", vb::ErrTypeMismatch},
        {"UPDATE [HouseData] SET NumFloors = 70000", vb::ErrOverflow},
        {"INSERT INTO [HouseData] SELECT * FROM [HouseData]", vb::ErrNoCurrentRecord},
        {"DELETE FROM [HouseData]", vb::ErrNoCurrentRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        // The file is closed, removed and rebuilt before each case because earlier cases change
        // its rows; closing first lets the file be removed.
        houseCn.Close();
        QFile::remove(housePath);
        buildHouseFile(housePath);
        houseCn.Open(housePath);
        execute(housePath, c.sql);
        hd->InitializeData();
        EXPECT_EQ(errorOf([&] { hd->CheckData(); }), c.error);
    }
}

} // namespace

namespace
{

using namespace estimate_test;

// A house as the program saves one: the template's answers at a location of the fixture's
// control database (its factors run from 0.9 to 1.25).
class AnswersTest : public HouseTest
{
protected:
    // The answers after these statements, as a file holds them.
    int32_t checkAfter(const QByteArray& sql, QString* description = nullptr)
    {
        // CheckData runs outside `errorOf`, so only CheckAnswers' error number is returned.
        load(sql);
        hd->CheckData();
        return errorOf([&] { hd->CheckAnswers(); }, description);
    }
    // The same file as opening checks it.
    int32_t checkFileAfter(const QByteArray& sql, QString* description = nullptr)
    {
        load(sql);
        // CheckFile is the whole check, row and answers, in one call.
        return errorOf([&] { hd->CheckFile(); }, description);
    }

private:
    // Replaces the house file with a fresh copy of the base file, applies `sql` and reloads the
    // record.
    void load(const QByteArray& sql)
    {
        const QString base = m_dir.filePath(QStringLiteral("base.tvm"));
        // The base file is built from the template SQL only when missing, then reused by later
        // calls; location 7 with factor 0.9 matches a control-database row so the location check
        // passes.
        if (!QFile::exists(base)) {
            buildDatabase(base, QStringLiteral(TAVIMOOR_TEMPLATE_SQL));
            execute(base, "UPDATE [HouseData] SET Location = 7, LocationFactor = 0.9");
        }
        // The connection must close before the file under it is replaced.
        houseCn.Close();
        QFile::remove(housePath);
        QFile::copy(base, housePath);
        execute(housePath, sql);
        houseCn.Open(housePath);
        hd->InitializeData();
    }
};

// One column assignment for the house row.
struct Answer {
    const char* field;
    // Inserted into SQL as-is, so text answers carry their own quotes.
    QByteArray value;
};

QByteArray number(double v)
{
    // Nine significant digits are enough to write any float so that it reads back unchanged.
    return QByteArray::number(v, 'g', 9);
}

// The statement that stores the answer.
QByteArray setting(const Answer& a)
{
    // Builds, for example, "UPDATE [HouseData] SET NumBedrooms = 5" from {"NumBedrooms", "5"}.
    return "UPDATE [HouseData] SET " + QByteArray(a.field) + " = " + a.value;
}

// The smallest and largest answer each page gives, the codes of its options, and the values the
// template holds before a question is answered.
const Answer kAnswers[] = {
    {"LotCondition", "0"},
    {"LotCondition", "2"},
    {"DefaultGrade", "1"},
    {"DefaultGrade", "4"},
    {"NumBedrooms", number(estimate::kMinBedrooms)},
    {"NumBedrooms", number(estimate::kMaxBedrooms)},
    {"NumFullBath", number(estimate::kMinFullBaths)},
    {"NumHalfBath", number(estimate::kMaxHalfBaths)},
    {"MainFloorSqFt", number(estimate::kMinMainFloorSqFt)},
    {"MainFloorSqFt", number(estimate::kMaxTypedSize)},
    {"BonusRoomSqFt", "0"},
    {"BonusRoomSqFt", number(estimate::kMinBonusRoomSqFt)},
    {"BasementSqFt", "0"},
    {"BasementSqFt", number(estimate::kMinPartialBasementSqFt)},
    {"MainCeilingHeight", "9"},
    {"BasementCeilingHeight", "10"},
    {"NumCarGarage", "0"},
    {"NumCarGarage", number(estimate::kMaxGarageCars)},
    {"FoundationType", "4"},
    {"BrickConfiguration", "5"},
    {"PrimaryExterior", "'5'"},
    {"SecondaryExterior", "'0'"},
    {"RoofPitch", "4"},
    {"RoofPitch", "12"},
    {"HeatType", "2"},
    {"FixtureType", "2"},
    {"InterestRate", "0"},
    {"InterestRate", "700"},
    {"Location", "8"},
    {"LocationFactor", "1.25"},
    {"LocationFactor", "1"},
    {"FireplaceStyle", "2"},
    {"FireplaceFace", "0"},
    {"FireplaceFace", "2"},
    {"DrivewayTreatment", "2"},
    {"LotSize", number(estimate::kMaxLandscapedAcres)},
    {"LotSize", "0.25"},
    {"LotPrice", number(estimate::kMaxLotPrice)},
    {"HouseStyle", "4"},
    {"NumFloors", "3"},
    {"GardenTub", "-1"},
};

// Values no page gives.
const Answer kNotAnswers[] = {
    {"LotCondition", "3"},
    {"WaterType", "2"},
    {"SewerType", "-1"},
    {"DefaultGrade", "0"},
    {"DefaultGrade", "7"},
    {"NumBedrooms", number(estimate::kMinBedrooms - 1)},
    {"NumBedrooms", number(estimate::kMaxBedrooms + 1)},
    {"NumFullBath", "0"},
    {"NumHalfBath", "-1"},
    {"MainFloorSqFt", "-1800"},
    {"MainFloorSqFt", number(estimate::kMinMainFloorSqFt - 1)},
    {"MainFloorSqFt", number(estimate::kMaxTypedSize + 1)},
    {"SecondFloorSqFt", "-1"},
    {"ThirdFloorSqFt", "10000"},
    {"BonusRoomSqFt", number(estimate::kMinBonusRoomSqFt - 1)},
    {"BasementSqFt", "1"},
    {"FrontPorchSqFt", "-10"},
    {"RearPorchSqFt", "20000"},
    {"MainCeilingHeight", "7"},
    {"BasementCeilingHeight", "11"},
    {"NumCarGarage", number(estimate::kMaxGarageCars + 1)},
    {"FoundationType", "0"},
    {"FoundationType", "9"},
    {"BrickConfiguration", "6"},
    {"PrimaryExterior", "'6'"},
    {"PrimaryExterior", "''"},
    {"SecondaryExterior", "'vinyl'"},
    {"RoofPitch", "5"},
    {"RoofStyle", "2"},
    {"HeatType", "8"},
    {"FixtureType", "3"},
    {"InterestRate", "-0.125"},
    {"InterestRate", "99999"},
    {"Location", "9999"},
    {"LocationFactor", "-1"},
    {"LocationFactor", "0.89"},
    {"LocationFactor", "1.26"},
    {"FireplaceStyle", "3"},
    {"FireplaceFace", "3"},
    {"DistanceToStreet", "-1"},
    {"DrivewayTreatment", "3"},
    {"LotWidth", "10000"},
    {"LotSize", "5.5"},
    {"LotSize", "-0.5"},
    {"LotPrice", "-1"},
    {"LotPrice", number(estimate::kMaxLotPrice + 1.0)},
    {"HouseStyle", "0"},
    {"HouseStyle", "99"},
    {"NumFloors", "0"},
    {"NumFloors", "4"},
};

// The template passes as built, and so does each listed answer applied on its own to a fresh copy.
TEST_F(AnswersTest, EveryAnswerAPageGivesIsTaken)
{
    EXPECT_EQ(checkAfter({}), 0) << "the template";
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(std::string(a.field) + " = " + a.value.toStdString());
        QString description;
        // The description is printed only if a refusal happens.
        EXPECT_EQ(checkAfter(setting(a), &description), 0) << description.toStdString();
    }
}

// Each bad value is refused with ErrInvalidCall and the description names its column; location
// factors 0.89 and 1.26 fall just outside the control database's range of 0.9 to 1.25.
TEST_F(AnswersTest, AValueNoPageGivesIsRefusedNamingTheField)
{
    for (const Answer& a : kNotAnswers) {
        SCOPED_TRACE(std::string(a.field) + " = " + a.value.toStdString());
        QString description;
        EXPECT_EQ(checkAfter(setting(a), &description), vb::ErrInvalidCall);
        EXPECT_TRUE(description.contains(QLatin1String(a.field))) << description.toStdString();
    }
}

// Opening checks the row and every answer in one walk, and a field that does not read is told
// before an answer refused earlier in the walk.
TEST_F(AnswersTest, TheCheckAtOpenTellsAFieldThatDoesNotReadFirst)
{
    // One case of CheckFile: the statement, the expected error and a text the description must
    // contain.
    struct Case {
        const char* sql;
        int32_t error;
        // An empty string matches any description.
        const char* named; // the field the refusal names
    };
    // Read errors (Null, text, overflow, duplicate row) win over an earlier refused value; between
    // two refusals the one earlier in the walk is told, so LotCondition comes before HouseStyle
    // and Location before DrivewayTreatment.
    const Case cases[] = {
        {"UPDATE [HouseData] SET LotPrice = 1000", 0, ""},
        {"UPDATE [HouseData] SET LotCondition = 3, Kitchen = NULL", vb::ErrInvalidNull, "Kitchen"},
        {"UPDATE [HouseData] SET Location = 9999, LotPrice = 'cheap'", vb::ErrTypeMismatch, ""},
        {"UPDATE [HouseData] SET LotCondition = 3, NumFloors = 70000", vb::ErrOverflow, ""},
        {"UPDATE [HouseData] SET LotCondition = 3, HouseStyle = 99", vb::ErrInvalidCall, "LotCondition"},
        {"UPDATE [HouseData] SET Location = 9999, DrivewayTreatment = 3", vb::ErrInvalidCall, "Location"},
        {"INSERT INTO [HouseData] SELECT * FROM [HouseData]", vb::ErrNoCurrentRecord, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        QString description;
        EXPECT_EQ(checkFileAfter(c.sql, &description), c.error);
        EXPECT_TRUE(description.contains(QLatin1String(c.named))) << description.toStdString();
    }
}

// Without the control database the location is not looked up; the rest is checked all the same.
TEST_F(AnswersTest, WithoutTheControlDatabaseTheLocationIsNotLookedUp)
{
    // With the control connection closed, an unknown location and an out-of-range factor pass,
    // while HouseStyle 99 is still refused.
    controlCn.Close();
    EXPECT_EQ(checkAfter("UPDATE [HouseData] SET Location = 9999, LocationFactor = 3"), 0);
    EXPECT_EQ(checkAfter("UPDATE [HouseData] SET HouseStyle = 99"), vb::ErrInvalidCall);
}

} // namespace
