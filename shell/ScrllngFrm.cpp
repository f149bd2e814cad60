/*
 * Scrolls one attached child widget inside a view. Attatch reparents the child into m_pView, and
 * UpdatePos moves it by the negated bar values, which are in twips. layout decides which bars show
 * from the child's size against the view, and it runs on this control's resize and on the child's
 * resize through the event filter. Focus moving into the child scrolls the focused control into
 * view. Wheel turns over the child drive the vertical bar. Detatch hands the child back to its old
 * parent.
 */
#include "shell/ScrllngFrm.h"

#include "runtime/com/OleColor.h"
#include "runtime/com/PropertyBag.h"
#include "runtime/forms/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace
{

// Bar thickness and margins are in twips; place converts them to pixels.
constexpr int BarThickness = 255;
constexpr int MarginX = 39;
constexpr int MarginY = 45;
constexpr int HiddenMarginX = 37;
constexpr int HiddenMarginY = 25;
// One arrow step of either bar: a row of the list it usually holds.
constexpr int LineStep = 360;
// Room left beside a control the view scrolls to, so that its neighbours' edges show.
constexpr int FocusMargin = 120;

// A negative size comes from a control smaller than a bar plus its margin.
void setGeometryIfValid(QWidget* w, int left, int top, int width, int height)
{
    // A negative size simply does not apply.
    if (width < 0 || height < 0) return;
    w->setGeometry(left, top, width, height);
}

} // namespace

ScrllngFrm::ScrllngFrm(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"ScrllngFrm"_s);
    m_pView = new QWidget(this);
    m_pView->setObjectName(u"pView"_s);
    m_pView->setAutoFillBackground(true);
    m_vScroll = new QScrollBar(Qt::Vertical, this);
    m_vScroll->setObjectName(u"VScroll"_s);
    m_hScroll = new QScrollBar(Qt::Horizontal, this);
    m_hScroll->setObjectName(u"HScroll"_s);
    m_pCorner = new QWidget(this);
    m_pCorner->setObjectName(u"pCorner"_s);
    m_pCorner->setAutoFillBackground(true);
    m_pCorner->setBackgroundRole(QPalette::Button);
    for (QScrollBar* bar : {m_vScroll, m_hScroll}) {
        // The range stays 0 to 1 until layout sets the maximum to the child's overflow. Any value
        // change moves the child through UpdatePos.
        bar->setRange(0, 1);
        bar->setSingleStep(LineStep);
        connect(bar, &QScrollBar::valueChanged, this, [this] { UpdatePos(); });
    }
    setBackColor(DefaultBackColor);
    layout();
    // The view follows the focus into the child, so that the control with the focus is in view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && m_child && m_child->isAncestorOf(now)) ScrollIntoView(now);
    });
}

ScrllngFrm::~ScrllngFrm()
{
    // The child goes back to its old parent before this widget and its view are destroyed.
    Detatch();
}

void ScrllngFrm::setBackColor(uint color)
{
    m_backColor = color;
    QPalette pal = m_pView->palette();
    pal.setColor(QPalette::Window, com::toQColor(com::translateColor(color)));
    m_pView->setPalette(pal);
    Q_EMIT PropertyChanged(u"BackColor"_s);
}

void ScrllngFrm::ReadProperties(const com::PropertyBag* bag)
{
    if (!bag) return;
    bool ok = false;
    const uint color = bag->ReadProperty(u"BackColor"_s, DefaultBackColor).toUInt(&ok);
    if (ok) setBackColor(color);
}

void ScrllngFrm::WriteProperties(com::PropertyBag* bag) const
{
    if (bag) bag->WriteProperty(u"BackColor"_s, m_backColor, DefaultBackColor);
}

void ScrllngFrm::Attatch(QWidget* child)
{
    // A null child or the one already held is ignored; any earlier child is detached first.
    if (!child || child == m_child) return;
    Detatch();
    m_oldParent = child->parentWidget();
    m_child = child;
    // setParent hides a widget, so its visibility is recorded here and restored afterwards.
    const bool shown = !child->isHidden();
    child->setParent(m_pView);
    child->move(0, 0);
    if (shown) child->show();
    child->setCursor(Qt::SizeAllCursor);
    // The filter relays the child's resizes to layout and its wheel turns to the vertical bar.
    child->installEventFilter(this);
    layout();
    UpdatePos();
}

void ScrllngFrm::Detatch()
{
    QWidget* child = m_child;
    // Cleared before the early return, so the filter and layout treat the control as empty from
    // here on.
    m_child = nullptr;
    if (!child) return;
    child->removeEventFilter(this);
    // A child whose old parent is gone stays here and goes with this control.
    if (m_oldParent) {
        const bool shown = !child->isHidden();
        child->setParent(m_oldParent);
        if (shown) child->show();
    }
    m_oldParent = nullptr;
}

void ScrllngFrm::UpdatePos()
{
    // A bar value of 720 twips moves the child up or left by twipsToPixels(720) pixels.
    if (m_child)
        m_child->move(-forms::twipsToPixels(m_hScroll->value()), -forms::twipsToPixels(m_vScroll->value()));
    m_pView->update();
    Q_EMIT Scroll();
}

