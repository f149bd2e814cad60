/*
 * Tests a report model of named sections and labels through five concerns: name lookup and
 * copying, paging, rendering to images and PDF, money-label layout, and a scripted print service.
 * smallReport builds the shared fixture that every test starts from. pagesOf turns paging results
 * into "name@top" strings, and ink turns a rendered page into the box of its non-white pixels, so
 * results compare as plain values. Most expected numbers are in twips, and pixel checks convert
 * them at 96 dpi as twips × 96 / 1440.
 */
#include "runtime/report/PrintService.h"
#include "runtime/report/Report.h"
#include "runtime/report/ReportRenderer.h"
#include "runtime/vb/VbError.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

namespace
{

using report::Label;
using report::Report;
using report::Section;

// A 10000-twip-wide report with one section of each kind, 700, 300, 5000, 400 and 200 twips tall.
// The only label sits in the detail section "Body" at (100, 100), 2000 by 240. The paging and
// rendering offsets below are sums of these numbers.
Report smallReport()
{
    Report r;
    r.caption = QStringLiteral("Small");
    r.width = 10000;
    r.addSection(Section(QStringLiteral("Header"), Section::Kind::ReportHeader, 700));
    r.addSection(Section(QStringLiteral("Top"), Section::Kind::PageHeader, 300));
    // The label is added through the reference addSection returns, and the lookups in later tests
    // find it in the report.
    Section& detail = r.addSection(Section(QStringLiteral("Body"), Section::Kind::Detail, 5000));
    detail.addLabel(Label{QStringLiteral("lbValue"), QStringLiteral("lbValue"), 100, 100, 2000, 240});
    r.addSection(Section(QStringLiteral("Foot"), Section::Kind::PageFooter, 400));
    r.addSection(Section(QStringLiteral("End"), Section::Kind::ReportFooter, 200));
    return r;
}

// Lookups ignore case and return references to one stored label, so a write through one spelling
// is seen through any other. findControl returns null instead of raising.
TEST(ReportModel, FindsSectionsAndLabelsWhateverTheCase)
{
    Report r = smallReport();
    Label& label = r.section(QStringLiteral("body")).control(QStringLiteral("LBVALUE"));
    EXPECT_EQ(&label, &r.section(QStringLiteral("Body")).control(QStringLiteral("lbValue")));
    label.caption = QStringLiteral("written");
    EXPECT_EQ(r.section(QStringLiteral("BODY")).control(QStringLiteral("lbvalue")).caption,
              QStringLiteral("written"));
    EXPECT_EQ(r.section(QStringLiteral("Body")).findControl(QStringLiteral("lbOther")), nullptr);
}

// The unary plus turns each captureless lambda into a plain function pointer, so both share one
// type in the initializer list.
TEST(ReportModel, UnknownNamesRaiseItemNotFound)
{
    Report r = smallReport();
    for (auto lookUp :
         {+[](Report& r) { r.section(QStringLiteral("Section9")); },
          +[](Report& r) { r.section(QStringLiteral("Body")).control(QStringLiteral("lbNone")); }}) {
        try {
            lookUp(r);
            // Reached only when the lookup returned instead of throwing.
            ADD_FAILURE() << "no error";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), vb::ErrItemNotFound);
        }
    }
}

// Changing the original's label caption leaves the copy's label at its first caption, so the copy
// holds its own labels.
TEST(ReportModel, CopiesAreIndependentOfTheOriginal)
{
    Report r = smallReport();
    Report copy = r;
    r.section(QStringLiteral("Body")).control(QStringLiteral("lbValue")).caption = QStringLiteral("changed");
    EXPECT_EQ(copy.section(QStringLiteral("Body")).control(QStringLiteral("lbValue")).caption,
              QStringLiteral("lbValue"));
}

// Sections on each page as "name@top".
std::vector<std::vector<std::string>> pagesOf(const Report& r, int bodyHeight)
{
    std::vector<std::vector<std::string>> out;
    for (const report::PageLayout& page : report::paginate(r, bodyHeight)) {
        out.emplace_back();
        for (const report::Placement& p : page)
            out.back().push_back(p.section->name().toStdString() + "@" + std::to_string(p.top));
    }
    return out;
}

TEST(ReportPaging, OneRecordFitsOnePageWithTheFooterAtTheFoot)
{
    using Pages = std::vector<std::vector<std::string>>;
    // Header at 0, page header at 700, body at 700 + 300 = 1000, report footer right after the
    // body at 1000 + 5000 = 6000. The page footer sits at the page's foot: 14400 − 400 = 14000.
    EXPECT_EQ(pagesOf(smallReport(), 14400),
              (Pages{{"Header@0", "Top@700", "Body@1000", "End@6000", "Foot@14000"}}));
}

TEST(ReportPaging, DetailThatDoesNotFitStartsANewPageUnderThePageHeader)
{
    using Pages = std::vector<std::vector<std::string>>;
    // 700 + 300 + 5000 fits in 6500 less the 400 footer; the report footer does not.
    EXPECT_EQ(pagesOf(smallReport(), 6500),
              (Pages{{"Header@0", "Top@700", "Body@1000", "Foot@6100"}, {"Top@0", "End@300", "Foot@6100"}}));
    // A section taller than the page stays on the page it starts, rather than paging forever.
    EXPECT_EQ(pagesOf(smallReport(), 3000).front().size(), 4u);
}

