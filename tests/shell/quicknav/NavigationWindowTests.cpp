/*
 * Exercises the quick navigation window through the QuickNavTest fixture, whose helpers set the
 * page plan and the visited pages, open the window, find a section's button and click it. Tests
 * cover which plan rows are listed and in what order, the rows' layout and scrolling, and their
 * colours, fonts and tick pictures by level and visit. They also cover the current-page marker,
 * jumping to a page and the ways the window closes. Expected rows are read from the control
 * database with sqlite, pictures are compared pixel by pixel against the window's image list, and
 * message boxes are scripted so their prompts can be checked. Several tests read or set the
 * globals g_CurrentFormID, g_CurrentForm and g_CurrentStep.
 */
#include "tests/shell/quicknav/QuickNavFixture.h"

#include "controls/EntryPoints.h"
#include "controls/Lustrel.h"
#include "runtime/com/ComponentRegistry.h"
#include "runtime/com/OleColor.h"
#include "runtime/forms/Forms.h"
#include "shell/ScrllngFrm.h"
#include "shell/basGlobalVariables.h"
#include "shell/basHouseFiles.h"
#include "shell/frmMain.h"
#include "shell/frmNavigation.h"
#include "tests/support/FocusRing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include <sqlite3.h>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace quicknav
{

namespace
{

// (Form_ID, Section Name) of the control database's rows listed in quick navigation.
QList<std::pair<QString, QString>> listedInControlDatabase(const QString& path)
{
    // The database is opened read-only, and rows keep its Sequence order. If the statement can't
    // be prepared, st stays null, the loop never steps and an empty list comes back;
    // sqlite3_finalize accepts a null statement.
    QList<std::pair<QString, QString>> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT Form_ID, [Section Name] FROM [Form Definition] "
                       "WHERE Visible <> 0 AND QuickNav <> 0 ORDER BY Sequence",
                       -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
        rows.append({QString::number(sqlite3_column_int(st, 0)),
                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))});
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Compared as images, pixel for pixel. In these tests index 1 is the picture of an unvisited
// section and 2 that of a visited one.
bool samePicture(const frmNavigation* nav, const QVariant& picture, int imageIndex)
{
    return picture.value<QPixmap>().toImage() == nav->ImageList1(imageIndex).toImage();
}

// Prompts of every scripted message box shown so far, in call order; an empty list means none
// appeared.
QStringList prompts(const forms::ScriptedMessageBoxes& boxes)
{
    QStringList list;
    for (const auto& call : boxes.calls())
        list << call.prompt;
    return list;
}

} // namespace

TEST_F(QuickNavTest, ListsTheVisibleQuickNavSectionsOfThePlanInSequence)
{
    const auto expected = listedInControlDatabase(folder() + u"/HomeControl.cfg"_s);
    // At least two rows, so the spacing checks below compare something.
    ASSERT_GT(expected.size(), 1);
    frmNavigation* nav = openNavigation();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->windowTitle(), u"Quick Navigation"_s);
    EXPECT_EQ(listed(nav), expected);
    EXPECT_TRUE(prompts(*boxes).isEmpty()) << prompts(*boxes).join(u" | "_s).toStdString();
    EXPECT_EQ(g_CurrentStep, u"Load Quick Navigation"_s);

    // One row apart, none overlapping, all inside the list surface, which grew by a row each.
    const QList<QWidget*>& buttons = nav->cmdSection();
    ASSERT_EQ(buttons.size(), expected.size());
    // Each button starts below the previous one's bottom, about 24 pixels after its top, at the
    // same x.
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        EXPECT_GE(buttons[i]->y(), buttons[i - 1]->y() + buttons[i - 1]->height());
        EXPECT_NEAR(buttons[i]->y() - buttons[i - 1]->y(), 24, 1);
        EXPECT_EQ(buttons[i]->x(), buttons[0]->x());
    }
    // The list surface is 40 pixels for the first row plus 24 for each further one: five buttons
    // give 40 + 96 = 136.
    EXPECT_EQ(nav->Picture1()->height(), 40 + 24 * (buttons.size() - 1));
    EXPECT_LE(buttons.last()->geometry().bottom(), nav->Picture1()->height());
}

