/*
 * Turns a banded Report into pages and paints them. paginate places sections on pages in twips,
 * layoutLabel breaks and measures each label's text, and drawPage paints one page at a device's
 * resolution. printReport drives these steps for any paged device; printToPdf and renderPage reuse
 * it to produce PDF files and images. Twips become device units through dpi / 1440 on each axis.
 * Text is broken on a fixed device of one pixel per twip, so line breaks do not depend on the
 * output device.
 */
#include "runtime/report/ReportRenderer.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace report
{

namespace
{

// The thickness of a rule in twips: 15 twips is 1/96 inch.
constexpr int RuleWeight = 15;

// Reports name Arial; where it is missing a metric-compatible family stands in.
void substituteFamily(const QString& family)
{
    if (family.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) != 0) return;
    // The static initializer runs the check at most once per process, at the first Arial report.
    // Candidates that are present are added as substitutes in the listed order.
    static const bool done = [] {
        const QStringList families = QFontDatabase::families();
        if (families.contains(QStringLiteral("Arial"), Qt::CaseInsensitive)) return true;
        QStringList present;
        for (const char* candidate : {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"})
            if (families.contains(QString::fromLatin1(candidate), Qt::CaseInsensitive))
                present << QString::fromLatin1(candidate);
        if (!present.isEmpty()) QFont::insertSubstitutions(QStringLiteral("Arial"), present);
        return true;
    }();
    Q_UNUSED(done);
}

QFont labelFont(const Report& report, const Label& label)
{
    QFont font(report.fontFamily);
    font.setPointSizeF(label.pointSize);
    font.setBold(label.bold);
    return font;
}

// Lines are broken at a pixel per twip, where hinting no longer changes the glyphs' advances.
const QPaintDevice& twipDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // 1440 / 0.0254 is about 56693 dots per meter, so one pixel of this image is one twip.
        const int dotsPerMeter = qRound(TwipsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

// A money text split after its currency sign: the sign with what goes before it ("-$"), and the
// amount without the blanks that pad it. Nothing when no sign comes before the digits.
std::optional<std::pair<QString, QString>> moneyParts(const QString& text)
{
    // Only characters before the first digit are scanned. For example, with " -$ 1,250.00" the
    // loop stops at '$' (index 2), giving the sign "-$" and the amount "1,250.00". A sign with
    // nothing after it ends the search and yields nothing, so the label is laid out as plain text.
    for (qsizetype i = 0; i < text.size() && !text[i].isDigit(); ++i) {
        if (text[i].category() != QChar::Symbol_Currency) continue;
        QString amount = text.mid(i + 1).trimmed();
        if (amount.isEmpty()) break;
        return std::pair{text.left(i + 1).trimmed(), std::move(amount)};
    }
    return std::nullopt;
}

// The horizontal scale that fits a text of its natural width into the box: 1 where it fits.
double shrinkToFit(double natural, double boxWidth)
{
    // For example, a natural width of 1200 in a 1000-wide box gives 0.833. A zero natural width
    // never reaches the division.
    return natural > boxWidth && natural > 0 ? boxWidth / natural : 1;
}

// The sign at the box's left, the amount flush right; both drawn narrower where they do not fit
// side by side.
LabelLayout moneyLayout(const Label& label, const QFont& font, const QPaintDevice& device, double sx,
                        double sy, const std::pair<QString, QString>& parts)
{
    const auto& [sign, amount] = parts;
    // Line height comes from the twip device and is scaled, as for plain labels, while widths are
    // measured on the target device.
    const double lineHeight = QFontMetricsF(font, &twipDevice()).height() * sy;
    LabelLayout layout;
    const double boxWidth = label.width * sx;
    layout.box = QRectF(0, 0, boxWidth, std::max(label.height * sy, lineHeight));
    const QFontMetricsF metrics(font, &device);
    const double signWidth = metrics.horizontalAdvance(sign);
    const double amountWidth = metrics.horizontalAdvance(amount);
    // One squeeze factor for both parts keeps the sign and the amount in proportion to each other.
    const double squeeze = shrinkToFit(signWidth + amountWidth, boxWidth);
    layout.lines.push_back({sign, QRectF(0, 0, signWidth * squeeze, lineHeight), squeeze});
    layout.lines.push_back(
        {amount, QRectF(boxWidth - amountWidth * squeeze, 0, amountWidth * squeeze, lineHeight), squeeze});
    return layout;
}

int height(const Section* section)
{
    return section ? section->height() : 0;
}

const Section* first(const Report& report, Section::Kind kind)
{
    for (const Section& s : report.sections())
        if (s.kind() == kind) return &s;
    return nullptr;
}

} // namespace

std::vector<PageLayout> paginate(const Report& report, int bodyHeight)
{
    const Section* reportHeader = first(report, Section::Kind::ReportHeader);
    const Section* pageHeader = first(report, Section::Kind::PageHeader);
    const Section* detail = first(report, Section::Kind::Detail);
    const Section* pageFooter = first(report, Section::Kind::PageFooter);
    const Section* reportFooter = first(report, Section::Kind::ReportFooter);
    // The page footer's top within the body; every other section flows above it.
    const int footerTop = bodyHeight - height(pageFooter);

    std::vector<PageLayout> pages;
    int y = 0;
    auto startPage = [&] {
        pages.emplace_back();
        y = 0;
    };
    auto put = [&](const Section* section) {
        if (!section) return;
        pages.back().push_back({section, y});
        y += section->height();
    };
    auto finishPage = [&] {
        if (pageFooter) pages.back().push_back({pageFooter, footerTop});
    };
    // A section that does not fit below what the page holds goes to the next page.
    auto flow = [&](const Section* section) {
        if (!section) return;
        // The body starts below the page header, and on the first page also below the report
        // header. A section moves to a new page only when something already sits in the body, so a
        // section taller than the free space still prints on a page that holds only headers.
        const int bodyTop = height(pageHeader) + (pages.size() == 1 ? height(reportHeader) : 0);
        if (y + section->height() > footerTop && y > bodyTop) {
            finishPage();
            startPage();
            put(pageHeader);
        }
        put(section);
    };

    startPage();
    put(reportHeader);
    put(pageHeader);
    // The detail section repeats detailCount times; without a detail section no rows print, but
    // the report footer still flows.
    for (int i = 0; detail && i < report.detailCount(); ++i)
        flow(detail);
    flow(reportFooter);
    // Each page, the last included, gets the page footer at footerTop: once here and once before
    // each page break.
    finishPage();
    return pages;
}

QSizeF paperTwips(const Report& report, const QPageSize& pageSize)
{
    const QPageLayout layout(
        pageSize, report.orientation == Report::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF());
    // Points times 20 gives twips, since 1440 / 72 = 20.
    return layout.fullRect(QPageLayout::Point).size() * 20.0;
}

LabelLayout layoutLabel(const Report& report, const Label& label, const QPaintDevice& device, double dpiX,
                        double dpiY)
{
    substituteFamily(report.fontFamily);
    // Scale factors from twips to device units; for example, 600 dpi gives 600 / 1440 ≈ 0.417
    // units per twip.
    const double sx = dpiX / TwipsPerInch;
    const double sy = dpiY / TwipsPerInch;
    const QFont font = labelFont(report, label);
    if (label.money)
        if (const auto parts = moneyParts(label.caption))
            return moneyLayout(label, font, device, sx, sy, *parts);
    QString text = label.caption;
    // Newlines become line separators, so QTextLayout breaks there within one paragraph.
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);

    // Breaking happens on the twip device at widths in twips, so where lines break does not depend
    // on the output resolution. Only the final widths are measured on the target device.
    QTextLayout broken(text, font, &twipDevice());
    QTextOption option(label.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    broken.setTextOption(option);
    struct Part {
        QString text;
        double top;
        double height;
    };
    std::vector<Part> parts;
    double bottom = 0;
    broken.beginLayout();
    for (QTextLine line = broken.createLine(); line.isValid(); line = broken.createLine()) {
        line.setLineWidth(label.width);
        line.setPosition(QPointF(0, bottom));
        QString part = text.mid(line.textStart(), line.textLength());
        // Trailing blanks and separators are dropped, so they count neither toward width nor
        // toward alignment.
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        parts.push_back({part, bottom, line.height()});
        bottom += line.height();
    }
    broken.endLayout();

    LabelLayout layout;
    const double boxWidth = label.width * sx;
    // The box is at least the label's height, and taller when the broken text needs more. For
    // example, height 240 with three lines of 207 twips gives ceil(621) = 621 twips before
    // scaling.
    layout.box = QRectF(0, 0, boxWidth, std::max<double>(label.height, std::ceil(bottom)) * sy);
    const QFontMetricsF metrics(font, &device);
    for (const Part& part : parts) {
        const double natural = metrics.horizontalAdvance(part.text);
        // Each line is shrunk on its own when its width measured on the device exceeds the box.
        // This can happen even though the line fit on the twip device, because the two devices
        // measure differently.
        const double squeeze = shrinkToFit(natural, boxWidth);
        const double width = natural * squeeze;
        double x = 0;
        // Right and centred lines are placed using their squeezed width, so they stay inside the
        // box.
        if (label.alignment & Qt::AlignRight)
            x = boxWidth - width;
        else if (label.alignment & Qt::AlignHCenter)
            x = (boxWidth - width) / 2;
        layout.lines.push_back({part.text, QRectF(x, part.top * sy, width, part.height * sy), squeeze});
    }
    return layout;
}

void drawPage(const Report& report, const PageLayout& page, QPainter& painter, double dpiX, double dpiY,
              QPointF origin)
{
    substituteFamily(report.fontFamily);
    const double sx = dpiX / TwipsPerInch;
    const double sy = dpiY / TwipsPerInch;
    auto rect = [&](double left, double top, double width, double height) {
        return QRectF(origin.x() + left * sx, origin.y() + top * sy, width * sx, height * sy);
    };
    // Single-line and unclipped, because each line already has its own computed rectangle.
    constexpr int lineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

    painter.save();
    painter.setPen(Qt::black);
    for (const Placement& placed : page) {
        const Section& section = *placed.section;
        // placed.top is measured from the body's top; the top margin turns it into a position on
        // the paper.
        const double top = report.topMargin + placed.top;
        // The clip keeps labels and rules inside their section's band, which is the report's body
        // width wide.
        painter.setClipRect(rect(report.leftMargin, top, report.width, section.height()));
        for (const Rule& rule : section.rules()) {
            const QRectF r = rect(report.leftMargin + rule.left, top + rule.top, rule.width, RuleWeight);
            painter.fillRect(r, Qt::black);
            // A hairline along it keeps the rule at least a device pixel thick at any scale.
            painter.setPen(QPen(Qt::black, 0));
            painter.drawLine(QLineF(r.left(), r.center().y(), r.right(), r.center().y()));
        }
        for (const Label& label : section.labels()) {
            // Empty labels are skipped without building a layout.
            if (label.caption.isEmpty()) continue;
            painter.setFont(labelFont(report, label));
            // The layout is measured with the painter's own device, so widths match what is drawn.
            const LabelLayout layout = layoutLabel(report, label, *painter.device(), dpiX, dpiY);
            const QPointF at = rect(report.leftMargin + label.left, top + label.top, 0, 0).topLeft();
            for (const LabelLine& line : layout.lines) {
                const QRectF r = line.rect.translated(at);
                // An exact comparison works here, because shrinkToFit returns the literal 1 when
                // no shrinking is needed.
                if (line.squeeze == 1) {
                    painter.drawText(r, lineFlags, line.text);
                    continue;
                }
                painter.save();
                painter.translate(r.topLeft());
                // Only the x axis is scaled. The text is drawn in a rectangle widened by 1 /
                // squeeze, so after scaling it fills r exactly.
                painter.scale(line.squeeze, 1);
                painter.drawText(QRectF(0, 0, r.width() / line.squeeze, r.height()), lineFlags, line.text);
                painter.restore();
            }
        }
    }
    painter.restore();
}

int printReport(const Report& report, QPagedPaintDevice& device)
{
    const QPageLayout layout = device.pageLayout();
    const double dpiX = device.logicalDpiX();
    const double dpiY = device.logicalDpiY();
    const QRectF paper = layout.fullRect(QPageLayout::Point);
    // The body height in twips is the paper's height in points times 20, less the top and bottom
    // margins.
    const int bodyHeight = int(paper.height() * 20.0) - report.topMargin - report.bottomMargin;
    // The painter starts at the device's paint rectangle, not at the paper's corner.
    const QPointF origin = -QPointF(layout.paintRectPixels(int(dpiX)).topLeft());

    const std::vector<PageLayout> pages = paginate(report, bodyHeight);
    QPainter painter;
    // Returns 0 when the painter cannot begin; callers read that as failure.
    if (!painter.begin(&device)) return 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        // newPage comes before every page except the first, so no blank page trails the last one.
        if (i > 0) device.newPage();
        drawPage(report, pages[i], painter, dpiX, dpiY, origin);
    }
    painter.end();
    return int(pages.size());
}

bool printToPdf(const Report& report, const QString& path, const QPageSize& pageSize)
{
    QPdfWriter writer(path);
    writer.setTitle(report.caption);
    // 600 dpi, with zero margins, so the paint rectangle covers the whole paper.
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(
        pageSize, report.orientation == Report::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF()));
    return printReport(report, writer) > 0;
}

QImage renderPage(const Report& report, int pageIndex, int dpi, const QPageSize& pageSize)
{
    const QSizeF paper = paperTwips(report, pageSize);
    // The same body height that printReport computes, so the pages match those printed.
    const std::vector<PageLayout> pages =
        paginate(report, int(paper.height()) - report.topMargin - report.bottomMargin);
    // The image size in pixels. For example, Letter portrait is 12240×15840 twips, which at 96 dpi
    // gives 816×1056 pixels.
    QImage image((paper * dpi / TwipsPerInch).toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // An index outside the page range returns a blank white page of the right size.
    if (pageIndex < 0 || pageIndex >= int(pages.size())) return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    drawPage(report, pages[size_t(pageIndex)], painter, dpi, dpi);
    return image;
}

} // namespace report
