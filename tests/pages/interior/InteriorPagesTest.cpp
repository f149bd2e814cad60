/*
 * These tests drive the interior question pages through the page harness. Each test sets answers
 * in the global home record, shows a page by form id, and then checks several things: which frames
 * and options are visible, where they stand, which control holds the focus, and what a click or
 * Continue writes back. Options are found by group name plus index, so "optGarage0" is index 0 of
 * the garage group. The record in g_HomeData is shared by all tests, so the garage test puts two
 * cars back at its end.
 */
#include "tests/support/PageHarness.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basNavigation.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QRadioButton>

using namespace pagetest;

namespace
{

// Builds the object name from the group and the index, e.g. ("optGrade", 2) looks up "optGrade2",
// and hands it to the harness lookup.
QRadioButton* option(const char* group, int index)
{
    return control<QRadioButton>(QString::fromLatin1(group) + QString::number(index));
}

// Checks options 0 to count-1 of the group and stops at the first checked one; with a count of 0
// it returns false.
bool anyChecked(const char* group, int count)
{
    for (int i = 0; i < count; ++i)
        if (option(group, i)->isChecked()) return true;
    return false;
}

// Turns the control's pixel y into twips by multiplying by 15, which is 1440 twips per inch over
// 96 pixels per inch; a frame at y 64 gives 960.
int twipsTop(const char* name)
{
    return control(QString::fromLatin1(name))->y() * 15;
}

// One expected layout of the finish-rooms page: the record's garage cars, foundation code and
// bonus-room flag in, then the frame tops in twips and the object name that must hold the focus
// out.
struct FinishLayout {
    const char* what;
    int cars, foundation;
    bool bonusRoom;
    int garageTop, basementTop, bonusTop; // twips; 0: hidden
    const char* focus;
};

TEST(FinishRoomsPage, QuestionsFollowGarageFoundationAndBonusRoomWithoutGaps)
{
    // Shown frames take the slots 960, 2160 and 3480 in order, so a hidden garage moves the
    // basement up to 960. With no question to ask, the focus falls to Continue.
    const FinishLayout layouts[] = {
        {"slab without bonus room", 2, 2, false, 960, 0, 0, "optGarage0"},
        {"crawl space with bonus room", 2, 1, true, 960, 0, 2160, "optGarage0"},
        {"slab with bonus room", 2, 2, true, 960, 0, 2160, "optGarage0"},
        {"full basement with bonus room", 2, 3, true, 960, 2160, 3480, "optGarage0"},
        {"partial basement without bonus room", 2, 4, false, 960, 2160, 0, "optGarage0"},
        {"no garage, full basement with bonus room", 0, 3, true, 0, 960, 2160, "optBasement0"},
        {"no garage, slab with bonus room", 0, 2, true, 0, 0, 960, "optBonusRoom0"},
        {"no garage, partial basement", 0, 4, false, 0, 960, 0, "optBasement0"},
        {"no garage, crawl space without bonus room", 0, 1, false, 0, 0, 0, "cmdContinue"},
    };
    // Every finish answer is set true in each row, so the layout depends only on cars, foundation
    // and bonus room.
    for (const FinishLayout& l : layouts) {
        SCOPED_TRACE(l.what);
        g_HomeData->setNumCarGarage(l.cars);
        g_HomeData->setFoundationType(l.foundation);
        g_HomeData->setrmBonusRoom(l.bonusRoom);
        g_HomeData->setFinishGarage(true);
        g_HomeData->setFinishBasement(true);
        g_HomeData->setFinishBonusRoom(true);
        showPage(40);
        const std::pair<const char*, int> frames[] = {
            {"fraGarage", l.garageTop}, {"fraBasement", l.basementTop}, {"fraBonusRoom", l.bonusTop}};
        for (const auto& [frame, top] : frames) {
            SCOPED_TRACE(frame);
            // A frame must be visible exactly when its expected top is non-zero; its position is
            // checked only when it is shown.
            EXPECT_EQ(control(QString::fromLatin1(frame))->isVisible(), top != 0);
            if (top != 0) {
                EXPECT_EQ(twipsTop(frame), top);
            }
        }
        // Index 0 stays checked even in rows where the garage frame is hidden, because
        // FinishGarage was stored true.
        EXPECT_TRUE(option("optGarage", 0)->isChecked());
        EXPECT_EQ(currentPage()->window()->focusWidget(), control(QString::fromLatin1(l.focus)));
    }
}

// Without a garage the garage question is not asked; its stored answer stays as it was.
TEST(FinishRoomsPage, GarageAnswerIsKeptWhileTheHouseHasNoGarage)
{
    // Both stored values are tried, so a kept false cannot pass as a reset to false.
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished);
        g_HomeData->setNumCarGarage(0);
        g_HomeData->setFoundationType(3);
        g_HomeData->setFinishGarage(finished);
        showPage(40);
        EXPECT_FALSE(control(QStringLiteral("fraGarage"))->isVisible());
        click(QStringLiteral("cmdContinue"));
        // Continue from form 40 moves to form 43 without asking the garage question.
        EXPECT_EQ(currentFormId(), 43);
        EXPECT_EQ(g_HomeData->FinishGarage(), finished);
    }
    // Puts back the two-car garage that the other tests sharing the record expect.
    g_HomeData->setNumCarGarage(2);
}

