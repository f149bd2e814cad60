/*
 * Styles one result-table label with the given font, dark blue text on an opaque white background,
 * on a single line.
 */
#include "results/TableLabel.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>

namespace results
{

void styleTableLabel(QLabel* label, const QFont& font)
{
    constexpr QRgb kDarkBlue = 0x000080; // &H800000
    label->setFont(font);
    QPalette pal = label->palette();
    // A QColor built from a QRgb takes only red, green and blue, so the zero alpha byte still
    // gives an opaque colour.
    pal.setColor(QPalette::WindowText, QColor(kDarkBlue));
    pal.setColor(QPalette::Window, Qt::white);
    label->setPalette(pal);
    // Without autoFill, the label would not paint its Window colour, and the white background
    // would not show.
    label->setAutoFillBackground(true);
    label->setWordWrap(false);
}

} // namespace results
