#include "LustrelTestSupport.h"

#include "controls/Canvas.h"
#include "controls/PaintEffects.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace ombLustrel;

namespace
{

using lustreltest::Surface;

// A colour of its own for every logical pixel.
com::ColorRef patternAt(int x, int y)
{
    return com::rgb(10 + 40 * x, 20 + 30 * y, 200 - 10 * x - 10 * y);
}

void drawPattern(Canvas& c)
{
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            c.plot(x, y, patternAt(x, y));
}

// Every image pixel of a logical pixel, as a COLORREF; all must agree.
com::ColorRef logicalPixel(const QImage& image, int x, int y)
{
    const int r = static_cast<int>(image.devicePixelRatio());
    const com::ColorRef first = com::fromQColor(QColor(image.pixel(x * r, y * r)));
    for (int dy = 0; dy < r; ++dy)
        for (int dx = 0; dx < r; ++dx)
            EXPECT_EQ(com::fromQColor(QColor(image.pixel(x * r + dx, y * r + dy))), first)
                << "image pixel " << x * r + dx << "," << y * r + dy;
    return first;
}

} // namespace

TEST(CanvasArray, RoundTripKeepsEveryPixelInTheBitmapLayout)
{
    struct Case {
        int w, h;
        qreal ratio;
    } cases[] = {{3, 2, 1.0}, {1, 1, 1.0}, {5, 4, 1.0}, {3, 2, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.ratio);
        Surface s(c.w, c.h, c.ratio);
        drawPattern(s.canvas);
        const BitmapDescription bm = s.canvas.BITMAP();
        const int r = static_cast<int>(c.ratio);
        EXPECT_EQ(bm.width, c.w * r);
        EXPECT_EQ(bm.height, c.h * r);
        EXPECT_EQ(bm.widthBytes, c.w * r * 4);
        EXPECT_EQ(bm.planes, 1);
        EXPECT_EQ(bm.bitsPixel, 32);

        QByteArray bytes;
        s.canvas.CreateBitmapArray(bytes);
        ASSERT_EQ(bytes.size(), bm.widthBytes * bm.height);
        // Rows from the top; blue, green, red and a 0 byte a pixel.
        for (int y = 0; y < bm.height; ++y) {
            for (int x = 0; x < bm.width; ++x) {
                const com::ColorRef want = patternAt(x / r, y / r);
                const auto* px =
                    reinterpret_cast<const uchar*>(bytes.constData()) + y * bm.widthBytes + x * 4;
                EXPECT_EQ(px[0], (want >> 16) & 0xFF);
                EXPECT_EQ(px[1], (want >> 8) & 0xFF);
                EXPECT_EQ(px[2], want & 0xFF);
                EXPECT_EQ(px[3], 0);
            }
        }

        // Back onto another surface of the same size, then out again.
        Surface copy(c.w, c.h, c.ratio, 0);
        copy.canvas.DrawFromArray(bytes);
        EXPECT_EQ(copy.canvas.image(), s.canvas.image());
        QByteArray again;
        copy.canvas.CreateBitmapArray(again);
        EXPECT_EQ(again, bytes);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                EXPECT_EQ(logicalPixel(copy.canvas.image(), x, y), patternAt(x, y));
    }
}

TEST(CanvasArray, ShortLongAndEmpty)
{
    // A short array sets the pixels it reaches, a pixel it ends inside only its first channels.
    Surface s(3, 1, 1.0, 0x00102030);
    const char shortBytes[] = {'\x01', '\x02', '\x03', '\x00', '\x04', '\x05'};
    s.canvas.DrawFromArray(QByteArray(shortBytes, sizeof shortBytes));
    EXPECT_EQ(s.canvas.pixelAt(0, 0), com::rgb(3, 2, 1));
    EXPECT_EQ(s.canvas.pixelAt(1, 0), com::rgb(0x30, 5, 4));
    EXPECT_EQ(s.canvas.pixelAt(2, 0), 0x00102030u);

    // A long one: the bytes past the surface are not used.
    QByteArray longBytes(64, '\x7F');
    s.canvas.DrawFromArray(longBytes);
    EXPECT_EQ(s.canvas.pixelAt(2, 0), 0x007F7F7Fu);

    // An empty surface, and one that never got a bitmap: nothing to read or write.
    Surface empty(0, 0);
    Canvas bare;
    for (Canvas* c : {&empty.canvas, &bare}) {
        const BitmapDescription bm = c->BITMAP();
        EXPECT_EQ(bm.width, 0);
        EXPECT_EQ(bm.height, 0);
        EXPECT_EQ(bm.widthBytes, 0);
        QByteArray bytes("left over");
        c->CreateBitmapArray(bytes);
        EXPECT_TRUE(bytes.isEmpty());
        c->DrawFromArray(longBytes);
        EXPECT_TRUE(c->Picture().isNone());
        EXPECT_TRUE(c->Picture2().isNone());
    }
}

