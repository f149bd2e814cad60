#include "tests/shell/engine/EngineFixture.h"

#include "runtime/ado/Recordset.h"
#include "runtime/forms/Forms.h"
#include "runtime/forms/Screen.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/basNavigation.h"
#include "shell/frmMain.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;
using namespace enginetest;

namespace
{

// Runs every page engine test against the extra rows 7 and 13.
class Navigation : public EngineTest
{
protected:
    void SetUp() override
    {
        // The extra rows are added after the data files are copied, and before start reads them.
        // The tests below show what they lead to: row 7's Continue Tag becomes "12" and its Help
        // "1007", and row 13's Continue Tag becomes "14".
        EngineTest::SetUp();
        // Rows for Form_IDs the plan does not use: one without a window, one without a class.
        exec(folder() + u"/HomeControl.cfg"_s,
             u"INSERT INTO [Form Definition] VALUES (7, 1000, 12, 0, 1007, 'Seven', 2, 0, 0);"
             "INSERT INTO [Form Definition] VALUES (13, 1010, 14, 0, 1013, 'Thirteen', 2, 0, 0);"_s);
    }

    // Goes to a page the way a button with that Tag does.
    void go(int formId)
    {
        // Same as EngineTest::go and hides it; the Tag is rewritten before the click, so the
        // click's LoadForm reads the new target.
        QWidget* b = button(g_CurrentForm, u"cmdContinue"_s);
        ASSERT_NE(b, nullptr);
        b->setProperty("Tag", QString::number(formId));
        click(u"cmdContinue"_s);
    }

    // Empty when no page is current.
    QString shown() const { return g_CurrentForm ? g_CurrentForm->objectName() : QString(); }
    QString tag(const char* name) const
    {
        return button(g_CurrentForm, QString::fromLatin1(name))->property("Tag").toString();
    }
    bool visible(const char* name) const
    {
        return !button(g_CurrentForm, QString::fromLatin1(name))->isHidden();
    }
};

TEST_F(Navigation, ContinueBackYesAndNoFollowThePagePlan)
{
    start();
    // Each step: the button to click, the Form_ID that must then be current, and the class of the
    // window shown.
    struct Step {
        const char* button;
        int formId;
        const char* window;
    };
    const Step steps[] = {
        {"cmdContinue", 10, "frm01Disclaimer"},     {"cmdContinue", 28, "frm01HouseLocation"},
        {"cmdContinue", 11, "frm01HouseType"},      {"cmdBack", 28, "frm01HouseLocation"},
        {"cmdContinue", 11, "frm01HouseType"},      {"cmdContinue", 22, "frm01Garage"},
        {"cmdContinue", 47, "frm01Porches"},        {"cmdContinue", 37, "frm01SquareFootage"},
        {"cmdContinue", 12, "frm01NumberBedrooms"}, {"cmdContinue", 14, "frm01NumberBathrooms"},
        {"cmdContinue", 15, "frm01OtherRooms"},     {"cmdContinue", 16, "frm01Basement"},
        {"cmdYes", 17, "frm01Basement02"},          {"cmdBack", 16, "frm01Basement"},
        {"cmdNo", 21, "frm01Foundation"},           {"cmdContinue", 23, "frm01MainFloorCeiling"},
    };
    // Runs every step in order, and each step must pass all its checks before the next one counts.
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + s.window);
        click(QString::fromLatin1(s.button));
        EXPECT_EQ(g_CurrentFormID, vb::Integer(s.formId));
        EXPECT_EQ(shown(), QString::fromLatin1(s.window));
        EXPECT_TRUE(g_CurrentForm->isVisible());
        // The page must have a parent widget, not stand alone as a top-level window.
        EXPECT_EQ(g_CurrentForm->parentWidget() != nullptr, true);
        // The last stack row is always the page on show.
        EXPECT_EQ(rows(0).last(), s.formId);
        // Only the page on show is loaded (page 1 never was left behind here).
        QStringList pages = forms::Forms::loadedClasses();
        // Page 1 stays loaded, hidden, and frmMain is the main window; everything else loaded must
        // be exactly the page on show.
        pages.removeAll(u"frm01Welcome"_s);
        pages.removeAll(u"frmMain"_s);
        EXPECT_EQ(pages, QStringList{QString::fromLatin1(s.window)});
    }
    // Page 17 is missing because Back popped it. Page 11 appears once because Back popped it and
    // Continue pushed it again.
    EXPECT_EQ(rows(0), QList<int>({1, 10, 28, 11, 22, 47, 37, 12, 14, 15, 16, 21, 23}));
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
}

