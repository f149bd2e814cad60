#pragma once

#include <QColor>
#include <QIcon>
#include <QProxyStyle>

#include <functional>
#include <memory>

class QStyleOptionSlider;

namespace forms
{

// The program's style: the style Qt chose, except that the pictures of the overflow buttons of
// menu bars and tool bars are made when such a button is first drawn. Every menu bar asks for
// one as it is built, and reading it loads all of Qt's image plug-ins, for a button that shows
// only when the menus do not fit. Dialog buttons carry no pictures, as on most Linux desktops
// (the style's are small bitmaps, blocky when scaled). Message boxes show their text as plain
// text, Qt's own among them (the file dialog's questions about a file it names).
//
// The control with the focus always shows it, from the moment it has it and not only after a
// key: line edits, combo boxes, spin boxes, lists and text boxes, option buttons and check
// boxes draw a ring of FocusRingWidth pixels around themselves, inside their own rectangle.
// Scroll bars draw a dark handle on a light track, so that the handle shows where the view is.
class ProgramStyle : public QProxyStyle
{
public:
    explicit ProgramStyle(const QString& baseStyle);

    static constexpr int FocusRingWidth = 2;
    static QColor focusRingColor();
    static QColor scrollTrackColor();
    static QColor scrollHandleColor(bool pressed, bool enabled);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;

    using QProxyStyle::polish;
    void polish(QWidget* widget) override;

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    // How many overflow pictures have been made so far.
    int deferredIconsMade() const { return *m_made; }

private:
    void drawScrollBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const;

    std::shared_ptr<int> m_made = std::make_shared<int>(0);
};

// An icon that make makes when it is first painted, measured or asked for a pixmap.
QIcon deferredIcon(std::function<QIcon()> make);

// Makes a ProgramStyle on the current style the application's style, once.
void installProgramStyle();

} // namespace forms
