/*
 * Provides an off-screen drawing surface over an RGB32 QImage whose logical coordinates map to
 * device pixels through m_ratio. Nearly every pixel operation goes through plot, which clips to
 * the logical size m_width by m_height and applies the current draw mode. Many methods switch
 * m_drawMode, m_drawStyle or m_foreColor for one call and restore them afterwards. CreateBitmap
 * and InitProperties throw through requireDc until CreatehDC has set a handle. Text is laid out
 * once by layoutText, which both MeasureText and DrawTextOut use, so measured and drawn lines
 * always agree.
 */
#include "controls/Canvas.h"

#include "runtime/vb/VbError.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ombLustrel
{

namespace
{

// A ColorRef keeps red in the low byte, green in the next and blue in the third, as the shifts
// show; 0x0000FF gives pure red. Any top byte is dropped, and qRgb makes the result opaque.
QRgb toQRgb(com::ColorRef c)
{
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

// Display text of a caption: "&" removed, the character after it marked, "&&" shown as "&".
QString stripPrefixes(const QString& text, QList<int>* marks)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            if (i + 1 < text.size()) {
                if (text[i + 1] == u'&') {
                    out += u'&';
                    ++i;
                    continue;
                }
                // The mark is the index the next character will get in out, so it is the character
                // after the "&". For example, "&File" becomes "File" with marks {0}, and "a&&b"
                // becomes "a&b" with no marks. A lone trailing "&" is dropped without a mark.
                if (marks) marks->append(static_cast<int>(out.size()));
            }
            continue;
        }
        out += text[i];
    }
    return out;
}

} // namespace

// Splits the shown text into paragraphs and, with DT_WORDBREAK, wraps each paragraph greedily to
// width. Prefix marks are then mapped onto the lines as character positions to underline.
QList<TextLine> layoutText(const QString& text, const QFont& font, int width, uint32_t options)
{
    QList<int> marks;
    const QString shown = (options & DT_NOPREFIX) ? text : stripPrefixes(text, &marks);
    const QFontMetrics fm(font);

    // Lines as ranges of the shown text.
    struct Range {
        qsizetype start;
        qsizetype length;
    };
    QList<Range> ranges;
    QList<Range> paragraphs;
    // With DT_SINGLELINE, line breaks stay inside the one line and are not split.
    if (options & DT_SINGLELINE) {
        paragraphs.append({0, shown.size()});
    } else {
        qsizetype start = 0;
        // The loop runs to i == size so the last paragraph is closed. "\r\n" counts as one break,
        // and "a\n" gives "a" followed by an empty line.
        for (qsizetype i = 0; i <= shown.size(); ++i) {
            if (i == shown.size() || shown[i] == u'\n' || shown[i] == u'\r') {
                paragraphs.append({start, i - start});
                if (i < shown.size() && shown[i] == u'\r' && i + 1 < shown.size() && shown[i + 1] == u'\n')
                    ++i;
                start = i + 1;
            }
        }
    }

    // A paragraph is measured as one whole string, so kerning across words is counted.
    const bool wrap = (options & DT_WORDBREAK) && !(options & DT_SINGLELINE);
    auto widthOf = [&](qsizetype start, qsizetype length) {
        return fm.horizontalAdvance(shown.mid(start, length));
    };
    for (const Range& para : paragraphs) {
        if (!wrap || widthOf(para.start, para.length) <= width) {
            ranges.append(para);
            continue;
        }
        qsizetype pos = para.start;
        const qsizetype end = para.start + para.length;
        while (pos < end) {
            // Greedy: take words while they fit.
            qsizetype lineEnd = pos;
            qsizetype scan = pos;
            // Each step takes the run of spaces before a word and then the word itself. Fit is
            // always measured from pos, so the spaces between words count towards the width.
            while (scan < end) {
                qsizetype wordEnd = scan;
                while (wordEnd < end && shown[wordEnd] == u' ')
                    ++wordEnd;
                while (wordEnd < end && shown[wordEnd] != u' ')
                    ++wordEnd;
                if (widthOf(pos, wordEnd - pos) <= width) {
                    lineEnd = wordEnd;
                    scan = wordEnd;
                } else {
                    break;
                }
            }
            // If not even one word fits, the line breaks between characters. For example, if only
            // "abc" of "abcdef" fits, the line holds three characters. The first character is
            // always taken so the loop keeps moving, and the run stops at a space.
            if (lineEnd == pos) {
                // A word too long for the line breaks between characters (at least one each).
                qsizetype chars = 1;
                while (pos + chars < end && shown[pos + chars] != u' ' && widthOf(pos, chars + 1) <= width)
                    ++chars;
                lineEnd = pos + chars;
            }
            // Trailing spaces are trimmed from the line, and leading spaces are skipped for the
            // next one, so a break never shows a space.
            qsizetype trimmed = lineEnd;
            while (trimmed > pos && shown[trimmed - 1] == u' ')
                --trimmed;
            ranges.append({pos, trimmed - pos});
            pos = lineEnd;
            while (pos < end && shown[pos] == u' ')
                ++pos;
        }
    }

    QList<TextLine> lines;
    for (const Range& r : ranges) {
        TextLine line{shown.mid(r.start, r.length), {}};
        // A mark inside a trimmed space or outside this line's range gives no underline on this
        // line.
        for (int m : marks) {
            if (m >= r.start && m < r.start + r.length) line.underlined.append(static_cast<int>(m - r.start));
        }
        lines.append(line);
    }
    // Without this, empty text would give a single empty line, and MeasureText would then report
    // one line's height.
    if (shown.isEmpty()) lines.clear();
    return lines;
}

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// The handle is just this object's address. requireDc only checks that it is not zero.
intptr_t Canvas::CreatehDC()
{
    m_hdc = reinterpret_cast<intptr_t>(this);
    return m_hdc;
}