TEST_F(Navigation, ButtonsComeFromTheRowOfThePage)
{
    struct Case {
        int yesForm;
        int noForm;
        bool continueShown, yesShown, noShown;
        const char* continueTag;
        const char* yesTag;
        const char* noTag;
    };
    // Yes_Form only shows Continue with that target; Yes and No both set show Yes and No with
    // their targets; neither set shows none of the three.
    const Case cases[] = {
        {12, 0, true, false, false, "12", "", ""},
        {12, 14, false, true, true, "", "12", "14"},
        {0, 0, false, false, false, "", "", ""},
    };
    start();
    go(10);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.yesForm << "/" << c.noForm);
        // Finds the row from the first record. Setting the fields and calling Update before go(11)
        // means the page is laid out from the changed row.
        g_rsFormDefinition->MoveFirst();
        g_rsFormDefinition->Find(u"Form_ID=11"_s);
        g_rsFormDefinition->setField(u"Yes_Form"_s, c.yesForm);
        g_rsFormDefinition->setField(u"No_Form"_s, c.noForm);
        g_rsFormDefinition->Update();
        go(11);
        EXPECT_EQ(visible("cmdContinue"), c.continueShown);
        EXPECT_EQ(visible("cmdYes"), c.yesShown);
        EXPECT_EQ(visible("cmdNo"), c.noShown);
        if (c.continueShown) {
            EXPECT_EQ(tag("cmdContinue"), QString::fromLatin1(c.continueTag));
        }
        if (c.yesShown) {
            EXPECT_EQ(tag("cmdYes"), QString::fromLatin1(c.yesTag));
        }
        if (c.noShown) {
            EXPECT_EQ(tag("cmdNo"), QString::fromLatin1(c.noTag));
        }
        EXPECT_TRUE(visible("cmdBack"));
        // Back always carries -1, the engine's marker for going back.
        EXPECT_EQ(tag("cmdBack"), u"-1"_s);
        EXPECT_TRUE(visible("cmdNavigation"));
        EXPECT_TRUE(visible("cmdHelp"));
        // Help takes its context from page 11's row, both as the button's Tag and as the page's
        // HelpContextID.
        EXPECT_EQ(tag("cmdHelp"), u"1011"_s);
        EXPECT_EQ(g_CurrentForm->property("HelpContextID").toInt(), 1011);
        // Returns to page 10 so the next case loads page 11 afresh.
        click(u"cmdBack"_s);
    }
    // Pages 10 and 28 leave Navigation as the page designed it.
    EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
    EXPECT_FALSE(visible("cmdNavigation"));
    EXPECT_TRUE(visible("cmdHelp"));
    EXPECT_EQ(tag("cmdHelp"), u"1010"_s);
}

TEST_F(Navigation, TagOfTheCurrentPageOrZeroChangesNothing)
{
    start();
    go(10);
    QPointer<QWidget> page = g_CurrentForm;
    // Kept so the test can check later that neither the current page nor the stack was touched.
    const int serial = serialOf(page);
    const QList<int> stack = rows(0);

    // A Tag equal to the current page does nothing: no box, and the normal pointer.
    go(10);
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);

    // Tag 0 raises the OK-only "No Tag Value" box and stays on the page.
    go(0);
    EXPECT_EQ(prompts(), QStringList{u"No Tag Value Defined for Button"_s});
    EXPECT_EQ(boxes->calls().back().buttons, forms::vbOKOnly);
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);

    ASSERT_TRUE(page);
    EXPECT_EQ(g_CurrentForm, page);
    EXPECT_EQ(serialOf(page), serial);
    EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
    EXPECT_EQ(rows(0), stack);
}

