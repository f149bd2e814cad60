/*
 * Tests the shell's styling helpers, each against a table of cases. Two key filters decide per key
 * whether it passes, and are installed on line edits to check typing, editing keys, pasting and
 * text set in code. The file also covers the parser for typed numbers, the helper that finds the
 * chosen radio option, the currency column formatter and label style setup. The FilteredEntry
 * fixture supplies a shown window holding a six-character entry for the widget tests. Some tests
 * use shared state: the system clipboard and the global g_CurrentStep.
 */
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace
{

TEST(KeyFilters, KeyCodesTable)
{
    // One row per key code: what each filter should return for it.
    struct Case {
        int key;
        int numeric;
        int decimal;
    };
    // Digits and 8 come back unchanged from both filters, and '.' passes only the decimal one;
    // every other key here, including 0, 13, 127 and a negative code, comes back as 1.
    const Case cases[] = {
        {'0', '0', '0'}, {'5', '5', '5'}, {'9', '9', '9'}, {8, 8, 8},   {'.', 1, '.'},
        {'a', 1, 1},     {'-', 1, 1},     {' ', 1, 1},     {13, 1, 1},  {0, 1, 1},
        {'/', 1, 1},     {':', 1, 1},     {1, 1, 1},       {127, 1, 1}, {-5, 1, 1},
    };
    for (const Case& c : cases) {
        // The code is narrowed to int16_t for vb::Integer, so -5 stays negative when it reaches
        // the filters.
        const vb::Integer key(static_cast<int16_t>(c.key));
        EXPECT_EQ(FilterNumericKey(key).toInt(), c.numeric) << c.key;
        EXPECT_EQ(FilterDecimalKey(key).toInt(), c.decimal) << c.key;
    }
}

// Gives each test a shown parent window and one child entry limited to six characters; both are
// members, so the entry goes with the window after each test.
class FilteredEntry : public testing::Test
{
protected:
    void SetUp() override
    {
        // Shown first: a child only becomes visible once its parent is, so after the next lines
        // the entry is visible like one on a page.
        window.show();
        entry = new QLineEdit(&window);
        entry->setMaxLength(6);
        entry->show();
    }
    QWidget window;
    QLineEdit* entry = nullptr;
};

TEST_F(FilteredEntry, TypedKeysTable)
{
    struct Case {
        KeyFilter filter;
        const char* typed;
        const char* shown;
    };
    // Each typed character is filtered on its own: in "-7 x" the minus, the space and the x are
    // dropped, leaving "7", while the last row is cut by the six-character maximum, not by the
    // filter.
    const Case cases[] = {
        {FilterNumericKey, "12a3", "123"},
        {FilterNumericKey, "1.5", "15"},
        {FilterNumericKey, "-7 x", "7"},
        {FilterDecimalKey, "1.5", "1.5"},
        {FilterDecimalKey, "1..2", "1..2"}, // several points pass; the page validates
        {FilterDecimalKey, "4,5", "45"},
        {FilterNumericKey, "1234567", "123456"}, // the box's own maximum length
    };
    for (const Case& c : cases) {
        // A fresh entry per case, so neither text nor an installed filter carries over; it is
        // deleted before the next case.
        auto* e = new QLineEdit(&window);
        e->setMaxLength(6);
        e->show();
        InstallKeyFilter(e, c.filter);
        QTest::keyClicks(e, QString::fromLatin1(c.typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.shown)) << c.typed;
        delete e;
    }
}

// Editing keys pass the numeric filter: "1234", then Backspace gives "123", Home then Delete gives
// "23", and Return still emits returnPressed.
TEST_F(FilteredEntry, BackspaceDeleteAndEnterStillWork)
{
    InstallKeyFilter(entry, FilterNumericKey);
    bool returned = false;
    QObject::connect(entry, &QLineEdit::returnPressed, [&] { returned = true; });
    QTest::keyClicks(entry, u"1234"_s);
    QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClick(entry, Qt::Key_Home);
    QTest::keyClick(entry, Qt::Key_Delete);
    EXPECT_EQ(entry->text(), u"23"_s);
    QTest::keyClick(entry, Qt::Key_Return);
    EXPECT_TRUE(returned);
}

// A paste is taken whole or not at all: "25a" leaves "1" because one character fails, and "-2.5"
// fails the decimal filter on its minus.
TEST_F(FilteredEntry, PastedTextIsRejectedWhenTheFilterWouldReject)
{
    struct Case {
        KeyFilter filter;
        QString pasted;
        QString result;
    };
    const Case cases[] = {
        {FilterNumericKey, u"2500"_s, u"12500"_s}, {FilterNumericKey, u"25a"_s, u"1"_s},
        {FilterNumericKey, u"2.5"_s, u"1"_s},      {FilterNumericKey, u" 25"_s, u"1"_s},
        {FilterDecimalKey, u"2.5"_s, u"12.5"_s},   {FilterDecimalKey, u"-2.5"_s, u"1"_s},
    };
    for (const Case& c : cases) {
        // Reset each time, since the same entry is reused across cases.
        entry->setText(u"1"_s);
        InstallKeyFilter(entry, c.filter);
        // end(false) moves the cursor to the end without selecting, so an accepted paste appends
        // rather than replaces: "1" plus "2500" gives "12500".
        entry->end(false);
        QApplication::clipboard()->setText(c.pasted);
        QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(entry->text(), c.result) << c.pasted.toStdString();
    }
}

TEST_F(FilteredEntry, TextSetInCodeShowsWholeAndTheFilterStillHolds)
{
    InstallKeyFilter(entry, FilterNumericKey);
    // MaxEntryLength reports the six set by the fixture.
    EXPECT_EQ(MaxEntryLength(entry), 6);
    // Longer than the box and refused by its filter: shown as it stands.
    entry->setText(u"-1.5E+07"_s);
    EXPECT_EQ(entry->text(), u"-1.5E+07"_s);
    QApplication::clipboard()->setText(u"x"_s);
    // Neither the refused paste nor the digit changes the text: the digit passes the filter, but
    // the text is already longer than the six allowed.
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_5);
    EXPECT_EQ(entry->text(), u"-1.5E+07"_s);
    // Backspace works on it; typing refills it up to the length only.
    QTest::keyClick(entry, Qt::Key_End);
    // Three Backspaces from the end remove "+07", leaving five characters.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(entry, Qt::Key_Backspace);
    EXPECT_EQ(entry->text(), u"-1.5E"_s);
    // Only the first of the three digits fits under the six-character limit: "-1.5E" plus "1".
    QTest::keyClicks(entry, u"123"_s);
    EXPECT_EQ(entry->text(), u"-1.5E1"_s);
}

