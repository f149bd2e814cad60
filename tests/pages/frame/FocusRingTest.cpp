#include "tests/support/FocusRing.h"
#include "tests/support/RealButtonPages.h"

#include "estimate/clsHomeData.h"
#include "runtime/forms/Forms.h"
#include "shell/PageWindows.h"
#include "shell/basGlobalVariables.h"
#include "shell/frmMain.h"
#include "shell/frmNavigation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace pagetest;
using testsupport::contrast;
using testsupport::luminance;
using testsupport::ringFault;

namespace
{

#ifdef TAVIMOOR_TEST_SCALE
// This binary runs on a screen scaled 2x; set before the application object is made.
[[maybe_unused]] const bool scaled = qputenv("QT_SCALE_FACTOR", TAVIMOOR_TEST_SCALE);
#define FocusOnArrival ScaledFocusOnArrival
#endif

// The focus ring's width in logical pixels.
constexpr int RingWidth = 2;

// What the user sees of a control: the page's pixels over its rectangle, at the screen's resolution.
QImage seen(QWidget* control)
{
    QWidget* page = currentPage();
    const QRect area(control->mapTo(page, QPoint(0, 0)), control->size());
    return page->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// A caret: a column of dark pixels as high as most of the line, where the box's caret stands.
bool showsCaret(QLineEdit* box)
{
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    const QRect caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int top = int(caret.top() * ratio);
    const int bottom = int(caret.bottom() * ratio);
    const QRgb base = box->palette().color(QPalette::Base).rgb();
    for (int x = int((caret.center().x() - 1) * ratio); x <= int((caret.center().x() + 1) * ratio); ++x) {
        if (x < 0 || x >= image.width()) continue;
        int run = 0;
        int longest = 0;
        for (int y = std::max(top, 0); y <= std::min(bottom, image.height() - 1); ++y) {
            run = contrast(image.pixel(x, y), base) >= 3.0 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest >= (bottom - top) * 3 / 5) return true;
    }
    return false;
}

// A two storey house with a bonus room and a full basement: the square-footage page shows four
// boxes, and the summary is longer than its box.
void answerHouse()
{
    clsHomeData& h = *g_HomeData;
    h.InitializeData();
    h.setStyle(3);
    h.setMainFloorSqFt(1400);
    h.setSecondFloorSqFt(1300);
    h.setrmBonusRoom(true);
    h.setBonusRoomSqFt(300);
    h.setFoundationType(3);
    h.setBasementSqFt(1400);
}

// Every page with the real buttons in the active main window, looked at as it opens, before
// any key is pressed.
class FocusOnArrival : public RealButtonPages
{
};

// The control that has the focus shows a ring of 2 logical pixels (4 at 2x) around itself whose
// pixels contrast 3:1 or more with the same pixels without the focus; the page buttons keep
// their own focus drawing. Only the box with the focus shows a selection or a caret.
TEST_F(FocusOnArrival, TheFocusedControlShowsARingAndNoOtherBoxLooksActive)
{
    QSet<int> ringed;
    for (const PageWindow& window : pageWindows()) {
        SCOPED_TRACE(testing::Message() << "page " << window.formId << " "
                                        << QString::fromUtf16(window.className).toStdString());
        answerHouse();
        QWidget* page = showPage(window.formId);
        ASSERT_TRUE(page);
        boxes().clear();
        ASSERT_FALSE(g_frmMain->testAttribute(Qt::WA_KeyboardFocusChange)) << "a key has moved the focus";
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && page->isAncestorOf(focus))
            << "the page opens with the focus on " << nameOf(focus).toStdString();

        for (QLineEdit* box : page->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || box->hasFocus()) continue;
            SCOPED_TRACE(nameOf(box).toStdString());
            EXPECT_FALSE(box->hasSelectedText()) << "a box without the focus shows a selection";
            EXPECT_FALSE(showsCaret(box)) << "a box without the focus shows a caret";
        }

        // The page buttons draw their focus as their library does.
        if (focus->property("ShowFocus").isValid()) continue;
        SCOPED_TRACE(nameOf(focus).toStdString());
        const QImage focused = seen(focus);
        focus->clearFocus();
        processEvents();
        const QImage plain = seen(focus);
        focus->setFocus(Qt::OtherFocusReason);
        processEvents();
        EXPECT_EQ(focused.devicePixelRatio(), focus->devicePixelRatioF());
        const int thick = int(std::lround(RingWidth * focus->devicePixelRatioF()));
        const std::string fault = ringFault(focused, plain, thick);
        EXPECT_TRUE(fault.empty()) << fault;
        if (fault.empty()) ringed.insert(window.formId);
        EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    }
    g_HomeData->InitializeData();
    // Location, porches, driveway, square footage and payments open on an answer control.
    for (int formId : {28, 47, 2, 37, 4})
        EXPECT_TRUE(ringed.contains(formId)) << "page " << formId << " shows no ring";
}

// Checks that a scroll bar's handle stands where the bar's value says and is darker than its
// track by 3:1.
void expectHandleShowsTheView(QScrollBar* bar)
{
    ASSERT_GT(bar->maximum(), bar->minimum()) << "nothing to scroll";
    const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = image.devicePixelRatio();
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.upsideDown = bar->invertedAppearance();
    const QStyle* style = bar->style();
    const QRect handle =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    ASSERT_EQ(bar->orientation(), Qt::Vertical);
    ASSERT_LT(handle.height(), groove.height());
    EXPECT_TRUE(bar->value() != bar->minimum() || handle.top() == groove.top())
        << "the handle is not at the top";
    EXPECT_TRUE(bar->value() != bar->maximum() || handle.bottom() == groove.bottom())
        << "the handle is not at the end";
    // The middle of the handle, and the middle of the longer stretch of track beside it.
    const int x = int(groove.center().x() * ratio);
    const int trackY = handle.top() - groove.top() > groove.bottom() - handle.bottom()
                           ? (groove.top() + handle.top()) / 2
                           : (handle.bottom() + groove.bottom()) / 2;
    const QRgb onHandle = image.pixel(x, int(handle.center().y() * ratio));
    const QRgb onTrack = image.pixel(x, int(trackY * ratio));
    EXPECT_LT(luminance(onHandle), luminance(onTrack)) << "the handle is lighter than its track";
    EXPECT_GE(contrast(onHandle, onTrack), 3.0);
}

// The summary's scroll bar at the top of a text longer than the box, and the quick navigation's
// at the page shown: each handle where the view is, darker than its track.
TEST_F(FocusOnArrival, ScrollBarsShowWhereTheViewIs)
{
    answerHouse();
    showPage(3);
    auto* summary = control<QPlainTextEdit>(QStringLiteral("txtSummary"));
    ASSERT_EQ(summary->verticalScrollBar()->value(), 0);
    {
        SCOPED_TRACE("summary");
        expectHandleShowsTheView(summary->verticalScrollBar());
    }

    ShowNavigationWindow();
    processEvents();
    QWidget* navigation = forms::Forms::instance(QStringLiteral("frmNavigation"));
    ASSERT_TRUE(navigation && navigation->isVisible());
    auto* bar = navigation->findChild<QScrollBar*>(QStringLiteral("VScroll"));
    ASSERT_TRUE(bar);
    {
        SCOPED_TRACE("quick navigation");
        expectHandleShowsTheView(bar);
    }
    navigation->close();
    processEvents();
    g_HomeData->InitializeData();
}

} // namespace
