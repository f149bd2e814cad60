/*
 * Runs window-placement tests once per named screen of an offscreen layout. The fixture opens the
 * main window in the screen's top left corner, and each test checks that windows opened from it
 * lie wholly inside the screen's available area. The checks cover the main window's size and page
 * scrolling, the print preview and its tool bar, help, quick navigation, both about boxes, a
 * message box, and a window refitted once the window manager has framed it. Built with
 * TAVIMOOR_TEST_SCALE, the suite runs on one laptop screen scaled 2x and asserts that scale;
 * otherwise it runs on the netbook, laptop and hidpi layouts.
 */
#include "controls/EntryPoints.h"
#include "controls/frmAbout.h"
#include "runtime/com/ComponentRegistry.h"
#include "runtime/com/PropertyBag.h"
#include "runtime/forms/MsgBox.h"
#include "runtime/forms/WindowFit.h"
#include "runtime/help/HelpService.h"
#include "runtime/help/HelpWindow.h"
#include "runtime/report/QtPrintService.h"
#include "shell/basGlobalVariables.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/frmNavigation.h"
#include "tests/support/Application.h"
#include "tests/support/ScreenLayouts.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QMoveEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace
{

using testsupport::screenNamed;

void settle()
{
    // Three passes over the event queue, so events posted while handling earlier ones are handled
    // as well.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class ScreenFit : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        // The parameter names a screen from the layout passed to the runner in main; a name the
        // platform lacks fails the test here.
        screen = screenNamed(QString::fromLatin1(GetParam()));
        ASSERT_NE(screen, nullptr) << "the offscreen platform did not take the screen configuration";
        main = std::make_unique<frmMain>();
        // Opened on this screen: placed in its top left corner.
        main->setScreen(screen);
        main->move(screen->availableGeometry().topLeft());
        // Set for the program's code; TearDown clears it before destroying the window, so it never
        // points to a freed one.
        g_frmMain = main.get();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
#ifdef TAVIMOOR_TEST_SCALE
        // Under the scaled build the window must see a device pixel ratio of 2, or nothing here
        // runs scaled.
        ASSERT_EQ(main->devicePixelRatioF(), 2.0) << "the screen is not scaled";
#endif
        settle();
    }
    void TearDown() override
    {
        g_frmMain = nullptr;
        main.reset();
        settle();
    }

    // Fails unless the window is visible, on the fixture's screen, and has its whole frame, title
    // bar included, inside the available area; the message gives both rectangles.
    void expectInside(const QWidget* window, const char* what)
    {
        ASSERT_TRUE(window->isVisible()) << what;
        const QRect area = screen->availableGeometry();
        EXPECT_EQ(window->screen(), screen) << what;
        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << what << ": frame " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
            << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on "
            << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    }

    QScreen* screen = nullptr;
    std::unique_ptr<frmMain> main;
};

TEST_P(ScreenFit, MainWindowKeepsItsDesignSizeWhereItFitsAndScrollsItsPageWhereNot)
{
    expectInside(main.get(), "main window");
    const QRect area = screen->availableGeometry();
    const QMargins frame = forms::frameMarginsOf(main.get());
    // The main window's design size, which shrinks only where the area less the frame margins is
    // smaller: margins of 4, 37, 4, 4 on a 1024 by 576 area leave 1016 by 535, so the window
    // becomes 800 by 535.
    const QSize design(800, 620);
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    EXPECT_EQ(main->size(), design.boundedTo(room));

    // A page of the interview's size, reachable to its bottom right corner.
    QWidget page;
    page.setFixedSize(640, 480);
    main->adoptPage(&page);
    page.show();
    settle();
    auto* scroll = main->findChild<QScrollArea*>(u"pageScroll"_s);
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->widget(), main->pageArea());
    // Viewport size plus scroll range reaching 640 by 480 means the page's bottom right corner can
    // be scrolled into view.
    const QSize view = scroll->viewport()->size();
    EXPECT_GE(view.height() + scroll->verticalScrollBar()->maximum(), 480);
    EXPECT_GE(view.width() + scroll->horizontalScrollBar()->maximum(), 640);
    EXPECT_EQ(page.size(), QSize(640, 480)) << "the page keeps its own layout";
}

TEST_P(ScreenFit, PrintPreviewShowsTheWholePageInsideTheScreen)
{
    report::Report r;
    r.caption = u"Construction Overview"_s;
    r.width = 10665;
    report::Section& detail =
        r.addSection(report::Section(u"Section1"_s, report::Section::Kind::Detail, 9840));
    detail.addLabel(report::Label{u"lbTotal"_s, u"Total:"_s, 0, 9000, 2000, 240});
    report::QtPrintService service;
    service.preview(r, main.get());
    settle();
    QPrintPreviewDialog* preview = service.previewWindow();
    ASSERT_NE(preview, nullptr);
    expectInside(preview, "print preview");
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitInView);
    // The whole tool bar, without its overflow button.
    auto* bar = preview->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    // A size hint wider than the bar means some of its buttons are cut off.
    EXPECT_LE(bar->sizeHint().width(), bar->width()) << "the tool bar is cut";
    auto* overflow = bar->findChild<QToolButton*>(u"qt_toolbar_ext_button"_s);
    EXPECT_TRUE(!overflow || !overflow->isVisible()) << "the tool bar shows its overflow button";
    preview->close();
    settle();
}