TEST(CanvasBitmap, SelectingTheOriginalBitmapTakesTheSurfaceOutAndBack)
{
    Canvas fresh;
    EXPECT_TRUE(fresh.OriginalBitmap().isNull());

    Surface s(4, 3, 2.0);
    EXPECT_TRUE(s.canvas.OriginalBitmap().isNull());
    s.canvas.plot(1, 1, 0x000000FF);
    const QImage drawn = s.canvas.image().copy();

    QImage taken = s.canvas.SelectBmp(s.canvas.OriginalBitmap());
    EXPECT_EQ(taken, drawn);
    EXPECT_EQ(taken.devicePixelRatio(), 2.0);
    // Without a bitmap the surface has no pixels; drawing goes nowhere.
    s.canvas.plot(2, 2, 0x00FF0000);
    s.canvas.Cls();
    s.canvas.DrawTextOut(QStringLiteral("x"), 0, 0, 4, 3, DT_LEFT);
    s.canvas.DrawRoundRect(0, 0, 4, 3, 0x00FF0000, 0);
    EXPECT_EQ(s.canvas.BITMAP().width, 0);
    EXPECT_EQ(s.canvas.pixelAt(2, 2), 0u);
    EXPECT_EQ(s.canvas.Width(), 4);
    EXPECT_EQ(s.canvas.Height(), 3);

    EXPECT_TRUE(s.canvas.SelectBmp(taken).isNull());
    EXPECT_EQ(s.canvas.pixelAt(1, 1), 0x000000FFu);
    s.canvas.plot(2, 2, 0x00FF0000);
    EXPECT_EQ(logicalPixel(s.canvas.image(), 2, 2), 0x00FF0000u);
    EXPECT_EQ(s.canvas.BITMAP().width, 8);
}

TEST(CanvasBitmap, ASelectedImageIsDrawnAtItsOwnRatioAndDepth)
{
    struct Case {
        QImage::Format format;
        qreal ratio;
    } cases[] = {{QImage::Format_ARGB32, 1.0}, {QImage::Format_Indexed8, 1.0}, {QImage::Format_RGB16, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " at " << c.ratio);
        Surface s(3, 3);
        QImage other(static_cast<int>(6 * c.ratio), static_cast<int>(6 * c.ratio), c.format);
        if (c.format == QImage::Format_Indexed8) other.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        other.fill(0);
        other.setDevicePixelRatio(c.ratio);
        s.canvas.SelectBmp(other);
        EXPECT_EQ(s.canvas.BITMAP().bitsPixel, 32);
        // The surface stays Width x Height of what CreateBitmap made.
        EXPECT_EQ(s.canvas.BITMAP().width, static_cast<int>(3 * c.ratio));
        s.canvas.setBackColor(0x00FFFFFF);
        s.canvas.Cls();
        s.canvas.plot(1, 2, 0x0000FF00);
        s.canvas.plot(4, 4, 0x0000FF00); // outside the surface
        const QImage back = s.canvas.SelectBmp(QImage());
        EXPECT_EQ(back.devicePixelRatio(), c.ratio);
        EXPECT_EQ(back.depth(), 32);
        EXPECT_EQ(logicalPixel(back, 1, 2), 0x0000FF00u);
        EXPECT_EQ(logicalPixel(back, 2, 2), 0x00FFFFFFu);
        EXPECT_EQ(logicalPixel(back, 4, 4), 0u);
    }
}

TEST(CanvasPicture, PicturesOfTheSurfaceAndOfAnIcon)
{
    Surface s(3, 2, 2.0);
    drawPattern(s.canvas);
    for (const com::StdPicture& picture : {s.canvas.Picture(), s.canvas.Picture2()}) {
        EXPECT_EQ(picture.type(), com::StdPicture::Bitmap);
        EXPECT_EQ(picture.size(), QSize(3, 2));
        EXPECT_EQ(picture.image().devicePixelRatio(), 2.0);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                EXPECT_EQ(logicalPixel(picture.image(), x, y), patternAt(x, y));
    }
    // The picture is a copy: drawing on afterwards leaves it as it was.
    const com::StdPicture before = s.canvas.Picture();
    s.canvas.plot(0, 0, 0);
    EXPECT_EQ(logicalPixel(before.image(), 0, 0), patternAt(0, 0));

    QImage art(16, 16, QImage::Format_ARGB32);
    art.fill(Qt::transparent);
    for (int i = 0; i < 16; ++i)
        art.setPixel(i, i, qRgb(200, 10, 30));
    const QIcon icon(QPixmap::fromImage(art));
    const com::StdPicture fromIcon = Canvas::PictureFromIcon(icon);
    EXPECT_EQ(fromIcon.type(), com::StdPicture::Icon);
    EXPECT_EQ(fromIcon.size(), QSize(16, 16));
    EXPECT_EQ(fromIcon.image(), art);
    EXPECT_TRUE(Canvas::PictureFromIcon(QIcon()).isNone());
}

