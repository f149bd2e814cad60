/*
 * Draws pictures and images into QImage surfaces whose device pixel ratio may differ from 1. A
 * picture can be drawn plainly, with a colour key, as a one-colour silhouette, as an embossed
 * disabled figure, or with a blurred shadow. The StdPic entry points check the picture type with
 * requirePicture, turn the picture into an image (pictureImage, keyedOut, onMaskGround) and hand
 * it to drawArea or to the per-pixel routines PaintTransparentDC and PaintDisabledDC. Callers give
 * positions and sizes in logical pixels, which toDevice and deviceArea turn into image pixels at
 * the destination's ratio. Colours given as com::OleColor pass through com::translateColor before
 * toQRgb.
 */
#include "controls/PaintEffects.h"

#include "controls/Canvas.h"
#include "runtime/vb/VbError.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ombLustrel
{

namespace
{

QRgb toQRgb(com::ColorRef c)
{
    // A ColorRef holds red in the low byte, then green, then blue; e.g. 0x00FF0000 becomes blue
    // (0, 0, 255). Any high byte is dropped and the result is opaque.
    return qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

} // namespace

void PaintEffects::requirePicture(const com::StdPicture& picture)
{
    // Any other picture type throws. Every StdPic entry point calls this before its size checks.
    if (picture.type() != com::StdPicture::Bitmap && picture.type() != com::StdPicture::Icon)
        throw vb::VbError::invalidPicture();
}

namespace
{

// The picture's own image: a bitmap at its device pixel ratio, an icon drawn at the given one.
QImage pictureImage(const com::StdPicture& picture, qreal ratio)
{
    return picture.type() == com::StdPicture::Icon ? picture.image(ratio) : picture.image();
}

// A copy in which the pixels of the mask colour are transparent.
QImage keyedOut(QImage image, QRgb mask)
{
    // Only the RGB part is compared, so the mask must carry no alpha bits; the callers clear its
    // high byte. A matching pixel becomes fully transparent black.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0x00FFFFFFu) == mask) row[x] = 0;
        }
    }
    return image;
}

// Draws the logical area (xSrc, ySrc, width, height) of the image at (xDest, yDest), blending
// by its alpha; the parts of the area outside the image draw nothing. An image of another pixel
// ratio is scaled smoothly unless sharp is asked for.
void drawArea(QImage& dest, int xDest, int yDest, int width, int height, const QImage& image, qreal xSrc,
              qreal ySrc, bool sharp = false)
{
    const qreal rs = image.devicePixelRatio();
    const QRectF wanted(xSrc, ySrc, width, height);
    // Clips the wanted logical area to the image. E.g. xSrc -4 and width 20 on a 16-wide image
    // keep 0 to 16, which lands 4 pixels right of xDest.
    const QRectF available = wanted & QRectF(QPointF(0, 0), image.deviceIndependentSize());
    if (available.isEmpty()) return;
    const QRectF target = available.translated(xDest - xSrc, yDest - ySrc);
    // The source rectangle is in the image's own pixels; QPainter scales it to the target's
    // logical size on dest.
    const QRectF source(available.topLeft() * rs, available.size() * rs);
    QPainter p(&dest);
    // Smoothing applies only when the two ratios differ and sharp is not asked for, so sharp keeps
    // hard edges hard.
    p.setRenderHint(QPainter::SmoothPixmapTransform, !sharp && rs != dest.devicePixelRatio());
    p.drawImage(target, image, source);
}

int toDevice(int v, qreal ratio)
{
    // E.g. 5 logical pixels at ratio 1.5 are 7.5, which rounds away from zero to 8.
    return ratio == 1.0 ? v : static_cast<int>(std::lround(v * ratio));
}

// A logical blit area in image pixels at the destination's ratio.
struct DeviceArea {
    int xDest, yDest, xSrc, ySrc, width, height;
};

// The width and height come from rounding both ends rather than the size, so neighbouring areas
// tile without gaps. E.g. xDest 1 and width 3 at ratio 1.5 give dx0 2 and width lround(6) - 2 = 4,
// where toDevice(3) alone would give 5.
DeviceArea deviceArea(int xDest, int yDest, int width, int height, int xSrc, int ySrc, qreal ratio)
{
    const int dx0 = toDevice(xDest, ratio);
    const int dy0 = toDevice(yDest, ratio);
    return {dx0,
            dy0,
            toDevice(xSrc, ratio),
            toDevice(ySrc, ratio),
            toDevice(xDest + width, ratio) - dx0,
            toDevice(yDest + height, ratio) - dy0};
}

} // namespace

