/*
 * These tests cover the lot pages and their number boxes through the page harness and the shared
 * global home record. Each entry page names its box txtData1, and option groups are found by name
 * plus index. The tests separate several kinds of behaviour: what an option click stores at once,
 * what only a move by Continue or Back stores, and the validation message that keeps the page.
 * They also check each box's length and key filter, and how pastes, the context menu and drops are
 * filtered. Values a test changes are put back at its end for the tests that follow.
 */
#include "tests/support/PageHarness.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"
#include "shell/basStyleControl.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

using namespace pagetest;

namespace
{

QRadioButton* option(const char* name, int index)
{
    return control<QRadioButton>(QString::fromLatin1(name) + QString::number(index));
}

// One lookup serves forms 31, 32 and 33, since each names its entry box txtData1.
QLineEdit* entry()
{
    return control<QLineEdit>(QStringLiteral("txtData1"));
}

// Focuses the box, then sends one KeyPress per character with key code 0 and the character as its
// text. The events go straight to the box, so only the box's own filter decides what is kept. No
// release events are sent.
void type(QLineEdit* box, const QString& keys)
{
    box->setFocus();
    for (QChar key : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QCoreApplication::sendEvent(box, &press);
    }
}

TEST(LotConditionPage, StoredGradeIsSelectedAndFocusedAndAClickStoresAtOnce)
{
    g_HomeData->setLotCondition(1);
    showPage(29);
    EXPECT_FALSE(option("optGrade", 0)->isChecked());
    EXPECT_TRUE(option("optGrade", 1)->isChecked());
    EXPECT_EQ(currentPage()->window()->focusWidget(), option("optGrade", 1));
    EXPECT_EQ(option("optGrade", 2)->text(), QStringLiteral("Medium Trees - trees to 10\" diameter"));
    // The click stores 2 at once, before any move; Continue then moves to form 31 and keeps it.
    option("optGrade", 2)->click();
    EXPECT_EQ(g_HomeData->LotCondition(), 2);
    click(QStringLiteral("cmdContinue"));
    EXPECT_EQ(currentFormId(), 31);
    EXPECT_EQ(g_HomeData->LotCondition(), 2);
}

struct AcreCase {
    const char* text;
    const char* message; // nullptr: the move happens and the value is stored
    // The acres the record must hold after an accepted move; unused when a message is expected.
    float stored;
};

// ".5" and "5." count as numbers and "5" is still allowed. An empty text, a lone point or more
// than one point gives the format message, and anything above 5 gives the size message.
TEST(LotSizePage, ValidationRefusesAnythingButANumberUpToFiveAcres)
{
    const char* format = "Invalid Number Format";
    const char* tooLarge = "Portion of lot being landscaped cannot be greater than 5 acres.";
    const AcreCase cases[] = {
        {"5", nullptr, 5.0f},  {"0.25", nullptr, 0.25f}, {".5", nullptr, 0.5f}, {"5.", nullptr, 5.0f},
        {"5.01", tooLarge, 0}, {"12", tooLarge, 0},      {"1.2.5", format, 0},  {"", format, 0},
        {".", format, 0},      {"......", format, 0},
    };
    for (const AcreCase& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case starts from a stored 1.5, so a refused entry shows itself by leaving 1.5 in
        // the record.
        g_HomeData->setLotSize(1.5f);
        showPage(31);
        entry()->setText(QString::fromLatin1(c.text));
        boxes().clear();
        click(QStringLiteral("cmdContinue"));
        if (!c.message) {
            EXPECT_TRUE(boxes().calls().empty()) << boxLog();
            EXPECT_EQ(currentFormId(), 32);
            EXPECT_FLOAT_EQ(g_HomeData->LotSize(), c.stored);
            continue;
        }
        // A refusal must raise exactly one message box, with button flags 16 and the title
        // "Validation Error", and keep the page at form 31.
        ASSERT_EQ(boxes().calls().size(), 1u) << boxLog();
        EXPECT_EQ(boxes().calls()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(boxes().calls()[0].buttons, 16);
        EXPECT_EQ(boxes().calls()[0].title, QStringLiteral("Validation Error"));
        EXPECT_EQ(currentFormId(), 31);
        // After the box the whole text is selected and focused. An empty text has nothing to
        // select, and QLineEdit reports a selection start of -1 then.
        EXPECT_EQ(entry()->selectionStart(), c.text[0] ? 0 : -1);
        EXPECT_EQ(entry()->selectedText(), entry()->text());
        EXPECT_EQ(currentPage()->window()->focusWidget(), entry());
        EXPECT_FLOAT_EQ(g_HomeData->LotSize(), 1.5f);
    }
}

// Back runs the same check: "6" is over five acres, so the page stays at 31 with one message.
TEST(LotSizePage, BackIsRefusedToo)
{
    showPage(29);
    showPage(31);
    entry()->setText(QStringLiteral("6"));
    boxes().clear();
    click(QStringLiteral("cmdBack"));
    EXPECT_EQ(boxes().calls().size(), 1u) << boxLog();
    EXPECT_EQ(currentFormId(), 31);
}

TEST(LotSizePage, ShowsTheStoredAcresAsShortestText)
{
    g_HomeData->setLotSize(0.25f);
    showPage(31);
    // The stored 0.25 shows as the shortest text that gives it back, not padded with digits.
    EXPECT_EQ(entry()->text(), QStringLiteral("0.25"));
    EXPECT_TRUE(control(QStringLiteral("lbData1"))->isVisible());
    EXPECT_EQ(currentPage()->window()->focusWidget(), entry());
}

// Form 31 keeps digits and points up to six characters; forms 32 and 33 keep digits only, up to
// four. For example, "1a.2-3.45" on 31 loses "a" and "-" and stops at "1.23.4", while "1a.2-345"
// on 32 keeps "12345" and stops at "1234".
TEST(TextEntries, LengthAndKeyFilterOfEachPage)
{
    struct Case {
        int formId;
        int maxLength;
        const char* keys;
        const char* text;
    };
    const Case cases[] = {
        {31, 6, "1a.2-3.45", "1.23.4"},
        {32, 4, "1a.2-345", "1234"},
        {33, 4, "9x.8-765", "9876"},
    };
    // Sidewalks must be required, or form 33 hides its width box.
    g_HomeData->setSidewalksRequired(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formId);
        showPage(c.formId);
        QLineEdit* box = entry();
        ASSERT_TRUE(box->isVisible());
        EXPECT_EQ(MaxEntryLength(box), c.maxLength);
        box->clear();
        type(box, QString::fromLatin1(c.keys));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.text));
    }
}