TEST_P(ScreenFit, HelpQuickNavigationAndAboutBoxesOpenInsideTheScreen)
{
    // A topic map line and the topic it names are written to a temporary folder; the inner block
    // closes both files before the help window reads them.
    QTemporaryDir dir;
    {
        QFile map(dir.filePath(u"topics.txt"_s));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write("100 contents.html\n");
        QFile topic(dir.filePath(u"contents.html"_s));
        ASSERT_TRUE(topic.open(QIODevice::WriteOnly));
        topic.write("<html><head><title>Contents</title></head><body>All topics</body></html>");
    }
    QApplication::setActiveWindow(main.get());
    help::QtHelpWindow help(dir.path());
    help.showTopic(help::ContextContents);
    settle();
    ASSERT_NE(help.window(), nullptr);
    expectInside(help.window(), "help window");
    help.window()->close();

    frmNavigation navigation(main.get());
    navigation.show();
    settle();
    expectInside(&navigation, "quick navigation");

    frmAbout about(main.get());
    about.show();
    settle();
    expectInside(&about, "about box");
    about.close();

    // The button library's own about box, a class apart from the shell's.
    ombLustrel::frmAbout controlsAbout(main.get());
    controlsAbout.show();
    settle();
    expectInside(&controlsAbout, "button library's about box");
    controlsAbout.close();
}

TEST_P(ScreenFit, MessageBoxesOpenInsideTheScreen)
{
    QApplication::setActiveWindow(main.get());
    bool seen = false;
    // show() blocks in the message box's own event loop, so the check runs from a zero timer that
    // fires inside that loop; rejecting the box ends it.
    QTimer::singleShot(0, main.get(), [&] {
        settle();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        expectInside(box, "message box");
        box->reject();
    });
    forms::QtMessageBoxes().show(u"Unable to display Help Contents. There is no Help associated with this "
                                 u"project. A longer line, as a trapped error's report gives."_s,
                                 forms::vbInformation, u"Tavimoor"_s);
    // seen proves that the timer found the box and ran the check.
    EXPECT_TRUE(seen);
}

// A window manager frames a window only after it is shown, and may say so with a move or not
// at all: the window opened with a guessed frame fits again with the frame it got.
TEST_P(ScreenFit, WindowFitsAgainOnceTheWindowManagerHasFramedIt)
{
    struct Case {
        const char* what;
        QSize size;
        bool inCorner;     // placed in the screen's bottom right corner, else in its top left one
        bool toldWithMove; // the window system reports the framing with a move
    };
    const Case cases[] = {
        {"main window's design size, framed with a move", QSize(800, 620), false, true},
        {"main window's design size, framed silently", QSize(800, 620), false, false},
        {"small window in the bottom right corner", QSize(300, 200), true, true},
    };
    // Margins of 4 pixels on three sides and 37 on top, the frame each window here is given once
    // shown.
    const QMargins titleBar(4, 37, 4, 4);
    const QRect area = screen->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empty until after show, so the window opens without knowing its frame.
        std::optional<QMargins> frame;
        QWidget window;
        window.setScreen(screen);
        window.resize(c.size);
        // The corner case puts the window right at the area's bottom right, leaving no room for
        // any frame.
        window.move(c.inCorner ? area.bottomRight() - QPoint(c.size.width(), c.size.height())
                               : area.topLeft());
        // keepOnScreen gets the frame from this callback, which returns the current value of
        // frame.
        forms::keepOnScreen(&window, [&](const QWidget*) { return frame; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();

        // From here the frame is known, as once the window manager has framed the window.
        frame = titleBar;
        const auto outer = [&] { return window.geometry().marginsAdded(titleBar); };
        if (c.toldWithMove) {
            // A move to the same position, the form some window systems use to report framing.
            QMoveEvent framed(window.pos(), window.pos());
            QCoreApplication::sendEvent(&window, &framed);
            settle();
        } else {
            // With no event sent, the window must still refit in time, so the check waits for it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return area.contains(outer()); }));
        }
        EXPECT_TRUE(area.contains(outer())) << "frame " << outer().x() << "," << outer().y() << " "
                                            << outer().width() << "x" << outer().height();
        // The size is kept where it fits the area less the frame, and cut down where it does not.
        EXPECT_EQ(window.size(), c.size.boundedTo(area.size().shrunkBy(titleBar)));
    }
}

#ifdef TAVIMOOR_TEST_SCALE
// The program scaled 2x on a laptop screen of 2560 x 1600 pixels, 1280 x 800 logical ones.
constexpr const char* Layouts = R"({
  "synchronousWindowSystemEvents": false,
  "windowFrameMargins": true,
  "screens": [
    {"name": "laptop2x", "x": 0, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
  ]
})";
// The scaled build runs on a single screen, the scaled laptop.
INSTANTIATE_TEST_SUITE_P(ScaledScreens, ScreenFit, ::testing::Values("laptop2x"));
#else
constexpr const char* Layouts = testsupport::ScreenLayouts;
// Each test runs once on each of these screens from the shared layouts.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit, ::testing::Values("netbook", "laptop", "hidpi"));
#endif

} // namespace

int main(int argc, char** argv)
{
#ifdef TAVIMOOR_TEST_SCALE
    // The build's scale factor goes into the environment before the runner starts.
    qputenv("QT_SCALE_FACTOR", TAVIMOOR_TEST_SCALE);
#endif
    return testsupport::runOnScreenLayouts(argc, argv, Layouts);
}