TEST_F(QuickNavTest, ALongListScrollsToItsLastSection)
{
    frmNavigation* nav = openNavigation();
    ScrllngFrm* frame = nav->ScrllngFrm1();
    // The list surface lives inside the scrolling frame's view, which is what scrolls.
    ASSERT_EQ(nav->Picture1()->parentWidget(), frame->view());
    // The window's design size holds fewer rows than the page plan lists.
    ASSERT_GT(nav->Picture1()->height(), frame->view()->height());
    ASSERT_TRUE(frame->vScroll()->isVisible());
    EXPECT_FALSE(frame->hScroll()->isVisible());
    // The bar counts 15 per pixel of overflow: a surface 100 pixels taller than the view gives a
    // maximum of 1500.
    EXPECT_EQ(frame->vScroll()->maximum(), (nav->Picture1()->height() - frame->view()->height()) * 15);

    // At the bar's end the last button, moved into view coordinates, lies wholly inside the view.
    frame->vScroll()->setValue(frame->vScroll()->maximum());
    const QRect last = nav->cmdSection().last()->geometry().translated(nav->Picture1()->pos());
    EXPECT_TRUE(frame->view()->rect().contains(last)) << last.y() << " in " << frame->view()->height();

    // A window tall enough for every row needs no bar.
    nav->resize(nav->width(), (nav->Picture1()->height() * 15 + 1600 + 300) / 15);
    EXPECT_FALSE(frame->vScroll()->isVisible());
    EXPECT_EQ(nav->Picture1()->y(), 0);
}

TEST_F(QuickNavTest, SectionsAreStyledByLevelAndVisits)
{
    // Each row gives a form ID, a caption, a level and two flags; clearing either flag, as in rows
    // 20 and 21, keeps a row out of the list.
    usePlan({
        {11, u"Level one visited"_s, 1, true, true},
        {12, u"Level one new"_s, 1, true, true},
        {14, u"Level two visited"_s, 2, true, true},
        {15, u"Level two new"_s, 2, true, true},
        {16, u"Level three visited"_s, 3, true, true},
        {17, u"Level three new"_s, 3, true, true},
        {20, u"Hidden from navigation"_s, 1, true, false},
        {21, u"Not visible"_s, 1, false, true},
        {22, u"Level four new"_s, 4, true, true},
    });
    // Only 11, 14 and 16 count as visited.
    useVisited({11, 14, 16});

    struct Expected {
        int formId;
        uint foreColor;
        int fontSize;
        bool bold;
        int pictureSpacing;
        int picture;
    };
    // Level one keeps 0x800000, 12-point bold text even when not visited. Deeper levels use
    // 8-point regular text, in 0xC00000 when visited and FadedColor when not. Picture spacing is
    // 10 for level one, 50 for level two, and 75 for level three and the level-four row alike.
    // Picture 2 marks visited rows, 1 the rest.
    const Expected cases[] = {
        {11, 0x800000u, 12, true, 10, 2},
        {12, 0x800000u, 12, true, 10, 1},
        {14, 0xC00000u, 8, false, 50, 2},
        {15, frmNavigation::FadedColor, 8, false, 50, 1},
        {16, 0xC00000u, 8, false, 75, 2},
        {17, frmNavigation::FadedColor, 8, false, 75, 1},
        {22, frmNavigation::FadedColor, 8, false, 75, 1},
    };
    frmNavigation* nav = openNavigation();
    // Seven rows: the nine planned less the two excluded.
    EXPECT_EQ(listed(nav).size(), std::size(cases));
    EXPECT_EQ(sectionFor(nav, 20), nullptr);
    EXPECT_EQ(sectionFor(nav, 21), nullptr);
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.formId);
        QWidget* b = sectionFor(nav, c.formId);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->property("ForeColor").toUInt(), c.foreColor);
        EXPECT_EQ(b->font().pointSize(), c.fontSize);
        EXPECT_EQ(b->font().bold(), c.bold);
        EXPECT_EQ(b->property("PictureSpacing").toInt(), c.pictureSpacing);
        EXPECT_TRUE(samePicture(nav, b->property("Picture"), c.picture));
    }
    EXPECT_TRUE(prompts(*boxes).isEmpty()) << prompts(*boxes).join(u" | "_s).toStdString();
}

