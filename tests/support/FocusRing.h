#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <string>

namespace testsupport
{

// Relative luminance of a colour, 0 to 1.
inline double luminance(QRgb p)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

// The contrast ratio of two colours, 1 to 21.
inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Empty when the focused picture shows a ring: the pixels that changed by 3:1 or more with the
// focus bound a box whose band of `thick` pixels along every edge changed throughout, and that
// box holds everything the control draws on a white background. Else what is wrong.
inline std::string ringFault(const QImage& focused, const QImage& plain, int thick)
{
    if (focused.size() != plain.size()) return "the pictures differ in size";
    const auto changes = [&](int x, int y) {
        return contrast(focused.pixel(x, y), plain.pixel(x, y)) >= 3.0;
    };
    QRect changed;
    QRect drawn;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (changes(x, y)) changed |= QRect(x, y, 1, 1);
            if ((plain.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) drawn |= QRect(x, y, 1, 1);
        }
    }
    if (changed.isEmpty()) return "no pixel changes by 3:1 with the focus";
    if (changed.width() < 2 * thick || changed.height() < 2 * thick)
        return "the mark is too small for a ring";
    int gaps = 0;
    const QRect inner = changed.adjusted(thick, thick, -thick, -thick);
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x)
            if (!inner.contains(x, y) && !changes(x, y)) ++gaps;
    if (gaps > 0)
        return std::to_string(gaps) + " pixels of a " + std::to_string(thick) +
               "-pixel ring change by less than 3:1";
    if (!changed.contains(drawn)) return "the ring does not go round the control";
    return {};
}

} // namespace testsupport
