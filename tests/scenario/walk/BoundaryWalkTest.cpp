/*
 * Walks the whole estimate interview twice, once with the smallest answer each page takes and once
 * with the largest, then saves the house, checks the saved file, starts a new house and opens the
 * file again. Extremes holds one answer per question. BoundaryWalk::walk steps through the pages
 * in a fixed order and answers each one from those values, leaving hidden controls alone. The test
 * then compares the stored estimate with the answers. It also expects the only questions asked to
 * be the two save questions, before New and before Open.
 */
#include "tests/scenario/walk/WalkFixture.h"

#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "shell/ShellInternal.h"
#include "shell/frmMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace walk;

namespace
{

// One answer for every question of the interview: the smallest or the largest each page takes.
struct Extremes {
    // Used both in the trace and as the saved file's name.
    const char* name;
    QString state, city;
    int style, garageCars, bedrooms, fullBaths, halfBaths;
    int porch, mainFloor, upperFloor, topFloor, bonusRoom; // bonusRoom 0: none
    // True ticks, and false clears, every one of the OtherRooms boxes.
    bool rooms;
    int basement, height, grade, roofStyle, pitch;
    QString primary, brick, secondary;
    // yesNo is the option index used for every yes/no group; the water and sewer pages take the
    // other index.
    int heat, faucets, yesNo;
    int fireplace; // -1 none, else the style's option
    int lotCondition, lotSize, distance, lotWidth, driveway, lotPrice;
    // Typed into the interest box as text; the test compares the stored rate with this text read
    // as a float.
    QString rate;
};

QString n(int value)
{
    return QString::number(value);
}

std::vector<Extremes> extremes()
{
    using namespace estimate;
    // In the largest house the top floor is kMaxTypedSize * 8 / 10, and the bonus room is one and
    // a half times the garage area at the most cars. The multiplication comes before the division,
    // so the integer result is truncated only once. In the smallest house, empty brick and
    // secondary texts make the walk skip those boxes, and fireplace -1 takes the No branch.
    return {
        {.name = "smallest",
         .state = u"Mississippi"_s, // the smallest factor
         .city = u"Tupelo"_s,
         .style = 0,
         .garageCars = 0,
         .bedrooms = kMinBedrooms,
         .fullBaths = kMinFullBaths,
         .halfBaths = 0,
         .porch = 0,
         .mainFloor = kMinMainFloorSqFt,
         .upperFloor = 0,
         .topFloor = 0,
         .bonusRoom = 0,
         .rooms = false,
         .basement = kMinPartialBasementSqFt,
         .height = 0,
         .grade = 0,
         .roofStyle = 0,
         .pitch = 0,
         .primary = u"Vinyl"_s,
         .brick = {},
         .secondary = {},
         .heat = 0,
         .faucets = 0,
         .yesNo = 1,
         .fireplace = -1,
         .lotCondition = 0,
         .lotSize = 0,
         .distance = 0,
         .lotWidth = 0,
         .driveway = 0,
         .lotPrice = 0,
         .rate = u"0"_s},
        // The floors above as large as the main floor, garage and porches allow them; the bonus
        // room as large as the garage allows it; a rate far above the usual ones.
        {.name = "largest",
         .state = u"California"_s, // the largest factor
         .city = u"San Francisco"_s,
         .style = 3,
         .garageCars = kMaxGarageCars,
         .bedrooms = kMaxBedrooms,
         .fullBaths = kMaxFullBaths,
         .halfBaths = kMaxHalfBaths,
         .porch = kMaxTypedSize,
         .mainFloor = kMaxTypedSize,
         .upperFloor = kMaxTypedSize,
         .topFloor = kMaxTypedSize * 8 / 10,
         .bonusRoom = kMaxGarageCars * kGarageSqFtPerCar.value() * 3 / 2,
         .rooms = true,
         .basement = kMaxTypedSize,
         .height = 2,
         .grade = 3,
         .roofStyle = 1,
         .pitch = 3,
         .primary = u"Brick"_s,
         .brick = u"Partial Brick"_s,
         .secondary = u"Aluminum"_s,
         .heat = 2,
         .faucets = 2,
         .yesNo = 0,
         .fireplace = 1,
         .lotCondition = 2,
         .lotSize = kMaxLandscapedAcres,
         .distance = kMaxTypedSize,
         .lotWidth = kMaxTypedSize,
         .driveway = 2,
         .lotPrice = kMaxLotPrice,
         .rate = u"700"_s},
    };
}

// The sixteen room boxes of the rooms page, all set the same way by walk.
const char* const OtherRooms[] = {"chkPantry",     "chkNook",      "chkDiningRoom",    "chkFamilyRoom",
                                  "chkLivingRoom", "chkGreatRoom", "chkGatheringRoom", "chkFoyer",
                                  "chkGameroom",   "chkOffice",    "chkStudy",         "chkDen",
                                  "chkSunroom",    "chkLoft",      "chkUtilityRoom",   "chkSittingRoom"};

class BoundaryWalk : public WalkTest
{
protected:
    // A yes/no group answered where the page shows it.
    void yesNoWhereShown(const QString& group, int index)
    {
        // A group's first button, named by the group plus '0', stands for the whole group, so a
        // group the page hides keeps its stored answer.
        if (control<QRadioButton>(group + u'0')->isVisible()) option(group, index);
    }

