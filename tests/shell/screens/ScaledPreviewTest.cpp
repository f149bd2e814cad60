/*
 * Checks the print preview on a scaled screen. main sets QT_SCALE_FACTOR to 2 and runs the tests
 * on one offscreen screen of 2560 by 1600 pixels, so windows see a device pixel ratio of 2. The
 * test opens the main window in the screen's top left corner and previews a one-label report from
 * it. The preview must lie inside the available area, with a tool bar that is not cut and a page
 * fitted to the view.
 */
#include "runtime/report/QtPrintService.h"
#include "shell/basGlobalVariables.h"
#include "shell/frmMain.h"
#include "tests/support/ScreenLayouts.h"

#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace
{

// A 2x laptop screen: 2560 x 1600 pixels, 1280 x 800 logical ones with the program scaled 2x.
constexpr const char* ScaledLaptop = R"({
  "synchronousWindowSystemEvents": false,
  "windowFrameMargins": true,
  "screens": [
    {"name": "laptop2x", "x": 0, "y": 0, "width": 2560, "height": 1600, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
  ]
})";

void settle()
{
    // Three rounds of event processing, so events posted while handling earlier ones are handled
    // too.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The preview opens beside or over the main window with its whole tool bar (no overflow button)
// and a whole page, inside the screen.
TEST(ScaledScreen, PrintPreviewShowsItsWholeToolBarAndPage)
{
    QScreen* screen = testsupport::screenNamed(u"laptop2x"_s);
    ASSERT_NE(screen, nullptr) << "the offscreen platform did not take the screen configuration";
    auto main = std::make_unique<frmMain>();
    main->setScreen(screen);
    main->move(screen->availableGeometry().topLeft());
    // The global is set for the program's code and cleared at the end, before the unique_ptr
    // destroys the window.
    g_frmMain = main.get();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    settle();
    // The layout's dpr of 1 times the scale factor of 2 must give 2, or the test is not running
    // scaled.
    ASSERT_EQ(main->devicePixelRatioF(), 2.0);

    report::Report r;
    r.caption = u"Construction Overview"_s;
    r.width = 10665;
    r.addSection(report::Section(u"Section1"_s, report::Section::Kind::Detail, 9840))
        .addLabel(report::Label{u"lbTotal"_s, u"Total:"_s, 0, 9000, 2000, 240});
    report::QtPrintService service;
    service.preview(r, main.get());
    settle();
    QPrintPreviewDialog* preview = service.previewWindow();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->isVisible());
    EXPECT_TRUE(screen->availableGeometry().contains(preview->frameGeometry()));

    auto* bar = preview->findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_LE(bar->sizeHint().width(), bar->width()) << "the tool bar is cut";
    auto* overflow = bar->findChild<QToolButton*>(u"qt_toolbar_ext_button"_s);
    EXPECT_TRUE(!overflow || !overflow->isVisible()) << "the tool bar shows its overflow button";
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->zoomMode(), QPrintPreviewWidget::FitInView);

    preview->close();
    settle();
    g_frmMain = nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // Set before the runner starts, so the variable is in the environment when Qt reads it.
    qputenv("QT_SCALE_FACTOR", "2");
    return testsupport::runOnScreenLayouts(argc, argv, ScaledLaptop);
}