TEST(FinishRoomsPage, PageShownAgainForABasementPutsTheBonusQuestionBack)
{
    g_HomeData->setFoundationType(2);
    g_HomeData->setrmBonusRoom(true);
    QWidget* page = showPage(40);
    EXPECT_EQ(twipsTop("fraBonusRoom"), 2160);
    // A move to the welcome page leaves the page loaded; showing it again reuses it.
    LoadForm(page, 1);
    processEvents();
    g_HomeData->setFoundationType(3);
    // The change of foundation from 2 to 3 happens while the page is away. The reused page must
    // lay itself out again when shown, moving the bonus frame from 2160 to 3480.
    LoadForm(currentPage(), 40);
    processEvents();
    // Proves the same widget object came back rather than a new page, so the layout cannot come
    // only from construction.
    ASSERT_EQ(currentPage(), page);
    EXPECT_TRUE(control(QStringLiteral("fraBasement"))->isVisible());
    EXPECT_EQ(twipsTop("fraBonusRoom"), 3480);
}

TEST(FinishRoomsPage, HiddenQuestionsKeepTheirStoredAnswers)
{
    g_HomeData->setFoundationType(2);
    g_HomeData->setrmBonusRoom(true);
    g_HomeData->setFinishBasement(true); // answered before the foundation changed in a file
    g_HomeData->setFinishBonusRoom(true);
    g_HomeData->setFinishGarage(false);
    showPage(40);
    // Only the garage answer is given here. The basement frame is hidden on a slab, yet its stored
    // answer must survive Continue.
    option("optGarage", 0)->click();
    click(QStringLiteral("cmdContinue"));
    EXPECT_TRUE(g_HomeData->FinishGarage());
    EXPECT_TRUE(g_HomeData->FinishBasement());
    EXPECT_TRUE(g_HomeData->FinishBonusRoom());
}

TEST(KitchenPage, IslandAndBarAreStoredIndependently)
{
    g_HomeData->setKitchenIsland(false);
    g_HomeData->setKitchenBar(true);
    showPage(39);
    EXPECT_EQ(control(QStringLiteral("lbIntro"))->property("text").toString(),
              QStringLiteral("Many modern kitchens include an additional bar or island."));
    // Index 1 is the "no" option and index 0 the "yes" option, as the stored false island and true
    // bar show.
    EXPECT_TRUE(option("optIsland", 1)->isChecked());
    EXPECT_TRUE(option("optBar", 0)->isChecked());
    EXPECT_EQ(currentPage()->window()->focusWidget(), option("optIsland", 1));
    option("optIsland", 0)->click();
    // Each group writes only its own field: a click on the island leaves the bar's true in place,
    // and the reverse holds too.
    EXPECT_TRUE(g_HomeData->KitchenIsland());
    EXPECT_TRUE(g_HomeData->KitchenBar());
    option("optBar", 1)->click();
    EXPECT_TRUE(g_HomeData->KitchenIsland());
    EXPECT_FALSE(g_HomeData->KitchenBar());
}

TEST(GardenTubPage, StoredAnswerIsSelectedAndAClickStores)
{
    g_HomeData->setGardenTub(true);
    showPage(41);
    // A stored true checks index 0, and a click on index 1 stores false at once, before any move.
    EXPECT_TRUE(option("optTub", 0)->isChecked());
    option("optTub", 1)->click();
    EXPECT_FALSE(g_HomeData->GardenTub());
}

// Pages whose answer is the index of an option group.
struct CodeCase {
    int formId;
    const char* group;
    // Member pointers to the setter and getter let one table cover the fixture-grade page and the
    // driveway page.
    void (clsHomeData::*set)(vb::Integer);
    vb::Integer (clsHomeData::*get)() const;
    int code;
};

// Codes 0 to 2 check their own option. The codes -1, 3 and 7 check none of the three. Continue
// must raise no message box and give back exactly the stored code, in range or not.
TEST(CodeOptionPages, StoredCodeSelectsItsOptionAndACodeOutsideSelectsNothing)
{
    const CodeCase cases[] = {
        {38, "optGrade", &clsHomeData::setFixtureType, &clsHomeData::FixtureType, 0},
        {38, "optGrade", &clsHomeData::setFixtureType, &clsHomeData::FixtureType, 2},
        {38, "optGrade", &clsHomeData::setFixtureType, &clsHomeData::FixtureType, 3},
        {38, "optGrade", &clsHomeData::setFixtureType, &clsHomeData::FixtureType, -1},
        {2, "optDriveway", &clsHomeData::setDrivewayTreatment, &clsHomeData::DrivewayTreatment, 1},
        {2, "optDriveway", &clsHomeData::setDrivewayTreatment, &clsHomeData::DrivewayTreatment, 7},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.group);
        SCOPED_TRACE(c.code);
        (g_HomeData.get()->*c.set)(c.code);
        boxes().clear();
        showPage(c.formId);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(option(c.group, i)->isVisible());
            EXPECT_EQ(option(c.group, i)->isChecked(), i == c.code);
        }
        // The focus is checked only for a code that has an option; for codes out of range the test
        // sets no focus expectation.
        if (c.code >= 0 && c.code <= 2) {
            EXPECT_EQ(currentPage()->window()->focusWidget(), option(c.group, c.code));
        }
        click(QStringLiteral("cmdContinue"));
        EXPECT_TRUE(boxes().calls().empty()) << boxLog();
        EXPECT_EQ((g_HomeData.get()->*c.get)(), c.code);
    }
}

TEST(CodeOptionPages, AClickStoresTheIndex)
{
    // Code 9 is outside the group, so no option starts checked; the click must store index 1.
    g_HomeData->setFixtureType(9);
    showPage(38);
    EXPECT_FALSE(anyChecked("optGrade", 3));
    option("optGrade", 1)->click();
    EXPECT_EQ(g_HomeData->FixtureType(), 1);

    g_HomeData->setDrivewayTreatment(0);
    showPage(2);
    option("optDriveway", 2)->click();
    EXPECT_EQ(g_HomeData->DrivewayTreatment(), 2);
}

} // namespace