// Returns an opaque image of width by height logical pixels at the given ratio, with the picture
// over the mask colour, so that transparent parts of the picture read as the mask colour.
QImage PaintEffects::onMaskGround(const com::StdPicture& picture, int xSrc, int ySrc, int width, int height,
                                  com::ColorRef mask, qreal ratio)
{
    // Soft edges are made hard first (covered at least half: the picture's colour, else the mask
    // colour), so that no pixel of the ground is a blend with the mask colour.
    QImage image = pictureImage(picture, ratio);
    // E.g. alpha 127 becomes 0, so the mask ground shows there; alpha 128 keeps the pixel's colour
    // at full opacity.
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = qAlpha(row[x]) >= 128 ? (row[x] | 0xFF000000u) : 0u;
    }
    // At least one pixel each way, so a zero size still yields a valid image of the mask colour.
    QImage ground(std::max(1, toDevice(width, ratio)), std::max(1, toDevice(height, ratio)),
                  QImage::Format_RGB32);
    ground.setDevicePixelRatio(ratio);
    ground.fill(toQRgb(mask));
    // An icon is drawn at its natural size from the top left; the source offset is not used.
    const bool icon = picture.type() == com::StdPicture::Icon;
    // Drawn sharp, so scaling to another ratio makes no new soft edges.
    drawArea(ground, 0, 0, width, height, image, icon ? 0 : xSrc, icon ? 0 : ySrc, true);
    return ground;
}

void PaintEffects::PaintNormalStdPic(QImage& dest, int xDest, int yDest, int width, int height,
                                     const com::StdPicture& picSource, int xSrc, int ySrc) const
{
    requirePicture(picSource);
    if (width <= 0 || height <= 0) return;
    // Icons are painted by the picture's icon into the whole rectangle; xSrc and ySrc apply only
    // to bitmaps.
    if (picSource.type() == com::StdPicture::Icon) {
        QPainter p(&dest);
        picSource.icon().paint(&p, QRect(xDest, yDest, width, height));
        return;
    }
    drawArea(dest, xDest, yDest, width, height, picSource.image(), xSrc, ySrc);
}

