/*
 * Tests the foundation pages by form id: the basement question (16), the basement size (17), the
 * foundation choice (21), the basement and main ceiling heights (24, 23), and the Yes/No button
 * placement on forms 16 and 25. Each test seeds the global home record, shows a page through the
 * shared helpers, clicks or types, then checks the stored record, the current form, the focused
 * control and the logged message boxes. The expected values tie the options to stored foundation
 * types: on 17 option 0 stores 3 and option 1 stores 4, and on 21 option 0 stores 2 and option 1
 * stores 1.
 */
#include "tests/support/PageControls.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using namespace pagetest;

namespace
{

// The area entry shown on form 17 when option 1 of optBasement is checked.
QLineEdit* areaBox()
{
    return control<QLineEdit>(QStringLiteral("txtData1"));
}

TEST(BasementPage, StoresNothingAndOpensWithTheFocusOnTheStoredAnswer)
{
    g_HomeData->setMainFloorSqFt(1500);
    g_HomeData->setFoundationType(4);
    g_HomeData->setBasementSqFt(700);
    // With type 4 stored, the page focuses Yes, which keeps that answer.
    showPage(16);
    // A basement is stored: Yes keeps it.
    EXPECT_EQ(focused(), control(QStringLiteral("cmdYes")));
    EXPECT_TRUE(
        control<QLabel>(QStringLiteral("lbStatement"))
            ->text()
            .startsWith(QStringLiteral("You can not always put a basement in your house.  Some factors")));
    // Help leaves the stored type and area as they were.
    click(QStringLiteral("cmdHelp"));
    EXPECT_EQ(g_HomeData->FoundationType(), 4);
    EXPECT_EQ(g_HomeData->BasementSqFt(), 700);
    // No leads to the foundation choice (21); Yes leads to the basement size page (17).
    click(QStringLiteral("cmdNo"));
    EXPECT_EQ(currentFormId(), 21);
    showPage(16);
    click(QStringLiteral("cmdYes"));
    EXPECT_EQ(currentFormId(), 17);
}

// Yes on a basement already answered walks through its pages as they were answered: the size,
// the area and the ceiling height stay as stored.
TEST(BasementPage, YesOnAReviewedBasementKeepsItsAnswers)
{
    struct Case {
        int type, area, height;
        // shownOption is the optBasement option expected to be checked. keptArea is the area after
        // both pages: with type 3 and area 0, form 17 stores the main floor's 1500.
        int shownOption, keptArea;
    };
    const Case cases[] = {{4, 800, 9, 1, 800}, {4, 1500, 10, 1, 1500}, {3, 0, 8, 0, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", area " << c.area);
        g_HomeData->setMainFloorSqFt(1500);
        g_HomeData->setFoundationType(c.type);
        g_HomeData->setBasementSqFt(c.area);
        g_HomeData->setBasementCeilingHeight(c.height);
        showPage(16);
        click(QStringLiteral("cmdYes"));
        ASSERT_EQ(currentFormId(), 17);
        EXPECT_TRUE(option(QStringLiteral("optBasement"), c.shownOption)->isChecked());
        // The area box is compared only for type 4, the only type whose stored area it shows.
        if (c.type == 4) {
            EXPECT_EQ(areaBox()->text(), QString::number(c.area));
        }
        click(QStringLiteral("cmdContinue"));
        ASSERT_EQ(currentFormId(), 24) << boxLog();
        // The optHeight index is the height minus 8, so a height of 9 checks option 1.
        EXPECT_TRUE(option(QStringLiteral("optHeight"), (c.height - 8))->isChecked());
        click(QStringLiteral("cmdContinue"));
        // Continue on the basement ceiling page leads to the main ceiling page, and neither page
        // changes the stored answers.
        EXPECT_EQ(currentFormId(), 23);
        EXPECT_EQ(g_HomeData->FoundationType(), c.type);
        EXPECT_EQ(g_HomeData->BasementSqFt(), c.keptArea);
        EXPECT_EQ(g_HomeData->BasementCeilingHeight(), c.height);
    }
}

struct ButtonPlace {
    const char* name;
    // Positions are given in twips and converted to pixels below.
    int left, width; // twips
};

TEST(YesNoRows, BasementAndRoofStylePlaceTheirOwnButtons)
{
    struct Row {
        int formId;
        ButtonPlace places[3];
    };
    const Row rows[] = {
        {16, {{"cmdContinue", 3960, 1695}, {"cmdYes", 6000, 975}, {"cmdNo", 7200, 855}}},
        {25, {{"cmdContinue", 7200, 1695}, {"cmdYes", 4080, 1335}, {"cmdNo", 5640, 855}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.formId);
        showPage(row.formId);
        for (const ButtonPlace& p : row.places) {
            SCOPED_TRACE(p.name);
            // Each twip value is divided by 15 and rounded. For cmdYes on form 16 that gives left
            // 6000/15 = 400 and width 975/15 = 65. The top of 424 and the height of 24 are the
            // same for every button.
            EXPECT_EQ(control(QString::fromLatin1(p.name))->geometry(),
                      QRect(qRound(p.left / 15.0), 424, qRound(p.width / 15.0), 24));
        }
    }
}

TEST(BasementSizePage, PartialBasementReopensWithItsArea)
{
    g_HomeData->setMainFloorSqFt(1500);
    g_HomeData->setFoundationType(4);
    g_HomeData->setBasementSqFt(800);
    showPage(17);
    EXPECT_TRUE(option(QStringLiteral("optBasement"), 1)->isChecked());
    EXPECT_EQ(focused(), option(QStringLiteral("optBasement"), 1));
    EXPECT_TRUE(areaBox()->isVisible());
    EXPECT_TRUE(control(QStringLiteral("lbData1"))->isVisible());
    EXPECT_EQ(areaBox()->text(), QStringLiteral("800"));
    EXPECT_EQ(g_HomeData->FoundationType(), 4);
    EXPECT_EQ(g_HomeData->BasementSqFt(), 800);
}

TEST(BasementSizePage, AnyOtherFoundationOpensAsAFullBasementAndStoresIt)
{
    // Every stored type other than 4 opens with option 0 checked and stores type 3 with the area
    // equal to the main floor, here 1400. The hidden area box still holds "500".
    for (int stored : {3, 2, 1, 0}) {
        SCOPED_TRACE(stored);
        g_HomeData->setMainFloorSqFt(1400);
        g_HomeData->setFoundationType(stored);
        showPage(17);
        EXPECT_TRUE(option(QStringLiteral("optBasement"), 0)->isChecked());
        EXPECT_EQ(focused(), option(QStringLiteral("optBasement"), 0));
        EXPECT_FALSE(areaBox()->isVisible());
        EXPECT_EQ(areaBox()->text(), QStringLiteral("500"));
        EXPECT_EQ(g_HomeData->FoundationType(), 3);
        EXPECT_EQ(g_HomeData->BasementSqFt(), 1400);
    }
}

TEST(BasementSizePage, PartialAreaIsCheckedAgainstTheMinimumAndTheMainFloor)
{
    const char* tooSmall = "Partial basement square footage must be greater than 250 square feet.";
    const char* tooLarge =
        "Basement square footage cannot be greater than Main Floor square feet. (1500 sqft)";
    struct Case {
        const char* area;
        const char* message; // nullptr: the move happens
    };
    // The bounds are inclusive: 250 and 1500 pass, while 249 and 1501 are refused. An empty entry
    // and "0" get the too-small message.
    const Case cases[] = {
        {"249", tooSmall},  {"250", nullptr}, {"1500", nullptr},
        {"1501", tooLarge}, {"", tooSmall},   {"0", tooSmall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        g_HomeData->setMainFloorSqFt(1500);
        g_HomeData->setFoundationType(3);
        showPage(17);
        option(QStringLiteral("optBasement"), 1)->click();
        EXPECT_EQ(focused(), areaBox());
        // setText fills the box directly, without passing the typed characters through the box's
        // key filtering.
        areaBox()->setText(QString::fromLatin1(c.area));
        boxes().clear();
        click(QStringLiteral("cmdContinue"));
        if (!c.message) {
            EXPECT_TRUE(boxes().calls().empty()) << boxLog();
            EXPECT_EQ(currentFormId(), 24);
            EXPECT_EQ(g_HomeData->FoundationType(), 4);
            EXPECT_EQ(g_HomeData->BasementSqFt(), QString::fromLatin1(c.area).toInt());
            continue;
        }
        ASSERT_EQ(boxes().calls().size(), 1u) << boxLog();
        EXPECT_EQ(boxes().calls()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(boxes().calls()[0].buttons, 16);
        EXPECT_EQ(boxes().calls()[0].title, QStringLiteral("Validation Error"));
        EXPECT_EQ(currentFormId(), 17);
        // After a refusal the whole entry is selected and focused, so the next typing replaces it.
        EXPECT_EQ(areaBox()->selectedText(), areaBox()->text());
        EXPECT_EQ(focused(), areaBox());
    }
}

TEST(BasementSizePage, SwitchingToFullHidesTheAreaAndStoresTheMainFloorAtOnce)
{
    g_HomeData->setMainFloorSqFt(1500);
    g_HomeData->setFoundationType(4);
    g_HomeData->setBasementSqFt(800);
    showPage(17);
    areaBox()->setText(QStringLiteral("99"));
    // Choosing option 0 stores type 3 and the main floor area at once. The typed 99 stays in the
    // hidden box, and Back raises no message.
    option(QStringLiteral("optBasement"), 0)->click();
    EXPECT_FALSE(areaBox()->isVisible());
    EXPECT_FALSE(control(QStringLiteral("lbData1"))->isVisible());
    EXPECT_EQ(g_HomeData->FoundationType(), 3);
    EXPECT_EQ(g_HomeData->BasementSqFt(), 1500);
    EXPECT_EQ(areaBox()->text(), QStringLiteral("99"));
    boxes().clear();
    click(QStringLiteral("cmdBack"));
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    EXPECT_EQ(g_HomeData->BasementSqFt(), 1500);
}

// Choosing Partial again takes a typed area at once, but never one the page refuses: the record
// keeps only answers a house file may hold (the working copy kept at a logout is written from it
// without the page's checks).
TEST(BasementSizePage, ChoosingPartialAgainTakesATypedAreaOnlyWhereThePageTakesIt)
{
    struct Case {
        const char* typed;
        int stored;
    } cases[] = {{"99", 1500}, {"0", 1500}, {"249", 1500}, {"250", 250}, {"640", 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g_HomeData->setMainFloorSqFt(1500);
        g_HomeData->setFoundationType(4);
        g_HomeData->setBasementSqFt(800);
        showPage(17);
        areaBox()->clear();
        type(areaBox(), QString::fromLatin1(c.typed));
        // Option 0 first stores 1500; option 1 then stores the typed area only where Continue
        // would accept it.
        option(QStringLiteral("optBasement"), 0)->click();
        option(QStringLiteral("optBasement"), 1)->click();
        EXPECT_EQ(g_HomeData->FoundationType(), 4);
        EXPECT_EQ(g_HomeData->BasementSqFt(), c.stored);
        // The record must pass CheckAnswers without an exception whatever was typed.
        EXPECT_NO_THROW(g_HomeData->CheckAnswers());
        EXPECT_EQ(areaBox()->text(), QString::fromLatin1(c.typed));
    }
}

TEST(BasementSizePage, ChoosingPartialFocusesTheAreaWithTheWholeEntrySelected)
{
    for (int stored : {3, 4}) {
        SCOPED_TRACE(stored);
        g_HomeData->setMainFloorSqFt(1500);
        g_HomeData->setFoundationType(stored);
        g_HomeData->setBasementSqFt(stored == 4 ? 640 : 1500);
        showPage(17);
        // With type 4 stored, option 1 is already checked, so option 0 is clicked first to make
        // choosing option 1 a change.
        if (stored == 4) option(QStringLiteral("optBasement"), 0)->click();
        option(QStringLiteral("optBasement"), 1)->click();
        // Pending events are processed before the focus and selection are checked.
        processEvents();
        EXPECT_EQ(focused(), areaBox());
        // After a full basement the box shows "500", all of it selected; after a partial one it
        // shows the stored 640.
        EXPECT_EQ(areaBox()->selectedText(), stored == 4 ? QStringLiteral("640") : QStringLiteral("500"));
    }
}

TEST(BasementSizePage, AreaTakesDigitsOnly)
{
    g_HomeData->setFoundationType(3);
    showPage(17);
    option(QStringLiteral("optBasement"), 1)->click();
    QLineEdit* box = areaBox();
    box->clear();
    for (const QString& key :
         {QStringLiteral("6"), QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("-"),
          QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}) {
        // Each key arrives as text only, sent straight to the box. Of "6 x 0 - 0 1 2" the letter
        // and the minus are dropped and the fifth digit is refused, which leaves "6001".
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(box->text(), QStringLiteral("6001"));
}

TEST(FoundationPage, StoredTypeSelectsItsOptionAndOthersSelectNothing)
{
    struct Case {
        int stored;
        int selected; // -1: none
    };
    // Type 2 checks option 0 and type 1 checks option 1; types 3, 4 and 7 check neither.
    for (const Case c : {Case{2, 0}, Case{1, 1}, Case{3, -1}, Case{4, -1}, Case{7, -1}}) {
        SCOPED_TRACE(c.stored);
        g_HomeData->setFoundationType(c.stored);
        showPage(21);
        EXPECT_TRUE(control(QStringLiteral("fraFoundation"))->isVisible());
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(option(QStringLiteral("optFoundation"), i)->isChecked(), i == c.selected) << i;
        if (c.selected >= 0) {
            EXPECT_EQ(focused(), option(QStringLiteral("optFoundation"), c.selected));
        }
        boxes().clear();
        click(QStringLiteral("cmdContinue"));
        EXPECT_EQ(g_HomeData->FoundationType(), c.stored);
        // Nothing chosen is refused (the validation test below).
        EXPECT_EQ(boxes().calls().size(), c.selected >= 0 ? 0u : 1u) << boxLog();
        // Continue with a checked option leads to form 23; with none checked it stays on 21.
        EXPECT_EQ(currentFormId(), c.selected >= 0 ? 23 : 21);
    }
}

// No on the basement question: the interview goes on only once the user chose a slab or a crawl
// space, so a basement stored before is never left priced. Back answers nothing and is free.
TEST(FoundationPage, AfterNoBasementTheFoundationMustBeChosenToGoOn)
{
    g_HomeData->setMainFloorSqFt(1500);
    g_HomeData->setFoundationType(3);
    g_HomeData->setBasementSqFt(1500);
    g_HomeData->setFinishBasement(true);
    // A finished full basement is stored, yet No opens form 21 with nothing checked.
    showPage(16);
    click(QStringLiteral("cmdNo"));
    ASSERT_EQ(currentFormId(), 21);
    for (int i = 0; i < 2; ++i)
        ASSERT_FALSE(option(QStringLiteral("optFoundation"), i)->isChecked());

    // Both Continue and the navigation button are refused with the same message. The focus moves
    // to option 0, and the type and the finish flag stay as stored.
    for (const char* button : {"cmdContinue", "cmdNavigation"}) {
        SCOPED_TRACE(button);
        boxes().clear();
        click(QString::fromLatin1(button));
        ASSERT_EQ(boxes().calls().size(), 1u) << boxLog();
        EXPECT_EQ(boxes().calls()[0].prompt, QStringLiteral("You need to select a type of foundation."));
        EXPECT_EQ(boxes().calls()[0].buttons, 16);
        EXPECT_EQ(boxes().calls()[0].title, QStringLiteral("Validation Error"));
        EXPECT_EQ(currentFormId(), 21);
        EXPECT_EQ(focused(), option(QStringLiteral("optFoundation"), 0));
        EXPECT_EQ(g_HomeData->FoundationType(), 3);
        EXPECT_TRUE(g_HomeData->FinishBasement());
    }

    boxes().clear();
    // Back raises no message and returns to the basement question with the type unchanged.
    click(QStringLiteral("cmdBack"));
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    EXPECT_EQ(currentFormId(), 16);
    EXPECT_EQ(g_HomeData->FoundationType(), 3);

    click(QStringLiteral("cmdNo"));
    ASSERT_EQ(currentFormId(), 21);
    QRadioButton* slab = option(QStringLiteral("optFoundation"), 0);
    // A mouse click at the option's left end, halfway down, chooses slab as a user would. Continue
    // then finds the area cleared and the finish flag off.
    QTest::mouseClick(slab, Qt::LeftButton, Qt::NoModifier, QPoint(8, slab->height() / 2));
    click(QStringLiteral("cmdContinue"));
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    EXPECT_EQ(currentFormId(), 23);
    EXPECT_EQ(g_HomeData->FoundationType(), 2);
    EXPECT_EQ(g_HomeData->BasementSqFt(), 0);
    EXPECT_FALSE(g_HomeData->FinishBasement());
}

TEST(FoundationPage, CrawlSpaceClearsTheBasementThroughTheRecord)
{
    g_HomeData->setMainFloorSqFt(1500);
    g_HomeData->setFoundationType(3);
    g_HomeData->setBasementSqFt(1500);
    g_HomeData->setFinishBasement(true);
    showPage(21);
    // Option 1 stores type 1 at once and clears the basement area and the finish flag without
    // Continue.
    option(QStringLiteral("optFoundation"), 1)->click();
    EXPECT_EQ(g_HomeData->FoundationType(), 1);
    EXPECT_EQ(g_HomeData->BasementSqFt(), 0);
    EXPECT_FALSE(g_HomeData->FinishBasement());
    option(QStringLiteral("optFoundation"), 0)->click();
    EXPECT_EQ(g_HomeData->FoundationType(), 2);
}

// Both ceiling pages: a stored height selects and focuses its option; a click stores at once.
TEST(CeilingHeightPages, StoredHeightIsSelectedAndAClickStoresAtOnce)
{
    struct Page {
        int formId;
        void (clsHomeData::*set)(vb::Integer);
        // Member pointers to the setter and getter let one loop test both ceiling pages.
        vb::Integer (clsHomeData::*get)() const;
    };
    const Page pages[] = {{24, &clsHomeData::setBasementCeilingHeight, &clsHomeData::BasementCeilingHeight},
                          {23, &clsHomeData::setMainCeilingHeight, &clsHomeData::MainCeilingHeight}};
    // Option i of optHeight stands for heights[i].
    const int heights[] = {8, 9, 10};
    for (const Page& page : pages) {
        SCOPED_TRACE(page.formId);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(heights[i]);
            (g_HomeData.get()->*page.set)(heights[i]);
            showPage(page.formId);
            EXPECT_TRUE(option(QStringLiteral("optHeight"), i)->isChecked());
            EXPECT_EQ(focused(), option(QStringLiteral("optHeight"), i));
            // (i + 1) % 3 picks the next option and wraps from 2 to 0, so each click changes the
            // stored height.
            const int other = (i + 1) % 3;
            option(QStringLiteral("optHeight"), other)->click();
            EXPECT_EQ((g_HomeData.get()->*page.get)(), heights[other]);
        }
        // A height the page does not offer: nothing selected, nothing stored, no error.
        (g_HomeData.get()->*page.set)(7);
        boxes().clear();
        showPage(page.formId);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(option(QStringLiteral("optHeight"), i)->isVisible());
            EXPECT_FALSE(option(QStringLiteral("optHeight"), i)->isChecked());
        }
        // Continue with no option checked raises no message and leaves the 7 stored.
        click(QStringLiteral("cmdContinue"));
        EXPECT_TRUE(boxes().calls().empty()) << boxLog();
        EXPECT_EQ((g_HomeData.get()->*page.get)(), 7);
    }
}

} // namespace