TEST(StreetDistancePage, StoresTheDistanceOnAMove)
{
    g_HomeData->setDistanceToStreet(40);
    showPage(32);
    EXPECT_EQ(entry()->text(), QStringLiteral("40"));
    EXPECT_EQ(currentPage()->window()->focusWidget(), entry());
    // Setting the text stores nothing yet; Continue stores 125 and moves on to form 33.
    entry()->setText(QStringLiteral("125"));
    EXPECT_EQ(g_HomeData->DistanceToStreet(), 40);
    click(QStringLiteral("cmdContinue"));
    EXPECT_EQ(currentFormId(), 33);
    EXPECT_EQ(g_HomeData->DistanceToStreet(), 125);
}

// A width emptied by keys, then a corner-lot click: the click stores the corner without a word
// and leaves the stored width; the move takes the emptied width as none.
TEST(SidewalksPage, AnEmptiedWidthIsTakenByTheMoveNotReported)
{
    // The main window must be active so that the real mouse and key events below reach the page's
    // widgets.
    ASSERT_TRUE(activateMainWindow());
    g_HomeData->setSidewalksRequired(true);
    g_HomeData->setLotWidth(70);
    g_HomeData->setCornerLot(false);
    showPage(33);
    // A click, End and two Backspaces empty the stored "70" as a user would.
    QTest::mouseClick(entry(), Qt::LeftButton);
    processEvents();
    QTest::keyClick(entry(), Qt::Key_End);
    QTest::keyClick(entry(), Qt::Key_Backspace);
    QTest::keyClick(entry(), Qt::Key_Backspace);
    EXPECT_EQ(entry()->text(), QString());
    boxes().clear();
    // The corner click stores CornerLot at once, with no message, and leaves the stored width of
    // 70 alone.
    QTest::mouseClick(option("optCorner", 0), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    EXPECT_TRUE(g_HomeData->CornerLot());
    EXPECT_EQ(g_HomeData->LotWidth(), 70);
    // The move takes the empty box as a width of 0 and goes on to form 2 with no message.
    QTest::mouseClick(control(QStringLiteral("cmdContinue")), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    EXPECT_EQ(currentFormId(), 2);
    EXPECT_EQ(g_HomeData->LotWidth(), 0);
    EXPECT_TRUE(g_HomeData->SidewalksRequired());
    EXPECT_TRUE(g_HomeData->CornerLot());
    // Puts back the width and corner values that later tests start from.
    g_HomeData->setLotWidth(100);
    g_HomeData->setCornerLot(false);
}

TEST(SidewalksPage, NoHidesWidthAndCornerAndStoresFalseYesRestoresThem)
{
    g_HomeData->setSidewalksRequired(true);
    g_HomeData->setLotWidth(60);
    g_HomeData->setCornerLot(false);
    showPage(33);
    auto* width = control<QFrame>(QStringLiteral("fraWidth"));
    auto* corner = control<QFrame>(QStringLiteral("fraCorner"));
    // Index 0 of the sidewalk group is "yes"; the checked answer is where the page puts the focus.
    EXPECT_TRUE(option("optSidewalk", 0)->isChecked());
    EXPECT_EQ(currentPage()->window()->focusWidget(), option("optSidewalk", 0));
    EXPECT_TRUE(width->isVisible());
    EXPECT_TRUE(corner->isVisible());
    EXPECT_TRUE(option("optCorner", 1)->isChecked());

    // With sidewalks required, the corner click stores the typed width of 85 along with CornerLot.
    entry()->setText(QStringLiteral("85"));
    option("optCorner", 0)->click();
    EXPECT_TRUE(g_HomeData->CornerLot());
    EXPECT_EQ(g_HomeData->LotWidth(), 85);

    // "No" stores false for both flags and hides both frames, but it leaves the box's text and the
    // corner option as they were.
    option("optSidewalk", 1)->click();
    EXPECT_FALSE(g_HomeData->SidewalksRequired());
    EXPECT_FALSE(g_HomeData->CornerLot());
    EXPECT_FALSE(width->isVisible());
    EXPECT_FALSE(corner->isVisible());

    // "Yes" shows the frames again with 85 and the corner option still checked, and stores
    // CornerLot true again from that option.
    option("optSidewalk", 0)->click();
    EXPECT_TRUE(width->isVisible());
    EXPECT_TRUE(corner->isVisible());
    EXPECT_EQ(entry()->text(), QStringLiteral("85"));
    EXPECT_TRUE(option("optCorner", 0)->isChecked());
    EXPECT_TRUE(g_HomeData->SidewalksRequired());
    EXPECT_TRUE(g_HomeData->CornerLot());

    // Continue after "No" keeps the stored width of 85 even though the frames are hidden.
    option("optSidewalk", 1)->click();
    click(QStringLiteral("cmdContinue"));
    EXPECT_FALSE(g_HomeData->SidewalksRequired());
    EXPECT_FALSE(g_HomeData->CornerLot());
    EXPECT_EQ(g_HomeData->LotWidth(), 85);
}

TEST(SidewalksPage, ShowingThePageKeepsTheStoredAnswers)
{
    struct Case {
        bool required, corner;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, false}, Case{false, true}}) {
        // Traces the case as one number, e.g. 11 for required and corner, 1 for a corner without
        // sidewalks.
        SCOPED_TRACE(c.required * 10 + c.corner);
        g_HomeData->setSidewalksRequired(c.required);
        g_HomeData->setLotWidth(120);
        g_HomeData->setCornerLot(c.corner);
        boxes().clear();
        showPage(33);
        EXPECT_TRUE(boxes().calls().empty()) << boxLog();
        EXPECT_TRUE(option("optSidewalk", c.required ? 0 : 1)->isChecked());
        EXPECT_EQ(control(QStringLiteral("fraWidth"))->isVisible(), c.required);
        EXPECT_EQ(control(QStringLiteral("fraCorner"))->isVisible(), c.required);
        EXPECT_EQ(entry()->text(), QStringLiteral("120"));
        EXPECT_EQ(g_HomeData->SidewalksRequired(), c.required);
        EXPECT_EQ(g_HomeData->LotWidth(), 120);
        // No stores a plain lot.
        EXPECT_EQ(g_HomeData->CornerLot(), c.required && c.corner);
    }
}