void PaintEffects::PaintTransparentDC(QImage& dest, int xDest, int yDest, int width, int height,
                                      const QImage& src, int xSrc, int ySrc, com::OleColor clrMask) const
{
    // Only the RGB bits count when pixels are compared with the mask.
    const QRgb mask = toQRgb(com::translateColor(clrMask)) & 0x00FFFFFFu;
    const qreal rd = dest.devicePixelRatio();
    QImage source = src;
    // Rescaled so that one source pixel meets one destination pixel in the loop below; xSrc and
    // ySrc are then converted at the destination's ratio as well.
    if (source.devicePixelRatio() != rd) {
        // Brought to the destination's resolution first.
        source = source.scaled((source.deviceIndependentSize() * rd).toSize(), Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation);
        source.setDevicePixelRatio(rd);
    }
    // Without an alpha channel, every pixel that is not the mask colour is copied as opaque.
    const bool blend = source.hasAlphaChannel();
    source = source.convertToFormat(blend ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const auto [dx0, dy0, sx0, sy0, w, h] = deviceArea(xDest, yDest, width, height, xSrc, ySrc, rd);
    for (int y = 0; y < h; ++y) {
        const int sy = sy0 + y;
        const int dy = dy0 + y;
        // Rows and columns outside either image are skipped, so the area may hang over any edge.
        if (sy < 0 || sy >= source.height() || dy < 0 || dy >= dest.height()) continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        QRgb* out = reinterpret_cast<QRgb*>(dest.scanLine(dy));
        for (int x = 0; x < w; ++x) {
            const int sx = sx0 + x;
            const int dx = dx0 + x;
            if (sx < 0 || sx >= source.width() || dx < 0 || dx >= dest.width()) continue;
            const QRgb p = in[sx];
            if ((p & 0x00FFFFFFu) == mask) continue;
            const int a = blend ? qAlpha(p) : 255;
            if (a == 0) continue;
            if (a == 255) {
                out[dx] = p | 0xFF000000u;
                continue;
            }
            // A soft edge blends with what lies under it, never with the mask colour.
            const QRgb under = out[dx];
            // A rounded blend: alpha 128 with red 255 over 0 gives (32640 + 127) / 255 = 128. The
            // pixel written is opaque.
            auto mix = [a](int s, int d) { return (s * a + d * (255 - a) + 127) / 255; };
            out[dx] =
                qRgb(mix(qRed(p), qRed(under)), mix(qGreen(p), qGreen(under)), mix(qBlue(p), qBlue(under)));
        }
    }
}

void PaintEffects::PaintTransparentStdPic(QImage& dest, int xDest, int yDest, int width, int height,
                                          const com::StdPicture& picSource, int xSrc, int ySrc,
                                          com::OleColor clrMask) const
{
    requirePicture(picSource);
    if (width <= 0 || height <= 0) return;
    const QRgb mask = toQRgb(com::translateColor(clrMask)) & 0x00FFFFFFu;
    // Icons are rendered at the destination's ratio; a bitmap at another ratio is scaled smoothly
    // by drawArea.
    const QImage keyed = keyedOut(pictureImage(picSource, dest.devicePixelRatio()), mask);
    // An icon is drawn at its natural size from the top left; the source offset is not used.
    const bool icon = picSource.type() == com::StdPicture::Icon;
    drawArea(dest, xDest, yDest, width, height, keyed, icon ? 0 : xSrc, icon ? 0 : ySrc);
}

void PaintEffects::PaintMonoStandardPic(const com::StdPicture& picSource, Canvas& destCanvas, int xDest,
                                        int yDest, int picWidth, int picHeight, com::OleColor clrMask,
                                        com::OleColor clrForeColor, std::optional<bool> useMaskColor) const
{
    requirePicture(picSource);
    if (picWidth <= 0 || picHeight <= 0) return;
    // The figure on a clear ground at the surface's resolution: its transparent and mask-coloured
    // pixels stay clear, its soft edges keep their coverage.
    const qreal ratio = destCanvas.devicePixelRatio();
    // Sized with toDevice, so the silhouette holds as many pixels as the area it covers on the
    // canvas.
    QImage figure(toDevice(picWidth, ratio), toDevice(picHeight, ratio), QImage::Format_ARGB32);
    figure.setDevicePixelRatio(ratio);
    figure.fill(Qt::transparent);
    // The colour key is applied here, and again by PaintTransparentDC below.
    PaintTransparentStdPic(figure, 0, 0, picWidth, picHeight, picSource, 0, 0, clrMask);

    const QRgb fore = toQRgb(com::translateColor(clrForeColor)) & 0x00FFFFFFu;
    // An unset useMaskColor keeps the figure's shape, each pixel keeping its own alpha. false
    // paints the whole picWidth by picHeight rectangle in the fore colour at full alpha.
    const bool keepMask = useMaskColor.value_or(true);
    for (int y = 0; y < figure.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(figure.scanLine(y));
        for (int x = 0; x < figure.width(); ++x)
            row[x] = fore | (keepMask ? row[x] & 0xFF000000u : 0xFF000000u);
    }
    // The pixels now all carry the fore colour, so if that colour equals clrMask they are all
    // skipped as mask and nothing is drawn.
    PaintTransparentDC(destCanvas.image(), xDest, yDest, picWidth, picHeight, figure, 0, 0, clrMask);
}

void PaintEffects::PaintDisabledDC(QImage& dest, int xDest, int yDest, int width, int height,
                                   const QImage& src, int xSrc, int ySrc, com::OleColor clrMask,
                                   com::OleColor clrHighlight, com::OleColor clrShadow) const
{
    // Only 32-bit destinations are written; any other destination is left untouched.
    if (width <= 0 || height <= 0 || dest.depth() != 32) return;
    const QRgb mask = toQRgb(com::translateColor(clrMask)) & 0x00FFFFFFu;
    const QRgb highlight = toQRgb(com::translateColor(clrHighlight));
    const QRgb shadow = toQRgb(com::translateColor(clrShadow));
    const qreal rd = dest.devicePixelRatio();
    const qreal rs = src.devicePixelRatio();
    const auto [dx0, dy0, sx0, sy0, w, h] = deviceArea(xDest, yDest, width, height, xSrc, ySrc, rd);
    const QImage source =
        src.convertToFormat(src.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const bool alpha = source.hasAlphaChannel();

    // The figure, read before anything is written, at the destination's resolution.
    std::vector<char> figure(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        // Takes the nearest lower source pixel for each destination pixel: at rs 1 and rd 2,
        // destination columns 0 to 3 read source columns 0, 0, 1 and 1.
        const int sy = static_cast<int>(std::floor((sy0 + y) * rs / rd));
        if (sy < 0 || sy >= source.height()) continue;
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        for (int x = 0; x < w; ++x) {
            const int sx = static_cast<int>(std::floor((sx0 + x) * rs / rd));
            if (sx < 0 || sx >= source.width()) continue;
            const QRgb p = in[sx];
            const QRgb colour = p & 0x00FFFFFFu;
            // A pixel belongs to the figure when it is opaque enough, not the mask colour and not
            // white; white counts as background.
            figure[static_cast<size_t>(y) * w + x] =
                (!alpha || qAlpha(p) >= 128) && colour != mask && colour != 0x00FFFFFFu;
        }
    }
    // Only negative indices need a check: the loops keep x < w and y < h, and subtracting the
    // offset only lowers them.
    auto inFigure = [&](int x, int y) { return x >= 0 && y >= 0 && figure[static_cast<size_t>(y) * w + x]; };

    // The highlight one pixel right and down, the shadow over it at the figure's place.
    const int offset = toDevice(1, rd);
    for (int y = 0; y < h; ++y) {
        const int dy = dy0 + y;
        if (dy < 0 || dy >= dest.height()) continue;
        QRgb* out = reinterpret_cast<QRgb*>(dest.scanLine(dy));
        for (int x = 0; x < w; ++x) {
            const int dx = dx0 + x;
            if (dx < 0 || dx >= dest.width()) continue;
            // The shadow wins where both apply, so the highlight shows only at the figure's
            // lower-right edge.
            if (inFigure(x, y))
                out[dx] = shadow;
            else if (inFigure(x - offset, y - offset))
                out[dx] = highlight;
        }
    }
}

void PaintEffects::PaintDisabledStdPic(QImage& dest, int xDest, int yDest, int width, int height,
                                       const com::StdPicture& picSource, int xSrc, int ySrc,
                                       com::OleColor clrMask, com::OleColor clrHighlight,
                                       com::OleColor clrShadow) const
{
    requirePicture(picSource);
    if (width <= 0 || height <= 0) return;
    // Flattened onto the mask colour first, so that transparent parts carry the mask colour, which
    // PaintDisabledDC leaves out of the figure.
    const QImage ground = onMaskGround(picSource, xSrc, ySrc, width, height, com::translateColor(clrMask),
                                       dest.devicePixelRatio());
    PaintDisabledDC(dest, xDest, yDest, width, height, ground, 0, 0, clrMask, clrHighlight, clrShadow);
}

void PaintEffects::PaintBlurredStandardPic(const com::StdPicture& picSource, Canvas& destCanvas, int xDest,
                                           int yDest, int picWidth, int picHeight, int smoothness,
                                           com::OleColor clrMask, com::OleColor clrShadow,
                                           bool useMaskColor) const
{
    requirePicture(picSource);
    // A negative smoothness counts as 0, which means no border and no blur passes.
    smoothness = std::max(0, smoothness);
    const int w2 = picWidth + 2 * smoothness;
    const int h2 = picHeight + 2 * smoothness;
    if (w2 <= 0 || h2 <= 0) return;
    const com::ColorRef mask = com::translateColor(clrMask);
    const QRgb maskRgb = toQRgb(mask) & 0x00FFFFFFu;
    // The picture on a mask-coloured ground with a smoothness-wide border all round; e.g.
    // smoothness 2 and a 16 x 16 picture give 20 x 20, with the picture at (2, 2).
    QImage figure(w2, h2, QImage::Format_RGB32);
    figure.fill(toQRgb(mask));
    {
        QPainter p(&figure);
        p.drawImage(smoothness, smoothness, onMaskGround(picSource, 0, 0, picWidth, picHeight, mask));
    }

    // Shadow: the background under the destination area where the picture is transparent,
    // the shadow colour elsewhere; then softened smoothness times by a 3 x 3 average.
    const QImage& back = destCanvas.image();
    QImage shadow(w2, h2, QImage::Format_RGB32);
    const QRgb shade = toQRgb(com::translateColor(clrShadow));
    for (int y = 0; y < h2; ++y) {
        for (int x = 0; x < w2; ++x) {
            // With useMaskColor false, every pixel, border included, takes the shadow colour
            // before blurring.
            const bool clear = useMaskColor && (figure.pixel(x, y) & 0x00FFFFFFu) == maskRgb;
            const QPoint at(xDest + x, yDest + y);
            // Outside the canvas the mask colour is used as the background.
            const QRgb under = back.rect().contains(at) ? back.pixel(at) : toQRgb(mask);
            shadow.setPixel(x, y, clear ? under : shade);
        }
    }
    for (int pass = 0; pass < smoothness; ++pass) {
        // Each pass reads a copy made before it, so no average includes a pixel already changed in
        // the same pass. At the edges, clamping repeats the border pixels.
        const QImage before = shadow;
        for (int y = 0; y < h2; ++y) {
            for (int x = 0; x < w2; ++x) {
                int r = 0, g = 0, b = 0, n = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int sx = std::clamp(x + dx, 0, w2 - 1);
                        const int sy = std::clamp(y + dy, 0, h2 - 1);
                        const QRgb p = before.pixel(sx, sy);
                        r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
                    }
                }
                shadow.setPixel(
                    x, y,
                    qRgb(std::clamp(r / n, 0, 255), std::clamp(g / n, 0, 255), std::clamp(b / n, 0, 255)));
            }
        }
    }
    QPainter p(&destCanvas.image());
    // The shadow is drawn offset down and right by smoothness and cropped by smoothness on the
    // right and bottom. The picture then goes on top at xDest, yDest, read from (smoothness,
    // smoothness) of figure. The blurred shape therefore lies 2 * smoothness right of and below
    // the picture, e.g. 4 pixels for smoothness 2.
    p.drawImage(xDest + smoothness, yDest + smoothness, shadow, 0, 0, w2 - smoothness, h2 - smoothness);
    // The painter is ended before PaintTransparentDC writes the same image's pixels directly.
    p.end();
    // The mask-coloured border and ground of figure are skipped, so only the picture covers the
    // shadow.
    PaintTransparentDC(destCanvas.image(), xDest, yDest, w2 - smoothness, h2 - smoothness, figure, smoothness,
                       smoothness, mask);
}

} // namespace ombLustrel
