#include "runtime/forms/ProgramStyle.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QIconEngine>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <algorithm>
#include <functional>

namespace forms
{

namespace
{

// An icon made by `make` when it is first painted, measured or asked for a pixmap.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> make) : m_make(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& icon()
    {
        if (m_make) {
            m_icon = m_make();
            m_make = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_make;
    QIcon m_icon;
};

constexpr int RingWidth = ProgramStyle::FocusRingWidth;
// The ring and a pixel of air between it and what the control draws.
constexpr int RingInset = RingWidth + 1;

void drawRing(QPainter* painter, const QRect& r)
{
    if (r.width() < 2 * RingWidth || r.height() < 2 * RingWidth) return;
    const QColor color = ProgramStyle::focusRingColor();
    painter->fillRect(QRect(r.left(), r.top(), r.width(), RingWidth), color);
    painter->fillRect(QRect(r.left(), r.bottom() - RingWidth + 1, r.width(), RingWidth), color);
    const int side = r.height() - 2 * RingWidth;
    painter->fillRect(QRect(r.left(), r.top() + RingWidth, RingWidth, side), color);
    painter->fillRect(QRect(r.right() - RingWidth + 1, r.top() + RingWidth, RingWidth, side), color);
}

bool hasFocus(const QStyleOption* option)
{
    return option && (option->state & QStyle::State_HasFocus);
}

// A line edit that is part of a combo box or spin box: the box draws the ring.
bool isInnerEdit(const QWidget* widget)
{
    const QWidget* parent = widget ? widget->parentWidget() : nullptr;
    return qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
}

// Keeps a field off the ring that runs along the edges of outer.
QRect clearOfRing(QRect field, const QRect& outer)
{
    const QRect inner = outer.adjusted(RingInset, RingInset, -RingInset, -RingInset);
    field.setLeft(std::max(field.left(), inner.left()));
    field.setRight(std::min(field.right(), inner.right()));
    field.setTop(std::max(field.top(), inner.top()));
    field.setBottom(std::min(field.bottom(), inner.bottom()));
    return field;
}

// A row of a drop-down list's popup: the current row carries the ring, which must clear its text.
bool isListRow(const QWidget* widget)
{
    const QWidget* container = widget ? widget->parentWidget() : nullptr;
    return container && qobject_cast<const QComboBox*>(container->parentWidget());
}

} // namespace

ProgramStyle::ProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton &&
        standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The picture depends on the style and on the direction, as the style reads it now.
    QStyleOption direction;
    direction.direction = option ? option->direction : QGuiApplication::layoutDirection();
    QPointer<const ProgramStyle> style = this;
    return deferredIcon([style, standardIcon, direction, made = m_made] {
        if (!style) return QIcon();
        ++*made;
        return style->baseStyle()->standardIcon(standardIcon, &direction, nullptr);
    });
}

QIcon deferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QColor ProgramStyle::focusRingColor()
{
    // The pages' dark blue: at least 3:1 against white and against the grey of frames.
    return QColor(0x00, 0x00, 0x80);
}

QColor ProgramStyle::scrollTrackColor()
{
    return QColor(0xEC, 0xEC, 0xEC);
}

QColor ProgramStyle::scrollHandleColor(bool pressed, bool enabled)
{
    if (!enabled) return QColor(0xB8, 0xB8, 0xB8);
    return pressed ? QColor(0x4A, 0x4A, 0x4A) : QColor(0x76, 0x76, 0x76);
}

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    switch (element) {
    case PE_FrameFocusRect:
        // Drawn whenever the control has the focus, not only after a key has moved it.
        drawRing(painter, option->rect);
        return;
    case PE_PanelLineEdit: {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (hasFocus(option) && frame && frame->lineWidth > 0 && !isInnerEdit(widget))
            drawRing(painter, option->rect);
        return;
    }
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void ProgramStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if ((element == CE_RadioButton || element == CE_CheckBox) && button) {
        // Laid out by this style's rectangles, which leave room for the ring.
        const bool radio = element == CE_RadioButton;
        QStyleOptionButton part = *button;
        part.rect = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, button, widget);
        proxy()->drawPrimitive(radio ? PE_IndicatorRadioButton : PE_IndicatorCheckBox, &part, painter,
                               widget);
        part.rect = subElementRect(radio ? SE_RadioButtonContents : SE_CheckBoxContents, button, widget);
        proxy()->drawControl(radio ? CE_RadioButtonLabel : CE_CheckBoxLabel, &part, painter, widget);
        if (hasFocus(option))
            drawRing(painter,
                     subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, button, widget));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // Lists and text boxes: their frame carries the ring (a view without a frame is no box).
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element == CE_ShapedFrame && hasFocus(option) && frame && frame->frameShape != QFrame::NoFrame &&
        qobject_cast<const QAbstractScrollArea*>(widget))
        drawRing(painter, option->rect);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const
{
    if (control == CC_ScrollBar) {
        if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option)) {
            drawScrollBar(*bar, painter, widget);
            return;
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if ((control == CC_ComboBox || control == CC_SpinBox) && hasFocus(option))
        drawRing(painter, option->rect);
}