void ScrllngFrm::ScrollIntoView(QWidget* control)
{
    if (!m_child || !control || !m_child->isAncestorOf(control)) return;
    // The control's rectangle, in the child's coordinates, which are the scroll coordinates.
    const QRect r(control->mapTo(m_child.data(), QPoint(0, 0)), control->size());
    const auto follow = [](QScrollBar* bar, int first, int last, int view) {
        if (!bar->isVisible()) return;
        int value = bar->value();
        // With a 3000-twip view at value 0 and a control spanning 3500 to 3800, the value becomes
        // 3800 + 120 - 3000 = 920. The top check runs second, so for a control taller than the
        // view its top wins.
        if (last + FocusMargin > value + view) value = last + FocusMargin - view;
        if (first - FocusMargin < value) value = first - FocusMargin;
        bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
    };
    constexpr auto t = forms::pixelsToTwips;
    follow(m_vScroll, t(r.top()), t(r.top() + r.height()), t(m_pView->height()));
    follow(m_hScroll, t(r.left()), t(r.left() + r.width()), t(m_pView->width()));
}

// sw and sh are this control's size, and vw and hh the bar thicknesses, all in twips. The view
// keeps everything except the bars' thickness.
void ScrllngFrm::place(int sw, int sh, int mx, int my, int vw, int hh)
{
    constexpr auto x = forms::twipsToPixels;
    constexpr auto y = forms::twipsToPixels;
    setGeometryIfValid(m_vScroll, x(sw - vw - mx), 0, x(vw), y(sh - hh - my));
    setGeometryIfValid(m_hScroll, 0, y(sh - hh - my), x(sw - vw - mx), y(hh));
    setGeometryIfValid(m_pCorner, x(sw - vw - mx), y(sh - hh - my), x(vw), y(hh));
    setGeometryIfValid(m_pView, 0, 0, x(sw - vw), y(sh - hh));
}

void ScrllngFrm::layout()
{
    // Re-entry from resize events raised while placing is ignored.
    if (m_inLayout) return;
    m_inLayout = true;
    const int sw = forms::pixelsToTwips(width());
    const int sh = forms::pixelsToTwips(height());
    int mx = MarginX;
    int my = MarginY;
    // With no child, the bars keep their earlier sizes.
    place(sw, sh, mx, my, m_vWidth, m_hHeight);

    if (m_child) {
        // Decide the bars against the view they leave, starting from none, until the decision
        // holds: a bar that appears takes room from the other direction.
        m_vWidth = 0;
        m_hHeight = 0;
        place(sw, sh, HiddenMarginX, HiddenMarginY, 0, 0);
        // Suppose the child is taller than the view and only just fits its width. The vertical bar
        // appears and narrows the view by 255 twips, so a horizontal bar follows on the next pass.
        // The third pass changes nothing and stops. Four passes bound any back and forth.
        for (int pass = 0; pass < 4; ++pass) {
            const int vw = m_vWidth;
            const int hh = m_hHeight;
            const int dv = forms::pixelsToTwips(m_child->height()) - forms::pixelsToTwips(m_pView->height());
            m_vWidth = dv > 0 ? BarThickness : 0;
            mx = dv > 0 ? MarginX : HiddenMarginX;
            const int dh = forms::pixelsToTwips(m_child->width()) - forms::pixelsToTwips(m_pView->width());
            m_hHeight = dh > 0 ? BarThickness : 0;
            my = dh > 0 ? MarginY : HiddenMarginY;
            // The view takes the room of a hidden bar.
            place(sw, sh, mx, my, m_vWidth, m_hHeight);
            if (m_vWidth == vw && m_hHeight == hh) break;
        }
        const int dv = forms::pixelsToTwips(m_child->height()) - forms::pixelsToTwips(m_pView->height());
        const int dh = forms::pixelsToTwips(m_child->width()) - forms::pixelsToTwips(m_pView->width());
        // A child 5000 twips tall in a 3000-twip view gets a maximum of 2000, which brings its
        // last 3000 twips into view.
        if (m_vWidth > 0 && dv > 0) {
            m_vScroll->setMaximum(dv);
        } else {
            m_vScroll->setMaximum(1);
            m_vScroll->setValue(0);
            m_vWidth = 0;
            // Moved past the right edge as well as hidden.
            m_vScroll->move(forms::twipsToPixels(sw), m_vScroll->y()); // out of view
        }
        if (m_hHeight > 0 && dh > 0) {
            m_hScroll->setMaximum(dh);
        } else {
            m_hScroll->setMaximum(1);
            m_hScroll->setValue(0);
            m_hHeight = 0;
        }
        // One page is the view's extent in twips, and never less than 1.
        m_vScroll->setPageStep(std::max(1, forms::pixelsToTwips(m_pView->height())));
        m_hScroll->setPageStep(std::max(1, forms::pixelsToTwips(m_pView->width())));
    }
    // A bar that is not needed is neither visible nor usable.
    m_vScroll->setVisible(m_vWidth > 0);
    m_vScroll->setEnabled(m_vWidth > 0);
    m_hScroll->setVisible(m_hHeight > 0);
    m_hScroll->setEnabled(m_hHeight > 0);
    m_pCorner->setVisible(m_vWidth > 0 && m_hHeight > 0);
    m_inLayout = false;
    Q_EMIT Resize();
}

void ScrllngFrm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layout();
}

bool ScrllngFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_child) {
        if (event->type() == QEvent::Resize) {
            layout();
        } else if (event->type() == QEvent::Wheel && m_vScroll->isVisible()) {
            // The wheel over the list scrolls it, as over the bar.
            auto* wheel = static_cast<QWheelEvent*>(event);
            // Qt reports 120 units per wheel notch. Smaller deltas, as from touchpads, round to
            // zero and pass through unhandled. Each notch moves the bar LineStep twips, upward for
            // a positive delta.
            const int notches = wheel->angleDelta().y() / 120;
            if (notches != 0) {
                m_vScroll->setValue(m_vScroll->value() - notches * m_vScroll->singleStep());
                // The event is consumed so that the child does not scroll as well.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
