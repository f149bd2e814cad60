/*
 * Shared fixtures for the Lustrel tests. Surface builds a Canvas with a fixed sequence of calls
 * and clears it to a back colour. configure gives a Lustrel plain, fixed colours so that pixels
 * can be compared exactly. The send helpers deliver synthetic mouse, key and focus events straight
 * to a widget.
 */
#pragma once

#include "controls/Canvas.h"
#include "controls/Lustrel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace lustreltest
{

// Plain colours so that pixels can be compared exactly.
constexpr uint32_t kBack = 0x00C0C0C0u;
constexpr uint32_t kHighlight = 0x00FFFFFFu;
constexpr uint32_t kShadow = 0x00808080u;
constexpr uint32_t kBorder = 0x00000000u;
constexpr uint32_t kFore = 0x00000000u;

// A drawing surface of w x h logical pixels at a device pixel ratio, cleared to its back colour.
struct Surface {
    ombLustrel::Canvas canvas;
    explicit Surface(int w = 12, int h = 12, qreal ratio = 1.0, com::OleColor back = 0x00FFFFFF)
    {
        // CreatehDC must come first, because CreateBitmap and InitProperties raise
        // ErrObjectDefined without an hDC. The ratio is set before CreateBitmap so that the bitmap
        // gets w * ratio by h * ratio image pixels.
        canvas.CreatehDC();
        canvas.setDevicePixelRatio(ratio);
        canvas.CreateBitmap(canvas.hdc(), w, h);
        canvas.InitProperties();
        canvas.setBackColor(back);
        canvas.Cls();
    }
    // An image pixel as 0xRRGGBB.
    uint32_t at(int x, int y) const { return canvas.image().pixel(x, y) & 0xFFFFFF; }
};

// Turns 0x00BBGGRR into a QRgb; for example, 0x000000FF becomes qRgb(255, 0, 0).
inline QRgb rgbOf(uint32_t c)
{
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

inline QRgb pixel(const ombLustrel::Lustrel& b, int x, int y)
{
    // Alpha is forced to opaque so that the result compares equal to qRgb values.
    return b.surface().pixel(x, y) | 0xFF000000u;
}

inline void configure(ombLustrel::Lustrel& b, int style, int appearance, const QString& caption = QString())
{
    // InitProperties runs first so that the setters below override the defaults it sets.
    b.InitProperties();
    b.resize(60, 30);
    b.setCaption(caption);
    b.setStyle(style);
    b.setAppearance(appearance);
    b.setBackColor(kBack);
    b.setHighlightColor(kHighlight);
    b.setShadowColor(kShadow);
    b.setBorderColor(kBorder);
    b.setForeColor(kFore);
}

inline void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    // Release and move events report no held buttons. Press events report the button as held.
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

inline void sendKey(QWidget* w, QEvent::Type type, int key, const QString& text = QString(),
                    bool autoRepeat = false)
{
    QKeyEvent e(type, key, Qt::NoModifier, text, autoRepeat);
    QCoreApplication::sendEvent(w, &e);
}

inline void giveFocus(QWidget* w)
{
    // Only the event is delivered, straight to the widget; the application's focus widget is not
    // changed.
    QFocusEvent e(QEvent::FocusIn, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace lustreltest