// Values a house file may hold that do not fit their box show whole, and Continue without an
// edit keeps them exactly as stored (a single-precision value included, whose text has seven
// digits only).
TEST(TextEntries, StoredValueShowsWholeAndContinueKeepsIt)
{
    // The text the page must show, how the value is stored, and a check that the stored value is
    // still exactly that value.
    struct Case {
        int formId;
        const char* shown;
        std::function<void()> store;
        std::function<bool()> unchanged;
    };
    // These are values that do not fit their box. 12345678 shows as "1.234568E+07" with seven
    // significant digits, 0.33333334f shows as "0.3333333", and 0.00001f shows as "1E-05".
    const Case cases[] = {
        {46, "1.234568E+07", [] { g_HomeData->setLotPrice(12345678); },
         [] { return g_HomeData->LotPrice() == 12345678.0f; }},
        {32, "32767", [] { g_HomeData->setDistanceToStreet(32767); },
         [] { return g_HomeData->DistanceToStreet() == 32767; }},
        {31, "0.3333333", [] { g_HomeData->setLotSize(0.33333334f); },
         [] { return g_HomeData->LotSize() == 0.33333334f; }},
        {33, "32767",
         [] {
             g_HomeData->setSidewalksRequired(true);
             g_HomeData->setLotWidth(32767);
         },
         [] { return g_HomeData->LotWidth() == 32767; }},
        {31, "1E-05", [] { g_HomeData->setLotSize(0.00001f); },
         [] { return g_HomeData->LotSize() == 0.00001f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        c.store();
        boxes().clear();
        showPage(c.formId);
        EXPECT_EQ(entry()->text(), QString::fromLatin1(c.shown));
        EXPECT_TRUE(c.unchanged()) << "showing the page changed the value";
        click(QStringLiteral("cmdContinue"));
        EXPECT_NE(currentFormId(), c.formId);
        EXPECT_TRUE(c.unchanged()) << "Continue changed the value";
        // Resets every field that any case stores, so each case starts from the same record.
        g_HomeData->setLotPrice(0);
        g_HomeData->setLotSize(0.5f);
        g_HomeData->setDistanceToStreet(40);
        g_HomeData->setLotWidth(100);
        g_HomeData->setSidewalksRequired(false);
    }
}

// A box that shows text its filter would refuse ("1E-05", "-5") still filters what is pasted,
// by the keyboard, by the box's own menu or by a drop; the maximum length limits typing.
TEST(TextEntries, PasteAndDropAreFilteredWhateverTheBoxShows)
{
    struct Case {
        int formId;
        std::function<void()> store;
        const char* shown;
        const char* refused;
        const char* taken;
    };
    // Each case gives the stored text that the filter itself would refuse, a text that must be
    // refused, and a text the box must take.
    const Case cases[] = {
        {31, [] { g_HomeData->setLotSize(0.00001f); }, "1E-05", "-0.5", "0.25"},
        {32, [] { g_HomeData->setDistanceToStreet(-5); }, "-5", "7e", "75"},
    };
    QClipboard* clipboard = QApplication::clipboard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        c.store();
        showPage(c.formId);
        QLineEdit* box = entry();
        ASSERT_EQ(box->text(), QString::fromLatin1(c.shown));
        // Selects all first, so an accepted paste would replace the whole text and a refused one
        // leaves it.
        const auto pasteKeys = [&](const char* text) {
            clipboard->setText(QString::fromLatin1(text));
            box->selectAll();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        };
        pasteKeys(c.refused);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << "Ctrl+V";

        // The box's own menu: Paste is offered only for text the box takes.
        const auto menuPaste = [&](const char* text) -> QAction* {
            clipboard->setText(QString::fromLatin1(text));
            box->selectAll();
            QContextMenuEvent event(QContextMenuEvent::Mouse, box->rect().center(),
                                    box->mapToGlobal(box->rect().center()));
            QCoreApplication::sendEvent(box, &event);
            // The context menu opens as a top-level QMenu, so it is found among the visible
            // top-level widgets and its Paste action by object name.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
                    for (QAction* action : menu->actions())
                        if (action->objectName() == QLatin1String("edit-paste")) return action;
            return nullptr;
        };
        QAction* paste = menuPaste(c.refused);
        ASSERT_NE(paste, nullptr);
        EXPECT_FALSE(paste->isEnabled());
        // Triggered anyway, to show that the text still stays as shown.
        paste->trigger();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << "menu";
        // Closing the menu lets the next lookup find only the menu opened for the next text.
        qobject_cast<QMenu*>(paste->parent())->close();

        // A drop of text from elsewhere.
        QMimeData dropped;
        dropped.setText(QString::fromLatin1(c.refused));
        // Refused text must not be accepted on drag enter; the drop is sent anyway and must not
        // change the text either.
        QDragEnterEvent enter(box->rect().center(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
        EXPECT_FALSE(enter.isAccepted()) << "drag enter";
        QDropEvent drop(box->rect().center(), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &drop);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown)) << "drop";

        // Text the box takes enables Paste and replaces the shown text. After that edit a refused
        // Ctrl+V still leaves "0.25" or "75".
        paste = menuPaste(c.taken);
        ASSERT_NE(paste, nullptr);
        EXPECT_TRUE(paste->isEnabled());
        paste->trigger();
        EXPECT_EQ(box->text(), QString::fromLatin1(c.taken)) << "menu";
        qobject_cast<QMenu*>(paste->parent())->close();
        pasteKeys(c.refused);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.taken)) << "Ctrl+V after an edit";
        processEvents();
    }

    // Typing stops at the box's length: four digits for a distance.
    showPage(32);
    QLineEdit* box = entry();
    box->setFocus();
    box->selectAll();
    // Six digits typed over the selection stop at the four-character length.
    QTest::keyClicks(box, QStringLiteral("123456"));
    EXPECT_EQ(box->text(), QStringLiteral("1234"));
    clipboard->setText(QStringLiteral("99"));
    // With no selection and the box full, a paste of "99" would pass the length, so nothing
    // changes.
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("1234")) << "a paste past the length";
    // Puts back the values the two cases stored.
    g_HomeData->setLotSize(0.5f);
    g_HomeData->setDistanceToStreet(40);
}

} // namespace