// What a number box holds is read one way, for the checks, the limits and the record alike:
// plain decimal notation only, a minus (which the program may show) in front at most.
TEST(TypedNumbers, PlainDecimalOnly)
{
    struct Case {
        QString text;
        std::optional<double> read;
    };
    // Accepted: digits with at most one point, first or last included, leading zeros, and one
    // leading minus. Refused: empty text, a lone point or minus, commas, &H and &O prefixes,
    // exponents, a plus sign, symbols, spaces at either end, repeated points or minuses, non-ASCII
    // digits, inf and nan.
    const Case cases[] = {
        {u"0"_s, 0},      {u"1200"_s, 1200}, {u"12.5"_s, 12.5},     {u".5"_s, 0.5},    {u"5."_s, 5},
        {u"0007"_s, 7},   {u"-5"_s, -5},     {u"-0.125"_s, -0.125}, {u""_s, {}},       {u"."_s, {}},
        {u"-"_s, {}},     {u"7,5"_s, {}},    {u"1,500"_s, {}},      {u"&H10"_s, {}},   {u"&O17"_s, {}},
        {u"1d2"_s, {}},   {u"1e2"_s, {}},    {u"1E+07"_s, {}},      {u"6.5%"_s, {}},   {u"$5"_s, {}},
        {u"(5)"_s, {}},   {u"+5"_s, {}},     {u" 5"_s, {}},         {u"5 "_s, {}},     {u"1..2"_s, {}},
        {u"1.2.3"_s, {}}, {u"--5"_s, {}},    {u"5-"_s, {}},         {u"\u0665"_s, {}}, {u"inf"_s, {}},
        {u"nan"_s, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Refused texts must give an empty optional, not zero.
        EXPECT_EQ(ReadTypedNumber(c.text), c.read);
    }
    // A number too large for any figure is still a number; the page's limit refuses it.
    EXPECT_EQ(ReadTypedNumber(QString(40, u'9')), 1e40);
}

// GetSelectedOption gives the index of the first checked button in array order, or -1 when none is
// checked or the array is empty.
TEST(GetSelectedOption, FirstChosenIndexOrMinusOne)
{
    QWidget group;
    // The buttons share one parent, so as auto-exclusive radio buttons, checking one unchecks the
    // others.
    std::array<QRadioButton*, 4> options{};
    for (auto*& o : options)
        o = new QRadioButton(&group);
    EXPECT_EQ(GetSelectedOption(options), vb::Integer(-1));
    options[2]->setChecked(true);
    EXPECT_EQ(GetSelectedOption(options), vb::Integer(2));
    // With auto-exclusivity off on option 0, options 0 and 2 are checked together, so the result
    // shows which one wins.
    options[0]->setAutoExclusive(false);
    options[0]->setChecked(true);
    EXPECT_EQ(GetSelectedOption(options), vb::Integer(0)) << "the first chosen in array order";

    // A control array with a gap keeps its indexes.
    const std::vector<QRadioButton*> gapped{nullptr, options[2]};
    // The null entry is skipped but still counts, so options[2] is found at index 1.
    EXPECT_EQ(GetSelectedOption(gapped), vb::Integer(1));
    EXPECT_EQ(GetSelectedOption(QList<QRadioButton*>{}), vb::Integer(-1));
}

// Amounts come out as "$" and then the figure, right-aligned with thousands commas and two
// decimals, always eleven characters: 1000 gives "$", two spaces and "1,000.00"; 999999 fills the
// width with no spaces.
TEST(FormatCurrencyColumn, PatternBySizeElevenWide)
{
    struct Case {
        int32_t amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "$      0.00"},      {5, "$      5.00"},      {9, "$      9.00"},     {10, "$     10.00"},
        {99, "$     99.00"},     {100, "$    100.00"},    {999, "$    999.00"},   {1000, "$  1,000.00"},
        {9999, "$  9,999.00"},   {10000, "$ 10,000.00"},  {99999, "$ 99,999.00"}, {100000, "$100,000.00"},
        {123456, "$123,456.00"}, {999999, "$999,999.00"},
    };
    for (const Case& c : cases) {
        const QString text = FormatCurrencyColumn(c.amount);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.amount;
        EXPECT_EQ(text.size(), 11) << c.amount;
    }
}