void Canvas::requireDc(const QString& source) const
{
    if (m_hdc == 0)
        throw vb::VbError(vb::ErrObjectDefined,
                          QStringLiteral("Must set hDC property before performing this operation"), source);
}

// The logical size is clamped to zero or more, while the image is at least 1 by 1 device pixel and
// starts black. The previous image is kept in m_originalBitmap. The first argument is ignored.
void Canvas::CreateBitmap(intptr_t, int bitmapWidth, int bitmapHeight)
{
    requireDc(QStringLiteral("CreateBitmap"));
    m_width = std::max(0, bitmapWidth);
    m_height = std::max(0, bitmapHeight);
    QImage bitmap(std::max(1, device(m_width)), std::max(1, device(m_height)), QImage::Format_RGB32);
    bitmap.setDevicePixelRatio(m_ratio);
    bitmap.fill(Qt::black);
    m_originalBitmap = std::exchange(m_image, bitmap);
}

// The logical size in device pixels, capped by the real image size, because SelectBmp can install
// a smaller image without changing m_width or m_height. For example, at ratio 1.5 a width of 10
// becomes 15.
QSize Canvas::deviceArea() const
{
    if (m_image.isNull()) return QSize(0, 0);
    return {std::min(device(m_width), m_image.width()), std::min(device(m_height), m_image.height())};
}

// The description matches CreateBitmapArray's layout: 4 bytes per pixel, rows with no padding, one
// plane and 32 bits.
BitmapDescription Canvas::BITMAP() const
{
    const QSize area = deviceArea();
    return {area.width(), area.height(), area.width() * 4, 1, 32};
}

// Writes the bytes as blue, green, red and a zero byte for each pixel, rows from top to bottom.
// The area may be smaller than the image, so each row is read only as far as its width.
void Canvas::CreateBitmapArray(QByteArray& bytes) const
{
    const QSize area = deviceArea();
    bytes = QByteArray(qsizetype(area.width()) * 4 * area.height(), '\0');
    char* out = bytes.data();
    for (int y = 0; y < area.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            *out++ = static_cast<char>(qBlue(row[x]));
            *out++ = static_cast<char>(qGreen(row[x]));
            *out++ = static_cast<char>(qRed(row[x]));
            *out++ = 0;
        }
    }
}

void Canvas::DrawFromArray(const QByteArray& bytes)
{
    const QSize area = deviceArea();
    const qsizetype rowBytes = qsizetype(area.width()) * 4;
    // A short array changes only the leading pixels, and bytes past the area are ignored.
    const qsizetype count = std::min(bytes.size(), rowBytes * area.height());
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    for (qsizetype i = 0; i < count; i += 4) {
        QRgb& pixel =
            reinterpret_cast<QRgb*>(m_image.scanLine(static_cast<int>(i / rowBytes)))[(i % rowBytes) / 4];
        // A pixel the array ends inside keeps its channels past the end; the fourth byte is unused.
        const int green = i + 1 < count ? in[i + 1] : qGreen(pixel);
        const int red = i + 2 < count ? in[i + 2] : qRed(pixel);
        pixel = qRgb(red, green, in[i]);
    }
}