TEST_F(Navigation, PageWithoutWindowBringsThePreviousPageBackAfresh)
{
    start();
    go(10);
    go(28);
    const int before = serialOf(g_CurrentForm);

    // Row 7 has no window, so the previous page's class is loaded again as a new window (a new
    // serial) and is laid out from row 7.
    go(7);
    EXPECT_EQ(g_CurrentFormID, vb::Integer(7));
    EXPECT_EQ(rows(0), QList<int>({1, 10, 28, 7}));
    ASSERT_TRUE(g_CurrentForm);
    EXPECT_EQ(shown(), u"frm01HouseLocation"_s);
    EXPECT_NE(serialOf(g_CurrentForm), before);
    EXPECT_TRUE(g_CurrentForm->isVisible());
    EXPECT_EQ(tag("cmdContinue"), u"12"_s);
    EXPECT_EQ(tag("cmdHelp"), u"1007"_s);
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();

    // A row without a window class is refused with its message, then shown the same way.
    go(13);
    EXPECT_EQ(prompts(), QStringList{u"Form not defined in code"_s});
    EXPECT_EQ(boxes->calls().back().buttons, forms::vbCritical);
    EXPECT_EQ(g_CurrentFormID, vb::Integer(13));
    EXPECT_EQ(shown(), u"frm01HouseLocation"_s);
    EXPECT_EQ(tag("cmdContinue"), u"14"_s);

    // Each Back pops one row: from 13 to 7, then from 7 to 28, leaving 1, 10, 28.
    click(u"cmdBack"_s);
    EXPECT_EQ(g_CurrentFormID, vb::Integer(7));
    click(u"cmdBack"_s);
    EXPECT_EQ(g_CurrentFormID, vb::Integer(28));
    EXPECT_EQ(rows(0), QList<int>({1, 10, 28}));
}

TEST_F(Navigation, FormIdWithoutARowIsReportedAndLeavesThePage)
{
    start();
    go(10);
    QPointer<QWidget> page = g_CurrentForm;
    // Id 60 has no row, so one box is raised naming LoadForm and the failing step, and the page,
    // the id and the stack stay as before.
    go(60);
    ASSERT_EQ(boxes->calls().size(), 1u);
    EXPECT_TRUE(boxes->calls().front().prompt.contains(u"<basNavigation.LoadForm>"_s));
    EXPECT_TRUE(boxes->calls().front().prompt.contains(u"Line Info: Find Record for Load Form"_s));
    EXPECT_EQ(g_CurrentFormID, vb::Integer(10));
    EXPECT_EQ(g_CurrentForm, page);
    EXPECT_TRUE(page && page->isVisible());
    EXPECT_EQ(rows(0), QList<int>({1, 10}));
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
}

TEST_F(Navigation, BackToAFormIdWithoutARowKeepsTheStack)
{
    start();
    go(10);
    go(28);
    // Replaces the second stack row, 10, with 60, so Back from 28 aims at a page that has no row.
    g_rsFormStack->MoveFirst();
    g_rsFormStack->MoveNext();
    g_rsFormStack->setField(u"Form_ID"_s, 60);
    g_rsFormStack->Update();
    QPointer<QWidget> page = g_CurrentForm;

    // The failed Back is reported once and leaves the stack as it was, 60 included, and page 28
    // still on show.
    click(u"cmdBack"_s);
    EXPECT_EQ(boxes->calls().size(), 1u);
    EXPECT_EQ(rows(0), QList<int>({1, 60, 28}));
    EXPECT_EQ(g_CurrentFormID, vb::Integer(28));
    EXPECT_TRUE(page && page->isVisible());
}