void ProgramStyle::drawScrollBar(const QStyleOptionSlider& bar, QPainter* painter,
                                 const QWidget* widget) const
{
    // The style's arrows; then a light track and a dark handle, which is where the view is.
    QStyleOptionSlider arrows = bar;
    arrows.subControls &=
        ~(SC_ScrollBarGroove | SC_ScrollBarSlider | SC_ScrollBarAddPage | SC_ScrollBarSubPage);
    QProxyStyle::drawComplexControl(CC_ScrollBar, &arrows, painter, widget);
    const QRect groove = proxy()->subControlRect(CC_ScrollBar, &bar, SC_ScrollBarGroove, widget);
    painter->fillRect(groove, scrollTrackColor());
    // Nothing to scroll: the track alone says so.
    if (bar.maximum <= bar.minimum) return;
    QRect handle = proxy()->subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
    // The track shows along both sides of the handle.
    handle = bar.orientation == Qt::Vertical ? handle.adjusted(2, 0, -2, 0) : handle.adjusted(0, 2, 0, -2);
    const bool pressed = (bar.activeSubControls & SC_ScrollBarSlider) && (bar.state & State_Sunken);
    painter->fillRect(handle, scrollHandleColor(pressed, bar.state & State_Enabled));
}

QRect ProgramStyle::subElementRect(SubElement element, const QStyleOption* option,
                                   const QWidget* widget) const
{
    const int shift = option && option->direction == Qt::RightToLeft ? -RingInset : RingInset;
    switch (element) {
    // Option buttons and check boxes make room for the ring before their indicator.
    case SE_RadioButtonIndicator:
    case SE_CheckBoxIndicator:
        return QProxyStyle::subElementRect(element, option, widget).translated(shift, 0);
    case SE_RadioButtonContents:
    case SE_CheckBoxContents: {
        QRect r = QProxyStyle::subElementRect(element, option, widget).translated(shift, 0);
        return r.intersected(option->rect.adjusted(0, 0, -RingInset, 0));
    }
    // The ring goes round the indicator and the caption.
    case SE_RadioButtonFocusRect:
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonClickRect:
    case SE_CheckBoxClickRect: {
        const bool radio = element == SE_RadioButtonFocusRect || element == SE_RadioButtonClickRect;
        const QRect caption = QProxyStyle::subElementRect(
                                  radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, option, widget)
                                  .translated(shift, 0);
        const QRect indicator =
            subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, option, widget);
        return caption.united(indicator)
            .adjusted(-RingInset, -RingInset, RingInset, RingInset)
            .intersected(option->rect);
    }
    // A list row's text keeps clear of the ring round the row.
    case SE_ItemViewItemText:
        if (isListRow(widget))
            return clearOfRing(QProxyStyle::subElementRect(element, option, widget), option->rect);
        return QProxyStyle::subElementRect(element, option, widget);
    default:
        return QProxyStyle::subElementRect(element, option, widget);
    }
}

QRect ProgramStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                   SubControl subControl, const QWidget* widget) const
{
    const QRect r = QProxyStyle::subControlRect(control, option, subControl, widget);
    // An editable box's line edit leaves the ring in view.
    if ((control == CC_ComboBox && subControl == SC_ComboBoxEditField) ||
        (control == CC_SpinBox && subControl == SC_SpinBoxEditField))
        return clearOfRing(r, option->rect);
    return r;
}

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // A list's or text box's view leaves its frame wide enough for the ring.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractScrollArea*>(widget))
        return std::max(value, RingWidth);
    return value;
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const
{
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_RadioButton || type == CT_CheckBox) s += QSize(2 * RingInset, 2);
    // A list row makes room for the ring on every side.
    if (type == CT_ItemViewItem && isListRow(widget)) s += QSize(2 * RingInset, 2 * RingInset);
    return s;
}

void ProgramStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (auto* box = qobject_cast<QMessageBox*>(widget)) box->setTextFormat(Qt::PlainText);
}

void installProgramStyle()
{
    if (dynamic_cast<ProgramStyle*>(QApplication::style())) return;
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

} // namespace forms