// Converting to RGB32 keeps valid the scanLine casts to QRgb in plot and elsewhere. The device
// pixel ratio is carried over by hand, and device() adopts it. A null image is installed as given
// and leaves the ratio unchanged. Returns the image that was selected before.
QImage Canvas::SelectBmp(QImage bitmap)
{
    if (!bitmap.isNull()) {
        const qreal ratio = bitmap.devicePixelRatio();
        if (bitmap.format() != QImage::Format_RGB32) bitmap = bitmap.convertToFormat(QImage::Format_RGB32);
        bitmap.setDevicePixelRatio(ratio);
        m_ratio = ratio;
    }
    return std::exchange(m_image, bitmap);
}

// Shares the whole image when it matches the area, and otherwise copies just the area with its
// ratio.
com::StdPicture Canvas::Picture() const
{
    const QSize area = deviceArea();
    if (area.isEmpty()) return {};
    if (area == m_image.size()) return com::StdPicture(m_image);
    QImage part = m_image.copy(QRect(QPoint(0, 0), area));
    part.setDevicePixelRatio(m_image.devicePixelRatio());
    return com::StdPicture(part);
}

// Rounds to the nearest pixel, so 3 at ratio 1.25 gives 3.75 and then 4. Adjacent logical pixels
// therefore tile without gaps.
int Canvas::device(int v) const
{
    return m_ratio == 1.0 ? v : static_cast<int>(std::lround(v * m_ratio));
}

// Resets pen, brush and text state. Fill style 1 is treated as hollow by ClsRect, DrawRect and
// FillRoundRect.
void Canvas::InitProperties()
{
    requireDc(QStringLiteral("Initialize"));
    m_currentX = 0;
    m_currentY = 0;
    setDrawMode(R2_COPYPEN);
    setDrawStyle(0);
    setDrawWidth(1);
    setFillColor(0x8000000Fu);
    setFillStyle(1);
    setFontTransparent(true);
    setForeColor(0x80000012u);
    setScaleMode(3);
}

void Canvas::setBackColor(com::OleColor newBackColor)
{
    m_backColor = com::translateColor(newBackColor);
}

void Canvas::setFillColor(com::OleColor color)
{
    m_fillColor = com::translateColor(color);
}

void Canvas::setForeColor(com::OleColor color)
{
    m_foreColor = com::translateColor(color);
}

// Clips in logical units, then covers device pixels from device(x) to device(x+1). R2_NOT inverts
// and ignores the colour. R2_XORPEN flips only the colour bits, and any other mode copies the
// colour.
void Canvas::plot(int x, int y, com::ColorRef color)
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const QRgb value = toQRgb(color);
    const int x1 = std::min(device(x + 1), m_image.width());
    const int y1 = std::min(device(y + 1), m_image.height());
    for (int dy = device(y); dy < y1; ++dy) {
        QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(dy));
        for (int dx = device(x); dx < x1; ++dx) {
            switch (m_drawMode) {
            case R2_NOT:
                row[dx] = row[dx] ^ 0x00FFFFFFu;
                break;
            case R2_XORPEN:
                row[dx] = row[dx] ^ (value & 0x00FFFFFFu);
                break;
            default:
                row[dx] = value;
                break;
            }
        }
    }
}

// Outside the surface or image this returns 0, the same value as black.
com::ColorRef Canvas::pixelAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
    if (device(x) >= m_image.width() || device(y) >= m_image.height()) return 0;
    return com::fromQColor(QColor(m_image.pixel(device(x), device(y))));
}

// Only the logical area is cleared; the fast path fills the whole image when the area covers it.
void Canvas::Cls()
{
    const QSize area = deviceArea();
    if (area.isEmpty()) return;
    if (area == m_image.size()) {
        m_image.fill(toQRgb(m_backColor));
        return;
    }
    for (int y = 0; y < area.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill_n(row, area.width(), toQRgb(m_backColor));
    }
}

// right and bottom are exclusive. The colour is always copied, whatever the draw mode.
void Canvas::ClsRect(int left, int top, int right, int bottom)
{
    if (m_fillStyle != 0) return; // a hollow brush paints nothing
    const int saved = m_drawMode;
    m_drawMode = R2_COPYPEN;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            plot(x, y, m_fillColor);
    m_drawMode = saved;
}