namespace
{

using testsupport::contrast;

QRgb rgbOf(uint oleColor)
{
    // The translated colour holds red in its low byte, then green, then blue, and is repacked as a
    // QRgb.
    const com::ColorRef c = com::translateColor(oleColor);
    return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
// The colour of the caption drawn on a surface: the one farthest from its ground.
QRgb inkOf(const QImage& surface, QRgb ground)
{
    // Starting from the ground, a surface with nothing drawn gives back the ground colour.
    QRgb ink = ground;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (contrast(surface.pixel(x, y), ground) > contrast(ink, ground)) ink = surface.pixel(x, y);
    return ink;
}

} // namespace

TEST_F(QuickNavTest, FaintCaptionsStayLegibleAndTheEntryUnderThePointerReadable)
{
    // The real buttons for this test, the stand-in again afterwards.
    ASSERT_EQ(DllRegisterServer(&com::ComponentRegistry::instance()), 0);
    // Its destructor calls registerStandInButton even when an assertion ends the test early.
    struct Restore {
        ~Restore() { registerStandInButton(); }
    } restore;
    useVisited({14});
    frmNavigation* nav = openNavigation();
    // The list's background colour is the ground every caption is measured against.
    const QRgb white = nav->Picture1()->palette().color(QPalette::Window).rgb();
    auto* faint = qobject_cast<ombLustrel::Lustrel*>(sectionFor(nav, 15));
    auto* strong = qobject_cast<ombLustrel::Lustrel*>(sectionFor(nav, 14));
    ASSERT_NE(faint, nullptr);
    ASSERT_NE(strong, nullptr);
    EXPECT_EQ(faint->ForeColor(), frmNavigation::FadedColor);

    // Faint: at least 3:1 on the list, and fainter than a visited entry of its level.
    const QRgb faintInk = inkOf(faint->surface(), white);
    EXPECT_GE(contrast(rgbOf(faint->ForeColor()), white), 3.0);
    EXPECT_GE(contrast(faintInk, white), 3.0);
    EXPECT_LT(contrast(faintInk, white), contrast(inkOf(strong->surface(), white), white));

    // Under the pointer the entry shows its hover colours, and its caption reads well on them.
    for (ombLustrel::Lustrel* b : {faint, strong}) {
        // A move to (20, 10) inside the button, with no mouse button pressed, puts it in its hot
        // state.
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), b->mapToGlobal(QPointF(20, 10)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b, &move);
        ASSERT_EQ(b->state(), ombLustrel::Lustrel::StateHot);
        // The ground is sampled three pixels in from the right edge at mid-height, away from the
        // caption.
        const QRgb ground = b->surface().pixel(b->width() - 3, b->height() / 2);
        EXPECT_EQ(ground, rgbOf(b->HighlightColor()));
        // Both the shadow colour and the drawn caption must reach 4.5:1 against the hover ground.
        EXPECT_GE(contrast(rgbOf(b->ShadowColor()), ground), 4.5);
        EXPECT_GE(contrast(inkOf(b->surface(), ground), ground), 4.5);
    }
}