// The bounding box of everything that is not white.
QRect ink(const QImage& image)
{
    // Uniting an empty QRect with a pixel gives that pixel, so the box stays empty only when every
    // pixel is pure white.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(ReportRendering, DrawsCaptionsAtTheirTwipsInsideTheMargins)
{
    Report r = smallReport();
    const QImage page = report::renderPage(r, 0, 96);
    // Letter is 8.5 by 11 inches, and 8.5 × 96 = 816, 11 × 96 = 1056.
    EXPECT_EQ(page.size(), QSize(816, 1056)); // Letter at 96 dpi
    // The label's box: (720 + 100, 720 + 1000 + 100) twips, 2000 by 240: 54.7, 121.3, 133 by 16 px.
    const QRect box = ink(page);
    ASSERT_FALSE(box.isEmpty());
    // The allowed rectangle is a pixel or two larger than the computed label box, which leaves
    // room for rounding and glyph overhang.
    EXPECT_TRUE(QRect(54, 121, 135, 17).contains(box))
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();

    // With the caption cleared the page comes out all white, so the ink found above was the
    // caption alone.
    r.section(QStringLiteral("Body")).control(QStringLiteral("lbValue")).caption.clear();
    EXPECT_TRUE(ink(report::renderPage(r, 0, 96)).isEmpty());
}

TEST(ReportRendering, ClipsALabelToTheReportWidth)
{
    Report r = smallReport();
    Label& label = r.section(QStringLiteral("Body")).control(QStringLiteral("lbValue"));
    // The label now spans 9000 to 13000 twips, past the 10000-twip report width. Its ink must end
    // by (720 + 10000) × 96 / 1440 = 714 px.
    label.left = 9000;
    label.width = 4000;
    label.caption = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    const QRect box = ink(report::renderPage(r, 0, 96));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.right(), (720 + 10000) * 96 / 1440);
}

TEST(ReportRendering, WritesAPdfFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("small.pdf"));
    ASSERT_TRUE(report::printToPdf(smallReport(), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    // A folder that does not exist makes printToPdf return false instead of creating it.
    EXPECT_FALSE(report::printToPdf(smallReport(), dir.filePath(QStringLiteral("missing/folder/x.pdf"))));
}

// A money label's sign stands at the box's left and its amount flush right, however it is padded,
// on any device and in a box too narrow for both; a text without a sign before its digits is
// drawn as one line, as the label's alignment says.
TEST(ReportRendering, MoneyLabelPutsItsSignLeftAndItsAmountRight)
{
    struct Case {
        const char* caption;
        int width;
        // The texts the layout is expected to split the caption into, left to right.
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"$      0.00", 1100, {"$", "0.00"}},
        {"$ 13,619.00", 1100, {"$", "13,619.00"}},
        {"$113,619.00", 1100, {"$", "113,619.00"}},
        {"-$     12.00", 1100, {"-$", "12.00"}},
        {"$113,619.00", 500, {"$", "113,619.00"}},
        {"lbPermits", 1100, {"lbPermits"}},
        {"12.00 $", 1100, {"12.00 $"}},
    };
    // A default report is only the context layoutLabel asks for.
    const Report r;
    for (int dpi : {96, 600}) {
        // A 1 × 1 image serves as the paint device, given the resolution under test: 96 / 0.0254 ≈
        // 3779.5, rounded to 3780 dots per meter.
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        for (const Case& c : cases) {
            const std::string where = std::string(c.caption) + " in " + std::to_string(c.width) +
                                      " twips at " + std::to_string(dpi) + " dpi";
            Label l{QStringLiteral("lbMoney"), QString::fromUtf8(c.caption), 0, 0, c.width, 240};
            l.alignment = Qt::AlignRight;
            l.money = true;
            const report::LabelLayout layout = report::layoutLabel(r, l, device, dpi, dpi);
            std::vector<std::string> runs;
            for (const report::LabelLine& line : layout.lines)
                runs.push_back(line.text.toStdString());
            ASSERT_EQ(runs, c.runs) << where;
            const QRectF& first = layout.lines.front().rect;
            const QRectF& last = layout.lines.back().rect;
            // In every case the last run ends flush with the box's right edge, even at 500 twips,
            // where the amount is wider than the room left.
            EXPECT_NEAR(last.right(), layout.box.right(), 0.01) << where;
            // Only a split caption has a separate sign, which must start at 0, end before the
            // amount begins and share its top line.
            if (runs.size() == 2) {
                EXPECT_NEAR(first.left(), 0, 0.01) << where;
                EXPECT_LE(first.right(), last.left() + 0.01) << where << ": sign and amount overlap";
                EXPECT_DOUBLE_EQ(first.top(), last.top()) << where;
            }
        }
    }
}

// Constructing the service makes it the one printService() returns. cancel().accept() queues two
// answers: the first print is cancelled and writes nothing, and the second writes to the path set
// by printTo. The third print finds the queue empty, returns false and is logged as unscripted,
// and a preview is logged with a copy of the report.
TEST(ScriptedPrinting, AnswersFromTheQueueAndCancelsWhenUnscripted)
{
    report::ScriptedPrintService printing;
    EXPECT_EQ(report::printService(), &printing);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.pdf"));
    printing.printTo(path);
    printing.cancel().accept();

    EXPECT_FALSE(printing.print(smallReport(), nullptr, {}));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(printing.print(smallReport(), nullptr, {}));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(printing.print(smallReport(), nullptr, {}));
    printing.preview(smallReport(), nullptr);

    ASSERT_EQ(printing.calls().size(), 4u);
    EXPECT_TRUE(printing.calls()[0].scripted);
    EXPECT_FALSE(printing.calls()[2].scripted);
    EXPECT_EQ(printing.calls()[3].kind, report::ScriptedPrintService::Call::Kind::Preview);
    EXPECT_EQ(printing.calls()[3].report.caption, QStringLiteral("Small"));
    EXPECT_EQ(printing.pending(), 0);
}

} // namespace