void Canvas::FillRectangle(int left, int top, int right, int bottom, com::OleColor color)
{
    const com::ColorRef c = com::translateColor(color);
    const int saved = m_drawMode;
    m_drawMode = R2_COPYPEN;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            plot(x, y, c);
    m_drawMode = saved;
}

// Inverts every other pixel by (x + y) parity, so drawing the same rectangle twice restores it.
// Corners belong to the top and bottom rows only. A single row or column is visited once, because
// a second inversion would undo it.
void Canvas::DrawFocusRect(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top) return;
    const int saved = m_drawMode;
    m_drawMode = R2_NOT;
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0) plot(x, y, 0);
    };
    for (int x = left; x < right; ++x) {
        dot(x, top);
        if (bottom - 1 != top) dot(x, bottom - 1);
    }
    for (int y = top + 1; y < bottom - 1; ++y) {
        dot(left, y);
        if (right - 1 != left) dot(right - 1, y);
    }
    m_drawMode = saved;
}

// Rounds to the nearest pixel under the current rounding mode, and drops the colour's top byte.
void Canvas::DrawPixel(float x, float y, com::ColorRef color)
{
    const int saved = m_drawMode;
    m_drawMode = R2_COPYPEN;
    plot(static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y)), color & 0xFFFFFF);
    m_drawMode = saved;
}