namespace
{

constexpr com::ColorRef kGround = 0x00C0C0C0;    // destination
constexpr com::ColorRef kMask = 0x00FF00FF;      // magenta
constexpr com::ColorRef kHighlight = 0x00FFFFFF; // white
constexpr com::ColorRef kShadow = 0x00808080;

// Source 6 x 5 on the mask colour: a 2 x 2 figure at (1, 1), one pixel of figure at the right
// edge (5, 3), a white pixel at (4, 1) that does not count as figure.
void drawSource(Canvas& c)
{
    for (QPoint p : {QPoint(1, 1), QPoint(2, 1), QPoint(1, 2), QPoint(2, 2), QPoint(5, 3)})
        c.plot(p.x(), p.y(), 0x00000000);
    c.plot(4, 1, 0x00FFFFFF);
}

} // namespace

TEST(PaintDisabled, FigureInShadowOverHighlightOnePixelRightAndDown)
{
    struct Pixel {
        int x, y;
        com::ColorRef colour;
    };
    // Painted at (1, 1) of an 8 x 7 destination, area 6 x 5.
    const Pixel expected[] = {
        {2, 2, kShadow},    {3, 2, kShadow},    {2, 3, kShadow},    {3, 3, kShadow}, // the figure
        {4, 3, kHighlight}, {3, 4, kHighlight}, {4, 4, kHighlight},                  // its lit edge
        {6, 4, kShadow},                                                             // at the area's edge
        {7, 5, kGround}, // its highlight would fall outside the area
        {5, 2, kGround}, // white is not figure
        {1, 1, kGround},    {0, 0, kGround},    {6, 6, kGround},    {5, 5, kGround},
    };
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        Surface src(6, 5, ratio, kMask);
        drawSource(src.canvas);
        Surface dest(8, 7, ratio, kGround);
        PaintEffects().PaintDisabledDC(dest.canvas.image(), 1, 1, 6, 5, src.canvas.image(), 0, 0, kMask,
                                       kHighlight, kShadow);
        for (const Pixel& p : expected)
            EXPECT_EQ(logicalPixel(dest.canvas.image(), p.x, p.y), p.colour) << p.x << "," << p.y;
    }
}

TEST(PaintDisabled, ShadowOfTheMaskColourInPlaceAndFromAPicture)
{
    // The shadow may be the mask colour itself; source and destination may be one surface.
    Surface s(6, 5, 1.0, kMask);
    drawSource(s.canvas);
    PaintEffects().PaintDisabledDC(s.canvas.image(), 0, 0, 6, 5, s.canvas.image(), 0, 0, kMask, kHighlight,
                                   kMask);
    EXPECT_EQ(s.canvas.pixelAt(1, 1), kMask);
    EXPECT_EQ(s.canvas.pixelAt(2, 2), kMask);
    EXPECT_EQ(s.canvas.pixelAt(3, 3), kHighlight);
    EXPECT_EQ(s.canvas.pixelAt(3, 2), kHighlight);
    EXPECT_EQ(s.canvas.pixelAt(4, 1), kHighlight); // the white pixel stays as it was
    EXPECT_EQ(s.canvas.pixelAt(0, 0), kMask);

    // A picture gets the same look as the surface it would be painted on, at either ratio.
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(testing::Message() << "ratio " << ratio);
        Surface drawn(6, 5, 1.0, kMask);
        drawSource(drawn.canvas);
        const com::StdPicture picture(drawn.canvas.image());
        Surface fromPicture(8, 7, ratio, kGround);
        PaintEffects().PaintDisabledStdPic(fromPicture.canvas.image(), 1, 1, 6, 5, picture, 0, 0, kMask,
                                           kHighlight, kShadow);
        Surface source(6, 5, ratio, kMask);
        drawSource(source.canvas);
        Surface fromSurface(8, 7, ratio, kGround);
        PaintEffects().PaintDisabledDC(fromSurface.canvas.image(), 1, 1, 6, 5, source.canvas.image(), 0, 0,
                                       kMask, kHighlight, kShadow);
        EXPECT_EQ(fromPicture.canvas.image(), fromSurface.canvas.image());
    }
}