// Every listed style sets Arial and navy 0x000080 text; the styles differ in weight, point size
// and position.
TEST(InitLabel, StylesTable)
{
    struct Case {
        int style;
        bool bold;
        int pointSize;
        QPoint pos;
    };
    const Case cases[] = {
        {PageTitleLabel, true, 18, {48, 17}}, {QuestionLabel, false, 12, {5, 7}},
        {StatementLabel, false, 12, {96, 7}}, {EmphasisLabel, true, 12, {96, 7}},
        {DataLabel, true, 12, {5, 7}},        {SmallPrintLabel, false, 10, {5, 7}},
    };
    for (const Case& c : cases) {
        QLabel label;
        // Every label starts at (5, 7), so the expected position shows which styles move it: the
        // page title to (48, 17), statement and emphasis to x 96 with y kept, the rest not at all.
        label.move(5, 7);
        InitLabel(&label, vb::Integer(static_cast<int16_t>(c.style)));
        EXPECT_EQ(label.font().family(), u"Arial"_s) << c.style;
        EXPECT_EQ(label.font().bold(), c.bold) << c.style;
        EXPECT_EQ(label.font().pointSize(), c.pointSize) << c.style;
        EXPECT_EQ(label.pos(), c.pos) << c.style;
        EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0, 0x80)) << c.style;
    }
    // InitLabel records its step in the global g_CurrentStep.
    EXPECT_EQ(g_CurrentStep, u"Initialize Label"_s);

    QLabel other;
    other.setFont(QFont(u"Serif"_s, 31));
    // Style 9 matches none of the styles above.
    InitLabel(&other, vb::Integer(9));
    EXPECT_EQ(other.font().family(), u"Arial"_s);
    EXPECT_EQ(other.font().pointSize(), 31) << "an unknown style sets the font name only";
}

TEST(InitLabel, ArialResolvesToAnInstalledFont)
{
    // Arial may be missing: the check accepts an exact match, a registered substitute for Arial or
    // a resolved family whose name contains Sans, but never an empty family.
    const QFont font = StyleFont(12, false);
    EXPECT_FALSE(QFontInfo(font).family().isEmpty());
    EXPECT_TRUE(QFontInfo(font).exactMatch() || !QFont::substitutes(u"Arial"_s).isEmpty() ||
                QFontInfo(font).family().contains(u"Sans"_s, Qt::CaseInsensitive));
}

} // namespace