// m_patternStep carries on across calls, so with draw style 2 the alternate-pixel dots continue
// from segment to segment. The pen is a square of m_drawWidth pixels: width 3 covers offsets -1 to
// 1, and width 2 covers -1 to 0. Equal end points draw nothing. The current position always
// becomes (x2, y2).
void Canvas::lineWithPattern(int x1, int y1, int x2, int y2, com::ColorRef color)
{
    // Bresenham from (x1, y1) towards (x2, y2), the end point left out.
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    const int half = m_drawWidth / 2;
    while (x != x2 || y != y2) {
        const bool on = m_drawStyle != 2 || (m_patternStep % 2) == 0;
        ++m_patternStep;
        if (on) {
            for (int oy = -half; oy < m_drawWidth - half; ++oy)
                for (int ox = -half; ox < m_drawWidth - half; ++ox)
                    plot(x + ox, y + oy, color);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    m_currentX = x2;
    m_currentY = y2;
}

// A pen colour of -1 means the current fore colour. Any other value is translated and used just
// for this line.
void Canvas::DrawLine(int left, int top, int right, int bottom, int64_t penColor)
{
    if (penColor == -1) {
        lineWithPattern(left, top, right, bottom, m_foreColor);
        return;
    }
    const com::ColorRef remembered = m_foreColor;
    setForeColor(static_cast<com::OleColor>(penColor));
    lineWithPattern(left, top, right, bottom, m_foreColor);
    m_foreColor = remembered;
}

// Corners are swapped into order first, and an empty rectangle draws nothing. The fill covers only
// the inside, leaving the outline's pixels for the pen.
void Canvas::DrawRect(int left, int top, int right, int bottom, com::OleColor penColor)
{
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1) return;
    const com::ColorRef remembered = m_foreColor;
    setForeColor(penColor);
    if (m_fillStyle == 0) {
        const int saved = m_drawMode;
        m_drawMode = R2_COPYPEN;
        for (int y = top + 1; y < bottom - 1; ++y)
            for (int x = left + 1; x < right - 1; ++x)
                plot(x, y, m_fillColor);
        m_drawMode = saved;
    }
    // The outline runs round the inside of the rectangle's limits, clockwise from the top left.
    m_patternStep = 0;
    const int r = right - 1;
    const int b = bottom - 1;
    // Four lines here would draw nothing, or draw pixels twice, so a plain run is drawn instead.
    if (r == left || b == top) {
        // One pixel wide or high: a single run.
        for (int y = top; y <= b; ++y)
            for (int x = left; x <= r; ++x)
                plot(x, y, m_foreColor);
    } else {
        lineWithPattern(left, top, r, top, m_foreColor);
        lineWithPattern(r, top, r, b, m_foreColor);
        lineWithPattern(r, b, left, b, m_foreColor);
        lineWithPattern(left, b, left, top, m_foreColor);
    }
    m_foreColor = remembered;
}

// Draws the highlight on the left and top edges and the shadow on the right and bottom edges,
// always solid. Each line leaves out its end point, so the left edge runs from bottom - 1 up to
// top, and the top edge from left to right - 1.
void Canvas::DrawRect3D(int left, int top, int right, int bottom, com::OleColor highlightColor,
                        com::OleColor shadowColor)
{
    const com::ColorRef hi = com::translateColor(highlightColor);
    const com::ColorRef sh = com::translateColor(shadowColor);
    const int savedStyle = m_drawStyle;
    m_drawStyle = 0;
    lineWithPattern(left, bottom - 1, left, top - 1, hi);
    lineWithPattern(left, top, right, top, hi);
    lineWithPattern(right - 1, top + 1, right - 1, bottom, sh);
    lineWithPattern(right - 1, bottom - 1, left, bottom - 1, sh);
    m_drawStyle = savedStyle;
}

void Canvas::DrawRoundRect(int left, int top, int right, int bottom, com::OleColor outlineColor,
                           com::OleColor)
{
    // An outline colour of 0 keeps the current fore colour. The last argument is ignored, and so
    // is the draw mode.
    if (m_image.isNull()) return;
    const com::ColorRef remembered = m_foreColor;
    if (outlineColor != 0) setForeColor(outlineColor);
    QPainter p(&m_image);
    p.setPen(QColor(toQRgb(m_foreColor)));
    if (m_fillStyle == 0)
        p.setBrush(QColor(toQRgb(m_fillColor)));
    else
        p.setBrush(Qt::NoBrush);
    // Width and height are one less, because a one-pixel pen around a QRect covers one more pixel
    // than its size.
    p.drawRoundedRect(QRect(left, top, right - left - 1, bottom - top - 1), 7.5, 7.5);
    p.end();
    m_foreColor = remembered;
}

// Draws the outline pixel by pixel with stepped corners about five pixels deep, then flood-fills
// with the brush from a seed point just inside the top-left corner.
void Canvas::FillRoundRect(int left, int top, int right, int bottom, com::OleColor outlineColor,
                           com::OleColor)
{
    const com::ColorRef c = com::translateColor(outlineColor);
    const int savedStyle = m_drawStyle;
    m_drawStyle = 0;
    const int y = top;
    auto px = [&](int x, int yy) { plot(x, yy, c); };
    lineWithPattern(left + 5, y, right - 4, y, c);
    px(left + 3, y + 1), px(left + 4, y + 1), px(right - 4, y + 1), px(right - 3, y + 1);
    px(left + 2, y + 2), px(right - 2, y + 2);
    px(left + 1, y + 3), px(right - 1, y + 3);
    px(left + 1, y + 4), px(right - 1, y + 4);
    lineWithPattern(left, y + 5, left, bottom - 4, c);
    lineWithPattern(right, y + 5, right, bottom - 4, c);
    px(left + 1, bottom - 4), px(right - 1, bottom - 4), px(left + 1, bottom - 3), px(right - 1, bottom - 3);
    px(left + 2, bottom - 2), px(right - 2, bottom - 2);
    px(left + 3, bottom - 1), px(left + 4, bottom - 1), px(right - 3, bottom - 1), px(right - 4, bottom - 1);
    lineWithPattern(left + 5, bottom, right - 4, bottom, c);
    m_drawStyle = savedStyle;

    // Flood fill with the brush, bounded by the outline colour.
    if (m_fillStyle != 0 || m_width <= 0) return;
    const com::ColorRef boundary = c;
    const com::ColorRef fill = m_fillColor;
    // When the outline and fill colours are equal, the fill is skipped.
    if (boundary == fill) return;
    const int savedMode = m_drawMode;
    m_drawMode = R2_COPYPEN;
    // A stack-based four-neighbour fill stops at the outline colour and at pixels that already
    // have the fill colour, so each pixel is painted once.
    QList<QPoint> stack{QPoint(left + 2, y + 6)};
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        if (p.x() < 0 || p.y() < 0 || p.x() >= m_width || p.y() >= m_height) continue;
        const com::ColorRef pixel = pixelAt(p.x(), p.y());
        if (pixel == boundary || pixel == fill) continue;
        plot(p.x(), p.y(), fill);
        stack.append({QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()), QPoint(p.x(), p.y() + 1),
                      QPoint(p.x(), p.y() - 1)});
    }
    m_drawMode = savedMode;
}