TEST_F(QuickNavTest, PlansWithNothingToList)
{
    struct Case {
        const char* name;
        QList<PlanRow> rows;
        QStringList boxes;
    };
    // A plan whose rows are all excluded opens an empty window quietly; an empty plan also shows
    // one message box, with buttons 0.
    const Case cases[] = {
        {"no listed row", {{11, u"Hidden"_s, 1, true, false}, {12, u"Invisible"_s, 2, false, true}}, {}},
        {"no row at all", {}, {u"Error Loading Navigation"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        usePlan(c.rows);
        // Earlier cases' boxes are cleared, so each case's prompts stand alone.
        boxes->clear();
        frmNavigation* nav = openNavigation();
        ASSERT_NE(nav, nullptr);
        EXPECT_TRUE(nav->isVisible());
        EXPECT_TRUE(listed(nav).isEmpty());
        EXPECT_EQ(prompts(*boxes), c.boxes);
        if (!c.boxes.isEmpty()) {
            EXPECT_EQ(boxes->calls().front().buttons, 0);
        }
        // Continue unloads the window in both cases.
        click(nav->cmdContinue());
        EXPECT_FALSE(navigationLoaded());
    }
}

TEST_F(QuickNavTest, NothingVisitedYetTicksNothingAndReportsNothing)
{
    useVisited({});
    frmNavigation* nav = openNavigation();
    ASSERT_FALSE(nav->cmdSection().isEmpty());
    // With nothing visited every section shows picture 1; the Tag is printed to name a failing
    // button.
    for (QWidget* b : nav->cmdSection())
        EXPECT_TRUE(samePicture(nav, b->property("Picture"), 1))
            << b->property("Tag").toString().toStdString();
    EXPECT_TRUE(prompts(*boxes).isEmpty()) << prompts(*boxes).join(u" | "_s).toStdString();
}

TEST_F(QuickNavTest, MarkerSitsBesideTheCurrentPage)
{
    // Form 13 is in the plan but not listed, so being current there marks no button.
    usePlan({{11, u"Style"_s, 1, true, true},
             {12, u"Bedrooms"_s, 2, true, true},
             {13, u"Unlisted"_s, 2, true, false}});
    struct Case {
        int current;
        int markedFormId; // 0: no listed section is current
    };
    for (const Case c : {Case{12, 12}, Case{11, 11}, Case{13, 0}}) {
        SCOPED_TRACE(c.current);
        g_CurrentFormID = c.current;
        frmNavigation* nav = openNavigation();
        // The marker lines up with the current section's button. When the current page is not
        // listed, it stays at its design top, MarkerDesignTop at 15 per pixel.
        if (c.markedFormId)
            EXPECT_EQ(nav->imgCurrent()->y(), sectionFor(nav, c.markedFormId)->y());
        else
            EXPECT_EQ(nav->imgCurrent()->y(), frmNavigation::MarkerDesignTop / 15);
        // Unloading and running deferred work lets the next case open a fresh window built for its
        // current page.
        forms::Forms::unload(nav);
        processDeferred();
    }
}

TEST_F(QuickNavTest, ChoosingASectionJumpsThroughLoadFormAndCloses)
{
    // The run starts on form 1, so choosing 11 is a jump to another page.
    ASSERT_EQ(g_CurrentFormID.value(), 1);
    frmNavigation* nav = openNavigation();
    QWidget* style = sectionFor(nav, 11);
    ASSERT_NE(style, nullptr);
    EXPECT_TRUE(samePicture(nav, style->property("Picture"), 1));
    click(style);

    // The choice loaded the page with that form ID, frm01HouseType, showed it and unloaded the
    // navigation window.
    EXPECT_EQ(g_CurrentFormID.value(), 11);
    ASSERT_TRUE(g_CurrentForm);
    EXPECT_EQ(g_CurrentForm->objectName(), u"frm01HouseType"_s);
    EXPECT_TRUE(g_CurrentForm->isVisible());
    EXPECT_FALSE(navigationLoaded());

    // Shown again, the list is new: the page just visited is ticked and marked.
    nav = openNavigation();
    style = sectionFor(nav, 11);
    ASSERT_NE(style, nullptr);
    // The rebuilt list shows 11 as visited, with picture 2, and the marker beside it.
    EXPECT_TRUE(samePicture(nav, style->property("Picture"), 2));
    EXPECT_EQ(nav->imgCurrent()->y(), style->y());
    EXPECT_TRUE(prompts(*boxes).isEmpty()) << prompts(*boxes).join(u" | "_s).toStdString();
}

TEST_F(QuickNavTest, ChoosingThePageAlreadyShownOnlyCloses)
{
    click(sectionFor(openNavigation(), 11));
    const QWidget* page = g_CurrentForm.data();
    // The page's serial property identifies this instance of the page.
    const int serial = page->property("serial").toInt();

    click(sectionFor(openNavigation(), 11));
    EXPECT_EQ(g_CurrentFormID.value(), 11);
    ASSERT_TRUE(g_CurrentForm);
    // The serial is unchanged after choosing the same page: the page was not loaded again, and
    // only the navigation window closed.
    EXPECT_EQ(g_CurrentForm->property("serial").toInt(), serial);
    EXPECT_FALSE(navigationLoaded());
}

TEST_F(QuickNavTest, ClosingTheWindowUnloadsIt)
{
    struct Case {
        const char* name;
        void (*close)(frmNavigation*);
    };
    // Three ways out: the Continue button, a close request on the window, and Escape pressed on
    // the Continue button.
    const Case cases[] = {
        {"continue", [](frmNavigation* nav) { click(nav->cmdContinue()); }},
        {"window close", [](frmNavigation* nav) { nav->close(); }},
        {"escape",
         [](frmNavigation* nav) {
             QApplication::setActiveWindow(nav);
             QTest::keyClick(nav->cmdContinue(), Qt::Key_Escape);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmNavigation* nav = openNavigation();
        // A guarded pointer to the list surface, which turns null once the window and its children
        // are destroyed.
        QPointer<QWidget> surface = nav->Picture1();
        c.close(nav);
        // Deferred deletions run here, so the checks see the window gone.
        processDeferred();
        EXPECT_FALSE(navigationLoaded());
        EXPECT_TRUE(surface.isNull());
    }
}

TEST_F(QuickNavTest, TheMainWindowCanShowItToo)
{
    ASSERT_TRUE(g_frmMain);
    EXPECT_NE(g_frmMain->findChild<QWidget*>(u"pcHelpGutter"_s), nullptr);
    EXPECT_FALSE(navigationLoaded());
    // ShowQuickNavigation is called by name through the meta-object system, so it must stay
    // invokable that way.
    ASSERT_TRUE(QMetaObject::invokeMethod(g_frmMain.data(), "ShowQuickNavigation"));
    ASSERT_TRUE(navigationLoaded());
    auto* nav = qobject_cast<frmNavigation*>(forms::Forms::instance(u"frmNavigation"_s));
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(nav->isVisible());
    // The window is shown modeless, next to the main window.
    EXPECT_FALSE(nav->isModal());
    // A second call shows the same window.
    ASSERT_TRUE(QMetaObject::invokeMethod(g_frmMain.data(), "ShowQuickNavigation"));
    EXPECT_EQ(forms::Forms::instance(u"frmNavigation"_s), nav);
    click(nav->cmdContinue());
    EXPECT_FALSE(navigationLoaded());
}

TEST_F(QuickNavTest, GoesWithTheMainWindow)
{
    QPointer<frmNavigation> nav = openNavigation();
    forms::ScriptedMessageBoxes closing;
    closing.answer(forms::vbNo);
    // FileClose gets No from the box it shows and still returns true; the navigation window is
    // unloaded along with the main one.
    ASSERT_TRUE(FileClose());
    processDeferred();
    EXPECT_FALSE(navigationLoaded());
    EXPECT_TRUE(nav.isNull());
}

} // namespace quicknav
