#include "tests/support/PageControls.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <functional>

using namespace pagetest;

namespace
{

// Every number box, edited by keys as the user does and then left by a click on Continue: an
// emptied figure reads 0 where the page takes 0 and is refused by the page's own check where it
// does not; a text that is no number is refused naming the entry. Nothing reaches the error
// reporter, and a refused entry leaves the stored answer and the page as they were.
struct EntryCase {
    const char* what;
    int formId;
    int row;                       // txtData<row>
    std::function<void()> store;   // the answers the page opens with
    std::function<double()> saved; // the answer the box stands for
    int backspaces;                // after End; -1 empties the box
    const char* pasted;            // Ctrl+V of this text afterwards, or nullptr
    const char* edited;            // what the box then holds
    double stored;                 // the answer after the move
    const char* message;           // nullptr: the move happens
};

const char* const MainFloorMinimum = "Main Floor square footage must be greater than 500 square feet.";
const char* const PartialMinimum = "Partial basement square footage must be greater than 250 square feet.";

void twoStoryHouse()
{
    g_HomeData->setStyle(3);
    g_HomeData->setNumCarGarage(2);
    g_HomeData->setrmBonusRoom(false);
    g_HomeData->setMainFloorSqFt(1500);
    g_HomeData->setSecondFloorSqFt(1000);
}

const EntryCase Cases[] = {
    {"front porch emptied", 47, 1, [] { g_HomeData->setFrontPorchSqFt(9999); },
     [] { return double(g_HomeData->FrontPorchSqFt()); }, -1, nullptr, "", 0, nullptr},
    {"rear porch emptied, letters pasted", 47, 2, [] { g_HomeData->setRearPorchSqFt(9999); },
     [] { return double(g_HomeData->RearPorchSqFt()); }, -1, "12a", "", 0, nullptr},
    {"porch keeps its area, letters pasted", 47, 1, [] { g_HomeData->setFrontPorchSqFt(120); },
     [] { return double(g_HomeData->FrontPorchSqFt()); }, 0, "abc", "120", 120, nullptr},
    {"distance emptied", 32, 1, [] { g_HomeData->setDistanceToStreet(55); },
     [] { return double(g_HomeData->DistanceToStreet()); }, -1, nullptr, "", 0, nullptr},
    {"distance left a minus", 32, 1, [] { g_HomeData->setDistanceToStreet(-5); },
     [] { return double(g_HomeData->DistanceToStreet()); }, 1, nullptr, "-", -5,
     "Distance from the street: \"-\" is not a number. Type the figure with digits only."},
    {"lot width emptied", 33, 1,
     [] {
         g_HomeData->setSidewalksRequired(true);
         g_HomeData->setLotWidth(70);
     },
     [] { return double(g_HomeData->LotWidth()); }, -1, nullptr, "", 0, nullptr},
    {"second floor emptied", 37, 2, twoStoryHouse, [] { return double(g_HomeData->SecondFloorSqFt()); }, -1,
     nullptr, "", 0, nullptr},
    {"main floor emptied", 37, 1, twoStoryHouse, [] { return double(g_HomeData->MainFloorSqFt()); }, -1,
     nullptr, "", 1500, MainFloorMinimum},
    {"partial basement emptied", 17, 1,
     [] {
         g_HomeData->setMainFloorSqFt(1500);
         g_HomeData->setFoundationType(4);
         g_HomeData->setBasementSqFt(640);
     },
     [] { return double(g_HomeData->BasementSqFt()); }, -1, "x", "", 640, PartialMinimum},
    {"lot price emptied", 46, 1, [] { g_HomeData->setLotPrice(25000); },
     [] { return double(g_HomeData->LotPrice()); }, -1, nullptr, "", 0, nullptr},
    {"lot size emptied", 31, 1, [] { g_HomeData->setLotSize(1.5f); },
     [] { return double(g_HomeData->LotSize()); }, -1, nullptr, "", 1.5, "Invalid Number Format"},
};

class NumberEntries : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(activateMainWindow()); }
};

TEST_F(NumberEntries, EmptiedOrUnreadableEntriesAreReadAsNoneOrRefusedNeverReported)
{
    for (const EntryCase& c : Cases) {
        SCOPED_TRACE(c.what);
        c.store();
        showPage(c.formId);
        QLineEdit* entry = box(c.row);
        ASSERT_TRUE(entry->isVisible());
        QTest::mouseClick(entry, Qt::LeftButton);
        processEvents();
        QTest::keyClick(entry, Qt::Key_End);
        const int backspaces = c.backspaces < 0 ? int(entry->text().size()) : c.backspaces;
        for (int i = 0; i < backspaces; ++i)
            QTest::keyClick(entry, Qt::Key_Backspace);
        if (c.pasted) {
            QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(entry->text(), QString::fromLatin1(c.edited));
        const double before = c.saved();

        boxes().clear();
        QTest::mouseClick(control(QStringLiteral("cmdContinue")), Qt::LeftButton);
        processEvents();
        if (!c.message) {
            EXPECT_TRUE(boxes().calls().empty()) << boxLog();
            EXPECT_NE(currentFormId(), c.formId);
            EXPECT_DOUBLE_EQ(c.saved(), c.stored);
            continue;
        }
        ASSERT_EQ(boxes().calls().size(), 1u) << boxLog();
        EXPECT_EQ(boxes().calls()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(boxes().calls()[0].title, QStringLiteral("Validation Error"));
        EXPECT_EQ(boxes().calls()[0].buttons, 16);
        EXPECT_EQ(currentFormId(), c.formId);
        EXPECT_DOUBLE_EQ(c.saved(), before);
        EXPECT_EQ(focused(), entry);
        EXPECT_EQ(entry->selectedText(), entry->text());
    }
}

// An emptied box reads 0 on a move and shows it when the page opens again.
TEST_F(NumberEntries, AnEmptiedFigureShowsAsNoneNextTime)
{
    g_HomeData->setDistanceToStreet(55);
    showPage(32);
    QLineEdit* entry = box(1);
    QTest::keyClick(entry, Qt::Key_Backspace);
    EXPECT_EQ(entry->text(), QString());
    boxes().clear();
    QTest::keyClick(entry, Qt::Key_Return);
    processEvents();
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    EXPECT_EQ(currentFormId(), 33);
    showPage(32);
    EXPECT_EQ(box(1)->text(), QStringLiteral("0"));
}

} // namespace
