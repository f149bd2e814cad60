/*
 * Paints the button into an offscreen Canvas and shows the result as a cached image. Redraw runs
 * three passes in a fixed order: background, then content (picture and caption), then border, so
 * the border and focus rectangle are drawn over whatever the content left at the edges. The layout
 * helpers turn contentMargins, the alignment settings and the measured caption text into a picture
 * position and a CaptionRect, which paintContent then draws with. Each border painter works
 * inwards with a Border, whose insets record how far the rings drawn so far reach. The Standard
 * and Active painters place the focus rectangle inside those insets.
 */
#include "controls/Lustrel.h"

#include "controls/Canvas.h"
#include "controls/PaintEffects.h"
#include "controls/Skip.h"

#include <QPainter>

#include <cmath>

namespace ombLustrel
{

namespace
{

// The caption is word-wrapped and laid out as in an edit control; measureCaption adds DT_CALCRECT
// so that the same format only measures the text.
constexpr uint32_t kCaptionFormat = DT_WORDBREAK | DT_EDITCONTROL;

// Nearest integer of a real value, a half going to the even neighbour.
int nearest(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// The distances of the drawn border from the left, top, right and bottom edges of the canvas.
struct Insets {
    int l = 0;
    int t = 0;
    int r = 0;
    int b = 0;
    void by(int n)
    {
        l += n;
        t += n;
        r += n;
        b += n;
    }
};

// The canvas's size and the insets of the border drawn on it so far.
struct Box {
    const int W;
    const int H;
    Insets i;
};

// A border drawn from the outside in: each ring it draws moves the insets one pixel inwards.
struct Border {
    // Takes the canvas size and the flags the border painters test, and starts with zero insets.
    // The Canvas is held by reference, so it must outlive the Border.
    Border(Canvas& canvas, int appearance, bool defaultFrame, com::OleColor frameColour)
        : c(canvas), box{canvas.Width(), canvas.Height(), {}}, flat(appearance == Lustrel::ombAppearanceFlat),
          threeD(appearance == Lustrel::ombAppearance3D), defaultFrame(defaultFrame), frameColour(frameColour)
    {
    }
    // Outlines the rectangle inside the current insets without moving them, so a later line or
    // ring can still draw on the same pixels.
    void frame(com::OleColor colour)
    {
        const auto& [W, H, i] = box;
        c.DrawRect(i.l, i.t, W - i.r, H - i.b, colour);
    }
    // Draws one outline and then shrinks every inset by one, so the next ring lies just inside it.
    void ring(com::OleColor colour)
    {
        frame(colour);
        box.i.by(1);
    }
    // The dotted outline a borderless button shows in a form designer.
    void designRing()
    {
        // The draw style is changed only around this one ring and is then set back to 0, so later
        // lines are drawn with style 0.
        c.setDrawStyle(2);
        ring(frameColour);
        c.setDrawStyle(0);
    }
    // The default button's frame, where it applies.
    void defaultRing()
    {
        // Does nothing, and leaves the insets untouched, when defaultFrameApplies was false at
        // construction.
        if (defaultFrame) ring(frameColour);
    }

    Canvas& c;
    Box box;
    const bool flat;
    const bool threeD;
    const bool defaultFrame;
    const com::OleColor frameColour;
};

} // namespace

// Keeps the content clear of the border each style draws. An unknown style, which paintBorder
// leaves without a border, gets no margin. The Standard style reserves more room while a focus
// rectangle is to be shown.
Lustrel::Margins Lustrel::contentMargins() const
{
    switch (m_style) {
    case ombStyleStandard:
        return m_showFocus ? Margins{6, 7} : Margins{5, 5};
    case ombStyleActive:
        return {4, 4};
    case ombStyleWin3x:
        return {6, 6};
    default:
        return {0, 0};
    }
}

void Lustrel::Redraw(int state)
{
    // While redrawing is suspended, only the staleness is recorded; paintEvent repaints once it
    // sees m_stale.
    if (m_redrawSuspended) {
        m_stale = true;
        return;
    }
    Canvas canvas;
    skip([&] { canvas.CreatehDC(); });
    // At the screen's resolution, so that text and pictures are as sharp as the widgets beside.
    canvas.setDevicePixelRatio(devicePixelRatioF());
    skip([&] { canvas.CreateBitmap(canvas.hdc(), width(), height()); });
    // The order matters: the border goes last so that it overdraws the edges of the content.
    skip([&] { paintBackground(canvas, state); });
    skip([&] { paintContent(canvas, state); });
    skip([&] { paintBorder(canvas, state); });
    // A widget of zero width or height keeps a null image, which paintEvent skips drawing.
    m_surface = canvas.Width() > 0 && canvas.Height() > 0 ? canvas.image() : QImage();
    m_stale = false;
    // Only schedules a paint; the image is put on screen by paintEvent.
    update();
}

void Lustrel::paintEvent(QPaintEvent*)
{
    // Redraws when a suspended redraw is pending, when the cached image no longer matches the
    // widget's logical size, or when the widget now has another device pixel ratio.
    if (m_stale || m_surface.deviceIndependentSize().toSize() != size() ||
        m_surface.devicePixelRatio() != devicePixelRatioF())
        Redraw(m_state);
    if (m_surface.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_surface);
}

void Lustrel::resizeEvent(QResizeEvent*)
{
    // Every resize rebuilds the image at once, in the current state.
    Redraw(m_state);
}

void Lustrel::paintBackground(Canvas& canvas, int state) const
{
    skip([&] { canvas.InitProperties(); });
    skip([&] {
        // With the 3D appearance the back colour is always m_backColor. An appearance other than
        // 3D or Flat keeps the colour that InitProperties leaves.
        if (m_appearance == ombAppearance3D) {
            canvas.setBackColor(m_backColor);
        } else if (m_appearance == ombAppearanceFlat) {
            // For Flat, hovering changes the colour only in the Active style. Pressing uses the
            // shadow colour in Active and the fore colour otherwise, and captionColor picks a
            // caption colour that contrasts with it.
            com::OleColor c = m_backColor;
            if (state == StateHot && m_style == ombStyleActive) c = m_highlightColor;
            if (state == StateDown) c = m_style == ombStyleActive ? m_shadowColor : m_foreColor;
            canvas.setBackColor(c);
        }
    });
    skip([&] { canvas.Cls(); });
}

com::OleColor Lustrel::captionColor(int state) const
{
    // Mirrors paintBackground: a Flat button that is hot or down takes its caption colour from a
    // colour the background does not use. For example, Flat and down in the Active style puts a
    // highlight-coloured caption on a shadow-coloured background.
    if (m_appearance != ombAppearanceFlat || state == StateUp) return m_foreColor;
    if (state == StateHot) return m_style == ombStyleActive ? m_shadowColor : m_foreColor;
    return m_style == ombStyleActive ? m_highlightColor : m_backColor;
}

QRect Lustrel::measureCaption(const Canvas& canvas, int left, int right) const
{
    // The callers use only the width and height of the returned rectangle.
    return canvas.MeasureText(m_caption, left, 0, right, 1, kCaptionFormat | DT_CALCRECT);
}

void Lustrel::layoutPicture(int w, int h, int pw, int ph, int& x, int& y) const
{
    const Margins m = contentMargins();
    // The picture is centred vertically in every alignment; e.g. h 30 and ph 16 give y = 15 - 8 =
    // 7. Right alignment keeps the right margin clear: w 100, pw 32 and a right margin of 5 give x
    // = 63.
    y = h / 2 - ph / 2;
    switch (m_alignment) {
    case ombAlignLeft:
        x = m.left;
        break;
    case ombAlignRight:
        x = w - m.right - pw;
        break;
    case ombAlignCenter:
        x = w / 2 - pw / 2;
        break;
    // An unknown alignment centres the picture like ombAlignCenter.
    default:
        x = w / 2 - pw / 2;
        break;
    }
}

void Lustrel::layoutCaption(const Canvas& canvas, CaptionRect& caption) const
{
    const Margins m = contentMargins();
    const int w = canvas.Width();
    const int h = canvas.Height();
    const QRect measured = measureCaption(canvas, m.left, w - m.left - m.right);
    const int cw = measured.width();
    const int ch = measured.height();
    // Uses integer halves: h 30 and a caption 13 high give top 15 - 6 = 9.
    caption.top = h / 2 - ch / 2;
    switch (m_alignment) {
    case ombAlignLeft:
        caption.left = m.left;
        break;
    case ombAlignRight:
        caption.left = w - m.right - cw;
        break;
    default:
        caption.left = w / 2 - cw / 2;
        break;
    }
    // right is derived from the measured width, so it fits the text as wrapped within these
    // bounds.
    caption.right = caption.left + cw;
    caption.height = ch;
}

void Lustrel::layoutPictureAndCaption(const Canvas& canvas, int pw, int ph, int& x, int& y,
                                      CaptionRect& caption) const
{
    const Margins m = contentMargins();
    const int lm = m.left;
    const int rm = m.right;
    const int w = canvas.Width();
    const int h = canvas.Height();
    const int s = m_pictureSpacing;

    // Centred defaults, which stay in force whenever the alignment switch below has no matching
    // case.
    x = w / 2 - pw / 2;
    y = h / 2 - ph / 2;

    int measureLeft = lm;
    int measureRight = w - rm;
    // Left and right pictures take pw + s from the width the caption may wrap in. A centred
    // picture takes only the spacing, and top and bottom pictures leave the full width.
    switch (m_pictureAlignment) {
    case ombPicAlignLeft:
    case ombPicAlignRight:
        measureLeft = lm + pw + s;
        break;
    case ombPicAlignCenter:
        measureLeft = lm + s;
        break;
    case ombPicAlignTop:
    case ombPicAlignBottom:
        measureRight = w - lm - rm;
        break;
    default:
        break;
    }
    QRect measured = measureCaption(canvas, measureLeft, measureRight);
    const int cw = measured.width();
    const int ch = measured.height();
    // tw and th are the extent of the group with the picture beside the caption, or above or below
    // it.
    const int tw = pw + s + cw;
    const int th = ph + s + ch;

    int cl = measureLeft;
    switch (m_pictureAlignment) {
    // Picture first, then the caption after the spacing. E.g. centred with w 100, pw 16, s 4 and
    // cw 40: tw = 60, x = 50 - 30 = 20 and cl = 20 + 16 + 4 = 40, so the group spans 20 to 80.
    case ombPicAlignLeft:
        switch (m_alignment) {
        case ombAlignLeft:
            x = lm, cl = x + pw + s;
            break;
        case ombAlignRight:
            x = w - rm - tw, cl = x + s + pw;
            break;
        case ombAlignCenter:
            x = w / 2 - tw / 2, cl = x + pw + s;
            break;
        default:
            break;
        }
        break;
    // Caption first and the picture after it. The same numbers, centred, give cl = 20 and x = 20 +
    // 40 + 4 = 64.
    case ombPicAlignRight:
        switch (m_alignment) {
        case ombAlignLeft:
            cl = lm, x = cl + cw + s;
            break;
        case ombAlignRight:
            x = w - rm - pw, cl = x - s - cw;
            break;
        case ombAlignCenter:
            cl = w / 2 - tw / 2, x = cl + cw + s;
            break;
        default:
            break;
        }
        break;
    // A centred picture sits over the middle of the caption's width. Both are later centred
    // vertically, so the picture and caption overlap rather than sit side by side.
    case ombPicAlignCenter:
        switch (m_alignment) {
        case ombAlignLeft:
            cl = lm, x = cw / 2 - pw / 2 + lm;
            break;
        case ombAlignRight:
            cl = w - rm - cw, x = cw / 2 - pw / 2 + cl + lm - rm;
            break;
        case ombAlignCenter:
            cl = w / 2 - cw / 2, x = w / 2 - pw / 2;
            break;
        default:
            break;
        }
        break;
    case ombPicAlignTop:
    case ombPicAlignBottom:
        switch (m_alignment) {
        case ombAlignLeft:
            cl = lm, x = lm;
            break;
        case ombAlignRight:
            cl = w - rm - cw, x = w - pw - rm;
            break;
        case ombAlignCenter:
            cl = w / 2 - cw / 2, x = w / 2 - pw / 2;
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }

    // Measured again at the new left: fixes the right edge.
    measured = measureCaption(canvas, cl, cl + cw);
    caption.left = cl;
    caption.right = cl + measured.width();
    caption.height = measured.height();

    // Top: the picture and caption are stacked as one block centred in h. E.g. h 40, ph 16, s 4
    // and a caption 12 high give th 32, y = nearest(20 - 16) = 4 and caption.top = 24. With h 41
    // the value 4.5 rounds to the even 4.
    switch (m_pictureAlignment) {
    case ombPicAlignTop:
        y = nearest(h / 2.0 - th / 2.0);
        caption.top = y + ph + s;
        break;
    case ombPicAlignBottom:
        // Bottom: the caption leads the block and the picture follows it.
        caption.top = nearest(h / 2.0 - th / 2.0);
        y = caption.top + caption.height + s;
        break;
    default:
        // Beside or overlapping: each is centred on its own height.
        y = h / 2 - ph / 2;
        caption.top = h / 2 - caption.height / 2;
        break;
    }
}

void Lustrel::paintPicture(Canvas& canvas, const com::StdPicture& picture, int state, int x, int y) const
{
    const PaintEffects effects;
    const QSize size = picture.size();
    const int pw = size.width();
    const int ph = size.height();
    // Draws the picture with its mask colour keyed out when m_useMaskColor is set, otherwise
    // unchanged.
    auto plain = [&](int px, int py) {
        if (m_useMaskColor)
            effects.PaintTransparentStdPic(canvas.image(), px, py, pw, ph, picture, 0, 0, m_maskColor);
        else
            effects.PaintNormalStdPic(canvas.image(), px, py, pw, ph, picture, 0, 0);
    };
    const bool flat = m_appearance == ombAppearanceFlat;
    const bool threeD = m_appearance == ombAppearance3D;

    // A disabled button never gets the drop shadow or the style offsets below.
    if (!isEnabled()) {
        // paintContent passes m_pictureDisabled in this case, so it is drawn unchanged.
        if (!m_pictureDisabled.isNone()) {
            skip([&] { plain(x, y); });
        } else if (threeD) {
            // Embossed: a highlight silhouette one pixel down and right, then the shadow
            // silhouette over it at the true place, so only the highlight's lower-right edge
            // shows.
            skip([&] {
                effects.PaintMonoStandardPic(picture, canvas, x + 1, y + 1, pw, ph, m_maskColor,
                                             m_highlightColor, m_useMaskColor);
            });
            skip([&] {
                effects.PaintMonoStandardPic(picture, canvas, x, y, pw, ph, m_maskColor, m_shadowColor,
                                             m_useMaskColor);
            });
        } else {
            skip([&] {
                effects.PaintMonoStandardPic(picture, canvas, x, y, pw, ph, m_maskColor, m_disabledColor,
                                             m_useMaskColor);
            });
        }
        return;
    }

    if (m_dropShadow) {
        skip([&] {
            // In the Popup style the shadow sits exactly under the picture. It becomes visible
            // when hovering lifts the picture 2 pixels up and left.
            const int offset = m_pictureStyle == ombPicStylePopup ? 0 : 2;
            effects.PaintMonoStandardPic(picture, canvas, x + offset, y + offset, pw, ph, m_maskColor,
                                         m_shadowColor, m_useMaskColor);
        });
    }
    skip([&] {
        switch (m_pictureStyle) {
        case ombPicStyleNormal:
            plain(x, y);
            break;
        case ombPicStyleMono:
            // The silhouette uses the fore colour, or the back colour when a Flat button is down;
            // in that case paintBackground fills with the fore colour or, in the Active style, the
            // shadow colour.
            effects.PaintMonoStandardPic(picture, canvas, x, y, pw, ph, m_maskColor,
                                         flat && state == StateDown ? m_backColor : m_foreColor,
                                         m_useMaskColor);
            break;
        case ombPicStylePopup:
            state == StateHot ? plain(x - 2, y - 2) : plain(x, y);
            break;
        case ombPicStyleStatic:
            // For a pressed 3D button, paintContent has already moved everything one pixel down
            // and right. This takes the picture back, so a Static picture stays still.
            state == StateDown&& threeD ? plain(x - 1, y - 1) : plain(x, y);
            break;
        // An unknown picture style draws no picture.
        default:
            break;
        }
    });
}

void Lustrel::paintContent(Canvas& canvas, int state) const
{
    const com::StdPicture* picture = &m_picture;
    // Down prefers the pressed picture, then the hover picture; hot prefers the hover picture.
    // Each falls back to m_picture.
    if (state == StateDown)
        picture = !m_pictureDown.isNone()   ? &m_pictureDown
                  : !m_pictureOver.isNone() ? &m_pictureOver
                                            : &m_picture;
    else if (state == StateHot)
        picture = !m_pictureOver.isNone() ? &m_pictureOver : &m_picture;
    // Disabled overrides any state, but only if a disabled picture is set.
    if (!isEnabled() && !m_pictureDisabled.isNone()) picture = &m_pictureDisabled;

    // The font must be on the canvas before the layout helpers measure the caption.
    skip([&] { canvas.CreateFont(font()); });

    int x = 0;
    int y = 0;
    int pw = 0;
    int ph = 0;
    CaptionRect caption;
    const bool hasPicture = !picture->isNone();
    // There are three layouts: caption only when there is no picture; picture only when
    // m_captionNoAmp is empty, in which case the caption keeps the values CaptionRect starts with;
    // and both otherwise.
    skip([&] {
        if (!hasPicture) {
            layoutCaption(canvas, caption);
            return;
        }
        pw = picture->size().width();
        ph = picture->size().height();
        if (m_captionNoAmp.isEmpty())
            layoutPicture(canvas.Width(), canvas.Height(), pw, ph, x, y);
        else
            layoutPictureAndCaption(canvas, pw, ph, x, y, caption);
    });

    // A pressed 3D button shifts its content one pixel down and right.
    if (state == StateDown && m_appearance == ombAppearance3D) {
        caption.left += 1;
        caption.top += 1;
        caption.right += 1;
        x += 1;
        y += 1;
    }

    if (hasPicture) skip([&] { paintPicture(canvas, *picture, state, x, y); });

    // The disabled branches below replace this colour with their own.
    if (!m_captionNoAmp.isEmpty()) skip([&] { canvas.setForeColor(captionColor(state)); });

    skip([&] {
        // An empty caption draws nothing, so its font need not even be loaded.
        if (m_caption.isEmpty()) return;
        const int bottom = caption.height;
        if (isEnabled()) {
            canvas.DrawTextOut(m_caption, caption.left, caption.top, caption.right, bottom, kCaptionFormat);
        } else if (m_appearance == ombAppearance3D) {
            canvas.setForeColor(m_highlightColor);
            canvas.DrawTextOut(m_caption, caption.left + 1, caption.top + 1, caption.right + 1, bottom,
                               kCaptionFormat);
            canvas.setForeColor(m_shadowColor);
            canvas.DrawTextOut(m_caption, caption.left, caption.top, caption.right, bottom, kCaptionFormat);
        } else {
            canvas.setForeColor(m_disabledColor);
            canvas.DrawTextOut(m_caption, caption.left, caption.top, caption.right, bottom, kCaptionFormat);
        }
    });

    // Only the Win3x style puts the focus rectangle around the content. paintStandardBorder and
    // paintActiveBorder draw theirs inside the border instead, and paintWin3xBorder draws none.
    if (isEnabled() && m_showFocus && m_hasFocus && m_style == ombStyleWin3x) {
        skip([&] {
            // The rectangle goes around the caption with one pixel to spare, or around the picture
            // with two pixels when there is no caption text.
            if (!m_captionNoAmp.isEmpty())
                canvas.DrawFocusRect(caption.left - 1, caption.top - 1, caption.right + 1,
                                     caption.top + caption.height + 1);
            else if (hasPicture)
                canvas.DrawFocusRect(x - 2, y - 2, x + pw + 2, y + ph + 2);
        });
    }
}

bool Lustrel::defaultFrameApplies() const
{
    // When m_userMode is false, the default frame shows even on a disabled button; otherwise it
    // shows only on an enabled one.
    return m_default && m_showDefault && (isEnabled() || !m_userMode);
}

void Lustrel::paintBorder(Canvas& canvas, int state) const
{
    // Styles other than these three draw no border, matching their zero contentMargins.
    switch (m_style) {
    case ombStyleStandard:
        paintStandardBorder(canvas, state);
        break;
    case ombStyleActive:
        paintActiveBorder(canvas, state);
        break;
    case ombStyleWin3x:
        paintWin3xBorder(canvas, state);
        break;
    default:
        break;
    }
}

void Lustrel::paintStandardBorder(Canvas& c, int state) const
{
    Border b(c, m_appearance, defaultFrameApplies(), m_borderColor);
    // The structured binding refers into b.box, so changing i moves the insets that b.ring and
    // b.frame use.
    auto& [W, H, i] = b.box;

    if (m_borderStyle == ombBorderSingle) {
        // Only Flat draws a single border ring here; a 3D button's outer edge comes from the bevel
        // below.
        if (b.flat) {
            b.ring(m_borderColor);
        }
    } else if (m_borderStyle == ombBorderNone && !m_userMode && b.flat) {
        b.designRing();
    }

    // Raised bevel: highlight on the top and left, and a shadow line inside a border-coloured line
    // on the right and bottom. With no rings before it, the insets end at 2 on the left and top
    // and 3 on the right and bottom.
    if (b.threeD && (state == StateUp || state == StateHot)) {
        b.defaultRing();
        c.DrawLine(i.l, i.t, W - i.r, i.t, m_highlightColor);
        c.DrawLine(i.l, i.t, i.l, H - i.b, m_highlightColor);
        c.DrawLine(W - i.r - 2, i.t + 1, W - i.r - 2, H - i.b, m_shadowColor);
        c.DrawLine(W - i.r - 1, i.t, W - i.r - 1, H - i.b, m_borderColor);
        c.DrawLine(i.l + 1, H - i.b - 2, W - i.r - 1, H - i.b - 2, m_shadowColor);
        c.DrawLine(i.l, H - i.b - 1, W - i.r, H - i.b - 1, m_borderColor);
        i.by(2);
        i.r += 1;
        i.b += 1;
    } else if (b.threeD && state == StateDown) {
        b.defaultRing();
        b.frame(m_shadowColor);
        i.by(3);
        i.r -= 1;
        i.b -= 1;
    } else if (b.flat) {
        // Flat leaves one pixel of space between the border and the focus rectangle.
        b.defaultRing();
        i.by(1);
    }

    if (isEnabled() && m_showFocus && m_hasFocus) c.DrawFocusRect(i.l, i.t, W - i.r, H - i.b);
}

void Lustrel::paintActiveBorder(Canvas& c, int state) const
{
    Border b(c, m_appearance, defaultFrameApplies(), m_borderColor);
    auto& [W, H, i] = b.box;

    if (m_borderStyle == ombBorderSingle) {
        // Unlike Standard, the single ring is drawn for any appearance, and it turns to the
        // disabled colour when the button is disabled.
        b.ring(isEnabled() ? m_borderColor : m_disabledColor);
    } else if (m_borderStyle == ombBorderNone && !m_userMode) {
        b.designRing();
    }

    // Up: a raised edge appears only on the default button; otherwise an Active 3D button shows no
    // bevel until hovered.
    if (b.threeD && state == StateUp) {
        if (defaultFrameApplies()) {
            b.defaultRing();
            c.DrawRect3D(i.l, i.t, W - i.r, H - i.b, m_highlightColor, m_shadowColor);
            i.by(1);
        }
    } else if (b.threeD && state == StateHot) {
        // Hot: a one-pixel highlight on the top and left and a shadow on the bottom and right. The
        // insets grow by 3, leaving a gap before the focus rectangle.
        b.defaultRing();
        c.DrawLine(i.l, i.t, W - i.r, i.t, m_highlightColor);
        c.DrawLine(i.l, i.t, i.l, H - i.b, m_highlightColor);
        c.DrawLine(W - i.r - 1, i.t + 1, W - i.r - 1, H - i.b, m_shadowColor);
        c.DrawLine(i.l + 1, H - i.b - 1, W - i.r - 1, H - i.b - 1, m_shadowColor);
        i.by(3);
    } else if (b.threeD && state == StateDown) {
        b.defaultRing();
        // Pressed: the same edge with its colours swapped, so it looks sunken. From zero the
        // insets end at 4 on the left and top and 2 on the right and bottom, one pixel down and
        // right of where hot puts them.
        c.DrawRect3D(i.l, i.t, W - i.r, H - i.b, m_shadowColor, m_highlightColor);
        i.by(4);
        i.r -= 2;
        i.b -= 2;
    } else if (b.flat && defaultFrameApplies()) {
        // Flat: an outline for the default frame without moving the insets, then a gap of 1 pixel
        // when up and 2 otherwise.
        b.frame(m_borderColor);
        i.by(state == StateUp ? 1 : 2);
    }

    if (isEnabled() && m_showFocus && m_hasFocus) c.DrawFocusRect(i.l, i.t, W - i.r, H - i.b);
}

void Lustrel::paintWin3xBorder(Canvas& c, int state) const
{
    Border b(c, m_appearance, defaultFrameApplies(), m_borderColor);
    auto& [W, H, i] = b.box;

    if (m_borderStyle == ombBorderSingle) {
        // The outline in the ambient back colour is overdrawn by four border lines that each start
        // one pixel in from the corners. The corner pixels keep the ambient colour, so the border
        // looks rounded.
        b.frame(ambientBackColor());
        c.DrawLine(i.l + 1, i.t, W - i.r - 1, i.t, m_borderColor);
        c.DrawLine(i.l, i.t + 1, i.l, H - i.b - 1, m_borderColor);
        c.DrawLine(W - i.r - 1, i.t + 1, W - i.r - 1, H - i.b - 1, m_borderColor);
        c.DrawLine(i.l + 1, H - i.b - 1, W - i.r - 1, H - i.b - 1, m_borderColor);
        i.by(1);
        b.defaultRing();
    } else if (m_borderStyle == ombBorderNone) {
        if (!m_userMode) {
            b.designRing();
        }
        b.defaultRing();
    }

    // Only 3D gets a bevel; a Flat Win3x button ends with the outline rings.
    if (!b.threeD) return;
    if (state == StateUp || state == StateHot) {
        // Two-pixel raised bevel: the outline and an inner line in highlight on the top and left,
        // then two shadow lines on the bottom and on the right, which overdraw the outline there.
        b.frame(m_highlightColor);
        c.DrawLine(i.l + 1, i.t, i.l + 1, H - i.b, m_highlightColor);
        c.DrawLine(i.l, i.t + 1, W - i.r, i.t + 1, m_highlightColor);
        c.DrawLine(i.l, H - i.b - 1, W - i.r, H - i.b - 1, m_shadowColor);
        c.DrawLine(i.l + 1, H - i.b - 2, W - i.r, H - i.b - 2, m_shadowColor);
        c.DrawLine(W - i.r - 1, i.t, W - i.r - 1, H - i.b, m_shadowColor);
        c.DrawLine(W - i.r - 2, i.t + 1, W - i.r - 2, H - i.b, m_shadowColor);
        i.by(2);
        i.b += 1;
        i.r += 1;
    } else if (state == StateDown) {
        // Pressed: a one-pixel shadow on the top and left only.
        c.DrawLine(i.l, i.t, W - i.r, i.t, m_shadowColor);
        c.DrawLine(i.l, i.t, i.l, H - i.b, m_shadowColor);
        i.by(3);
        i.r -= 1;
        i.b -= 1;
    }
}

} // namespace ombLustrel