// A house file whose page history names pages that do not exist opens with those rows dropped
// (and a row that then repeats the one before it): it resumes on the last page that exists, every
// Back reaches a page, nothing is reported, and the next save writes the history without them.
TEST_F(Navigation, HistoryRowsOfPagesThatDoNotExistAreDroppedAtOpen)
{
    struct Case {
        const char* what;
        QList<int> stored;
        QList<int> kept;
    };
    // Each case gives the stack stored in the file and the stack expected after opening. A row
    // equal to the one kept before it is dropped as well, so 1, 10, 999, 10 becomes 1, 10. An
    // empty result becomes 1.
    const Case cases[] = {
        {"a page that never was, in the middle", {1, 10, 999, 28}, {1, 10, 28}},
        {"a page that never was, last", {1, 10, 999}, {1, 10}},
        {"the back marker", {1, -1, 10}, {1, 10}},
        {"zero and a page of the plan without a window", {1, 0, 7, 10}, {1, 10}},
        {"the same page either side of one that never was", {1, 10, 999, 10}, {1, 10}},
        {"only pages that never were", {999, -1}, {1}},
        {"no page at all", {}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own scratch folder and program, so the fixture is torn down and set
        // up again inside the loop. Its own TearDown still runs once at the end of the test.
        TearDown();
        SetUp();
        const QString path = makeHouseFile(u"History.tvm"_s);
        exec(path, u"DELETE FROM [Form Stack]"_s);
        for (int id : c.stored)
            exec(path, u"INSERT INTO [Form Stack] (Form_ID) VALUES (%1)"_s.arg(id));
        start(path);
        ASSERT_EQ(g_HouseFilePath, path);
        EXPECT_EQ(rows(0), c.kept);
        EXPECT_EQ(g_CurrentFormID, vb::Integer(c.kept.last()));
        // With only page 1 kept there is nothing to go back from, so page 10 is visited first.
        if (c.kept.size() == 1) go(10);
        // Back all the way to the first page.
        for (int back = 0; back < 3 && g_CurrentFormID.value() != 1; ++back)
            click(u"cmdBack"_s);
        EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
        EXPECT_EQ(rows(0), QList<int>({1}));
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();

        // The file keeps only pages that exist once saved.
        FileSave();
        EXPECT_EQ(formIds(path, u"Form Stack"_s), QList<int>({1}));
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join(u'\n').toStdString();
    }
}

TEST_F(Navigation, BackToPageOneHidesButKeepsTheCallingPage)
{
    start();
    go(10);
    QPointer<QWidget> disclaimer = g_CurrentForm;
    // Back to page 1 only hides the Disclaimer, so the same window object is still loaded.
    click(u"cmdBack"_s);

    EXPECT_EQ(g_CurrentFormID, vb::Integer(1));
    EXPECT_EQ(shown(), u"frm01Welcome"_s);
    ASSERT_TRUE(disclaimer);
    EXPECT_TRUE(forms::Forms::isLoaded(u"frm01Disclaimer"_s));
    EXPECT_FALSE(disclaimer->isVisible());
    EXPECT_EQ(rows(0), QList<int>({1}));

    // Any other back move unloads the calling page: its next visit is a fresh window.
    go(10);
    go(28);
    QPointer<QWidget> location = g_CurrentForm;
    // This Back, from page 28, unloads the page; the QPointer is null once the deferred delete has
    // run inside click().
    click(u"cmdBack"_s);
    EXPECT_TRUE(location.isNull());
    EXPECT_FALSE(forms::Forms::isLoaded(u"frm01HouseLocation"_s));
}

TEST_F(Navigation, PageUnloadedFromItsOwnClickIsDeletedLater)
{
    start();
    go(10);
    QPointer<QWidget> page = g_CurrentForm;
    QWidget* b = button(page, u"cmdContinue"_s);
    bool aliveAfterMove = false;
    // Connected after the engine's own handler, so this lambda runs after LoadForm has moved on.
    // The button is clicked directly, without click(), so no deferred delete runs yet.
    QObject::connect(qobject_cast<QPushButton*>(b), &QPushButton::clicked,
                     [&] { aliveAfterMove = !page.isNull(); });
    qobject_cast<QPushButton*>(b)->click();
    // The page is still alive right after its own click has unloaded it; it is hidden and is
    // deleted only when processDeferred runs.
    EXPECT_TRUE(aliveAfterMove);
    EXPECT_FALSE(page->isVisible());
    processDeferred();
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(g_CurrentFormID, vb::Integer(28));
}

TEST_F(Navigation, EachPageIsVisitedOnce)
{
    start();
    for (int id : {10, 28, 11})
        go(id);
    click(u"cmdBack"_s);
    click(u"cmdBack"_s);
    go(28);
    go(11);
    go(22);
    // The visited list records each page once despite the repeat visits, and here it matches the
    // stack.
    EXPECT_EQ(rows(1), QList<int>({1, 10, 28, 11, 22}));
    EXPECT_EQ(rows(0), QList<int>({1, 10, 28, 11, 22}));
}

TEST_F(Navigation, BackWithAShortStackIsReportedAndKeepsTheStack)
{
    start();
    ASSERT_EQ(rows(0), QList<int>({1}));
    // The stack holds only page 1, so a Back has no row to pop.
    g_CurrentFormID = 10; // as if another page were shown over a one-row stack
    QWidget* b = button(g_CurrentForm, u"cmdContinue"_s);
    // A Tag of -1 turns Continue into a Back.
    b->setProperty("Tag", u"-1"_s);
    click(u"cmdContinue"_s);

    // The failed pop is reported first, naming LoadForm and PopForm. The "No Tag Value" box
    // follows, and the stack keeps its one row.
    ASSERT_EQ(boxes->calls().size(), 2u);
    EXPECT_TRUE(boxes->calls()[0].prompt.contains(u"<basNavigation.LoadForm>"_s));
    EXPECT_TRUE(boxes->calls()[0].prompt.contains(u"Line Info: PopForm"_s));
    EXPECT_EQ(boxes->calls()[1].prompt, u"No Tag Value Defined for Button"_s);
    EXPECT_EQ(rows(0), QList<int>({1}));
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
}

TEST_F(Navigation, ErrorAfterTheHourglassIsReportedAndTheMoveGoesOn)
{
    // A page that lacks its Navigation button: the error is reported, the rest still runs.
    forms::Forms::registerClass(u"frm01HouseType"_s, [] {
        auto* page = new QWidget();
        page->setObjectName(u"frm01HouseType"_s);
        for (const char* name : {"cmdBack", "cmdContinue", "cmdYes", "cmdNo", "cmdHelp"}) {
            auto* b = new QPushButton(page);
            b->setObjectName(QString::fromLatin1(name));
            b->hide();
        }
        return page;
    });
    start();
    go(10);
    go(28);
    go(11);
    ASSERT_FALSE(boxes->calls().empty());
    const QString last = boxes->calls().back().prompt;
    EXPECT_TRUE(last.contains(u"<basNavigation.LoadForm>"_s));
    EXPECT_TRUE(last.contains(u"Line Info: Set Form Button Properties"_s));
    // The error about the missing control is reported, yet Continue is still shown with row 11's
    // target and the pointer returns to normal.
    EXPECT_TRUE(last.contains(u"730 - Control 'cmdNavigation' not found"_s)) << last.toStdString();
    EXPECT_EQ(g_CurrentFormID, vb::Integer(11));
    EXPECT_TRUE(visible("cmdContinue"));
    EXPECT_EQ(tag("cmdContinue"), u"22"_s);
    EXPECT_TRUE(g_CurrentForm->isVisible());
    EXPECT_EQ(forms::Screen::mousePointer(), forms::vbDefault);
}

} // namespace