    void walk(const Extremes& e)
    {
        on(1);
        next(10);
        next(28);
        choose(u"cmbState"_s, e.state);
        choose(u"cmbCity"_s, e.city);
        next(11);
        option(u"optStyle"_s, e.style);
        next(22);
        choose(u"cmbGarageBays"_s, n(e.garageCars));
        yesNoWhereShown(u"optOpeners"_s, e.yesNo);
        next(47);
        type(u"txtData1"_s, n(e.porch));
        type(u"txtData2"_s, n(e.porch));
        next(37);
        type(u"txtData1"_s, n(e.mainFloor));
        // The upper floor boxes are typed only where the chosen style shows them.
        if (shown(u"txtData2"_s)) type(u"txtData2"_s, n(e.upperFloor));
        if (shown(u"txtData3"_s)) type(u"txtData3"_s, n(e.topFloor));
        // Index 0 says there is a bonus room, and only then is its size typed.
        option(u"optBonus"_s, e.bonusRoom > 0 ? 0 : 1);
        if (e.bonusRoom > 0) type(u"txtData4"_s, n(e.bonusRoom));
        next(12);
        choose(u"cmbBedrooms"_s, n(e.bedrooms));
        next(14);
        choose(u"cmbFullBath"_s, n(e.fullBaths));
        choose(u"cmbHalfBath"_s, n(e.halfBaths));
        next(15);
        for (const char* room : OtherRooms)
            tick(QString::fromLatin1(room), e.rooms);
        next(16);
        yes(17);
        // The basement option is always index 1, so both houses type a basement size: the smallest
        // uses the least partial basement.
        option(u"optBasement"_s, 1);
        type(u"txtData1"_s, n(e.basement));
        next(24);
        option(u"optHeight"_s, e.height);
        next(23);
        option(u"optHeight"_s, e.height);
        next(20);
        option(u"optGrade"_s, e.grade);
        next(25);
        option(u"optRoof"_s, e.roofStyle);
        next(26);
        option(u"optRoof"_s, e.pitch);
        next(42);
        choose(u"cmbPrimary"_s, e.primary);
        if (!e.brick.isEmpty()) choose(u"cmbBrick"_s, e.brick);
        if (!e.secondary.isEmpty()) choose(u"cmbSecondary"_s, e.secondary);
        next(27);
        option(u"optHVAC"_s, e.heat);
        yesNoWhereShown(u"optAC"_s, e.yesNo);
        next(38);
        option(u"optGrade"_s, e.faucets);
        next(41);
        option(u"optTub"_s, e.yesNo);
        next(39);
        option(u"optIsland"_s, e.yesNo);
        option(u"optBar"_s, e.yesNo);
        next(40);
        for (const QString& group : {u"optGarage"_s, u"optBasement"_s, u"optBonusRoom"_s})
            yesNoWhereShown(group, e.yesNo);
        next(43);
        // With no fireplace the No answer goes straight on; otherwise two style pages come first,
        // and the second always takes option 1.
        if (e.fireplace < 0) {
            no(29);
        } else {
            yes(44);
            option(u"optStyle"_s, e.fireplace);
            yesNoWhereShown(u"optChase"_s, e.yesNo);
            next(45);
            option(u"optStyle"_s, 1);
            next(29);
        }
        option(u"optGrade"_s, e.lotCondition);
        next(31);
        type(u"txtData1"_s, n(e.lotSize));
        next(32);
        type(u"txtData1"_s, n(e.distance));
        next(33);
        option(u"optSidewalk"_s, e.yesNo);
        if (shown(u"txtData1"_s)) type(u"txtData1"_s, n(e.lotWidth));
        yesNoWhereShown(u"optCorner"_s, e.yesNo);
        next(2);
        option(u"optDriveway"_s, e.driveway);
        next(34);
        // The inverted index keeps these two pages opposite to the other yes/no answers.
        option(u"optWater"_s, e.yesNo == 0 ? 1 : 0);
        next(35);
        option(u"optSewer"_s, e.yesNo == 0 ? 1 : 0);
        next(46);
        type(u"txtData1"_s, n(e.lotPrice));
        next(36);
        next(3);
        next(4);
        QComboBox* rate = control<QComboBox>(u"cmbInterest"_s);
        // The main window is activated and events settle so that the typed keys reach the rate
        // box.
        g_frmMain->activateWindow();
        settle();
        rate->lineEdit()->selectAll();
        QTest::keyClicks(rate->lineEdit(), e.rate);
        // Enter takes the typed rate, and the page stays where it is.
        QTest::keyClick(rate->lineEdit(), Qt::Key_Return);
        settle();
        on(4);
    }
};

// A house answered with the smallest or the largest answer of every page, saved, opens again:
// nothing the program saves is refused by the check of a file.
TEST_F(BoundaryWalk, AHouseOfTheExtremesOfEveryPageSavesAndOpensAgain)
{
    // Each extreme runs in a fresh program that is stopped at the end of the pass, so the two
    // houses share nothing.
    for (const Extremes& e : extremes()) {
        SCOPED_TRACE(e.name);
        boxes->clear();
        startProgram();
        walk(e);
        // The rate is stored as typed, so "700" stays 700 and "0" stays 0.
        EXPECT_EQ(home().InterestRate(), e.rate.toFloat());
        EXPECT_EQ(home().MainFloorSqFt().value(), e.mainFloor);
        EXPECT_EQ(home().LotPrice(), float(e.lotPrice));
        EXPECT_EQ(home().LotSize(), float(e.lotSize));
        EXPECT_EQ(home().BasementSqFt().value(), e.basement);
        EXPECT_EQ(home().BonusRoomSqFt().value(), e.bonusRoom);
        EXPECT_EQ(home().ThirdFloorSqFt().value(), e.topFloor);
        EXPECT_EQ(home().NumCarGarage().value(), e.garageCars);
        EXPECT_EQ(home().DistanceToStreet().value(), e.distance);
        EXPECT_EQ(home().NumHalfBath().value(), e.halfBaths);
        // No prompt at all means no page refused an extreme answer.
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();

        const QString path = folder() + u"/"_s + QLatin1String(e.name) + u".tvm"_s;
        dialogs->choose(path);
        menu(u"mnuFileSaveAs"_s);
        EXPECT_EQ(g_HouseFilePath, path);
        // The file check finds no problem in what the program itself just saved.
        EXPECT_EQ(shell_internal::CheckHouseFile(path).problem, shell_internal::FileProblem::None);

        // No is answered to the save question before New and again before Open, which accounts for
        // the two questions expected below.
        boxes->answer(forms::vbNo);
        menu(u"mnuFileNew"_s);
        boxes->answer(forms::vbNo);
        dialogs->choose(path);
        menu(u"mnuFileOpen"_s);
        EXPECT_EQ(g_HouseFilePath, path);
        // The reopened file resumes on the payment page it was saved on.
        on(4);
        EXPECT_EQ(home().MainFloorSqFt().value(), e.mainFloor);
        const QString question = u"Do you want to save this file?"_s;
        EXPECT_EQ(prompts(), QStringList({question, question}));
        stopProgram();
    }
}

} // namespace