// A band count of zero is replaced by 256 for good. For example, a 512 by 512 rectangle gives
// steps of 2: band i is an L of the bottom and right strips, with each channel i/bands of the way
// from start to end. What remains is filled with the end colour.
void Canvas::FillRectGradient(int left, int top, int right, int bottom, com::OleColor startColor,
                              com::OleColor endColor)
{
    // Bands nest into the bottom-right corner, from the start colour outside to the end colour.
    if (m_gradientBands == 0) m_gradientBands = 256;
    const int bands = m_gradientBands;
    const int w = right - left;
    const int h = bottom - top;
    const int hstep = static_cast<int>(std::nearbyint(double(h) / bands));
    const int wstep = static_cast<int>(std::nearbyint(double(w) / bands));
    const com::ColorRef from = com::translateColor(startColor);
    const com::ColorRef to = com::translateColor(endColor);
    auto mix = [&](int shift, int i) {
        const int a = static_cast<int>((from >> shift) & 0xFF);
        const int b = static_cast<int>((to >> shift) & 0xFF);
        return a + (b - a) * i / bands;
    };
    int rr = w;
    int rb = h;
    // If both steps round to 0 (a rectangle smaller than half the band count), there are no bands
    // and the end colour fills it all.
    for (int i = 0; i < bands && (hstep > 0 || wstep > 0); ++i) {
        const com::OleColor c = com::rgb(mix(0, i), mix(8, i), mix(16, i));
        FillRectangle(left, top + rb - hstep, left + rr, top + rb, c);
        FillRectangle(left + rr - wstep, top, left + rr, top + rb, c);
        rb -= hstep;
        rr -= wstep;
    }
    FillRectangle(left, top, left + rr, top + rb, to);
}

void Canvas::CreateFont(const QFont& baseFont)
{
    m_font = baseFont;
    m_font.setStyleStrategy(QFont::PreferAntialias);
}

// A coordinate of 0 means the current position, so column 0 is reached only when the current
// position is 0. The right bound 32767 pixels further on leaves the line unbounded in practice.
void Canvas::PrintText(const QString& text, int left, int top)
{
    if (left == 0) left = m_currentX;
    if (top == 0) top = m_currentY;
    DrawTextOut(text, left, top, left + 32767, top + 1, DT_SINGLELINE | DT_NOPREFIX);
}

// bottom is unused. The corners are inclusive, so empty text gives a height of 0 with bottom at
// top - 1.
QRect Canvas::MeasureText(const QString& text, int left, int top, int right, int, uint32_t options) const
{
    const QList<TextLine> lines = layoutText(text, m_font, right - left, options);
    const QFontMetrics fm(m_font);
    int widest = 0;
    for (const TextLine& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line.text));
    return QRect(QPoint(left, top),
                 QPoint(left + widest - 1, top + static_cast<int>(lines.size()) * fm.height() - 1));
}

// With DT_CALCRECT only the measured rectangle is returned.
QRect Canvas::DrawTextOut(const QString& text, int left, int top, int right, int bottom, uint32_t options)
{
    const QRect fitted = MeasureText(text, left, top, right, bottom, options);
    if (options & DT_CALCRECT) return fitted;
    const QList<TextLine> lines = layoutText(text, m_font, right - left, options);
    if (lines.isEmpty() || m_width <= 0 || m_image.isNull()) return fitted;
    const QFontMetrics fm(m_font);
    QPainter p(&m_image);
    p.setFont(m_font);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QColor fore(toQRgb(m_foreColor));
    int y = top;
    const int blockWidth = fitted.width();
    for (const TextLine& line : lines) {
        const int lw = fm.horizontalAdvance(line.text);
        int x = left;
        // Centring and right alignment work within the widest line's width, not within right -
        // left.
        if (options & DT_CENTER)
            x = left + (blockWidth - lw) / 2;
        else if (options & DT_RIGHT)
            x = left + blockWidth - lw;
        // An opaque font fills each line's own box with the back colour before the text is drawn.
        if (!m_fontTransparent) p.fillRect(QRect(x, y, lw, fm.height()), QColor(toQRgb(m_backColor)));
        p.setPen(fore);
        p.drawText(QPoint(x, y + fm.ascent()), line.text);
        for (int u : line.underlined) {
            const int ux = x + fm.horizontalAdvance(line.text.left(u));
            const int uw = fm.horizontalAdvance(line.text.mid(u, 1));
            // The underline sits at least one pixel below the baseline and is at least one pixel
            // wide and high.
            const int uy = y + fm.ascent() + std::max(1, fm.underlinePos());
            p.fillRect(QRect(ux, uy, std::max(1, uw), std::max(1, fm.lineWidth())), fore);
        }
        y += fm.height();
    }
    return fitted;
}

} // namespace ombLustrel
