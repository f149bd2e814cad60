#include "tests/support/PageControls.h"

#include "estimate/clsHomeData.h"
#include "shell/PageWindows.h"
#include "shell/basGlobalVariables.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <set>
#include <utility>

using namespace pagetest;

namespace
{

#ifdef TAVIMOOR_TEST_SCALE
// This binary runs on a screen scaled 2x; set before the application object is made.
[[maybe_unused]] const bool scaled = qputenv("QT_SCALE_FACTOR", TAVIMOOR_TEST_SCALE);
#define NumberBoxes ScaledNumberBoxes
#endif

// Every number box the user types into, reached by a click from elsewhere on its page: the
// click selects the whole entry as Tab does, so the typed figure replaces the one shown, and
// the move stores what was typed.
struct ArrivalCase {
    const char* what;
    int formId;
    const char* box;
    std::function<void()> store; // the answers the page opens with
    const char* typed;
    std::function<double()> saved; // the answer the box stands for, after the move
    double stored;
};

const ArrivalCase Cases[] = {
    {"rear porch", 47, "txtData2",
     [] {
         g_HomeData->setFrontPorchSqFt(0);
         g_HomeData->setRearPorchSqFt(0);
     },
     "1200", [] { return double(g_HomeData->RearPorchSqFt()); }, 1200},
    {"front porch", 47, "txtData1", [] { g_HomeData->setFrontPorchSqFt(80); }, "240",
     [] { return double(g_HomeData->FrontPorchSqFt()); }, 240},
    {"main floor", 37, "txtData1",
     [] {
         g_HomeData->setStyle(4);
         g_HomeData->setNumCarGarage(2);
         g_HomeData->setrmBonusRoom(true);
         g_HomeData->setMainFloorSqFt(1500);
         g_HomeData->setSecondFloorSqFt(1500);
         g_HomeData->setThirdFloorSqFt(750);
         g_HomeData->setBonusRoomSqFt(300);
     },
     "1600", [] { return double(g_HomeData->MainFloorSqFt()); }, 1600},
    {"second floor", 37, "txtData2", [] {}, "1400", [] { return double(g_HomeData->SecondFloorSqFt()); },
     1400},
    {"third floor", 37, "txtData3", [] {}, "900", [] { return double(g_HomeData->ThirdFloorSqFt()); }, 900},
    {"bonus room", 37, "txtData4", [] {}, "500", [] { return double(g_HomeData->BonusRoomSqFt()); }, 500},
    {"partial basement", 17, "txtData1",
     [] {
         g_HomeData->setMainFloorSqFt(1500);
         g_HomeData->setFoundationType(4);
         g_HomeData->setBasementSqFt(640);
     },
     "800", [] { return double(g_HomeData->BasementSqFt()); }, 800},
    {"distance", 32, "txtData1", [] { g_HomeData->setDistanceToStreet(5); }, "40",
     [] { return double(g_HomeData->DistanceToStreet()); }, 40},
    {"lot width", 33, "txtData1",
     [] {
         g_HomeData->setSidewalksRequired(true);
         g_HomeData->setLotWidth(7);
     },
     "95", [] { return double(g_HomeData->LotWidth()); }, 95},
    {"lot size", 31, "txtData1", [] { g_HomeData->setLotSize(1); }, "2.5",
     [] { return double(g_HomeData->LotSize()); }, 2.5},
    {"lot price", 46, "txtData1", [] { g_HomeData->setLotPrice(5); }, "45000",
     [] { return double(g_HomeData->LotPrice()); }, 45000},
    {"interest rate", 4, "cmbInterest", [] { g_HomeData->setInterestRate(7); }, "6.5",
     [] { return double(g_HomeData->InterestRate()); }, 6.5},
};

class NumberBoxes : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(activateMainWindow()); }
};

QLineEdit* entryOf(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

// Typed at once after the click, and after the program has caught up with it.
TEST_F(NumberBoxes, AClickSelectsTheWholeEntrySoTypingReplacesIt)
{
    for (const bool settled : {false, true}) {
        for (const ArrivalCase& c : Cases) {
            SCOPED_TRACE(std::string(c.what) + (settled ? ", settled" : ", at once"));
            c.store();
            showPage(c.formId);
            QWidget* target = control(QString::fromLatin1(c.box));
            QLineEdit* entry = entryOf(target);
            ASSERT_TRUE(entry && entry->isVisible());
            const QString shown = entry->text();
            ASSERT_FALSE(shown.isEmpty());
            // The focus elsewhere on the page first, as after the page's own first box.
            if (target->hasFocus()) QTest::keyClick(focused(), Qt::Key_Tab);
            ASSERT_FALSE(target->hasFocus());

            QTest::mouseClick(entry, Qt::LeftButton);
            if (settled) processEvents();
            EXPECT_TRUE(target->hasFocus());
            EXPECT_EQ(entry->selectedText().toStdString(), shown.toStdString());
            QTest::keyClicks(entry, QString::fromLatin1(c.typed));
            EXPECT_EQ(entry->text().toStdString(), c.typed);

            boxes().clear();
            // Continue where the page has it; the payments page is left by Back.
            const bool forward = control(QStringLiteral("cmdContinue"))->isVisible();
            click(forward ? QStringLiteral("cmdContinue") : QStringLiteral("cmdBack"));
            EXPECT_TRUE(boxes().calls().empty()) << boxLog();
            EXPECT_NE(currentFormId(), c.formId);
            EXPECT_DOUBLE_EQ(c.saved(), c.stored);
        }
    }
}

// The table above holds every box of the page plan that the user types into.
TEST_F(NumberBoxes, TheTableHoldsEveryBoxThatTakesTyping)
{
    std::set<std::pair<int, QString>> listed, found;
    for (const ArrivalCase& c : Cases)
        listed.insert({c.formId, QString::fromLatin1(c.box)});
    for (const PageWindow& window : pageWindows()) {
        QWidget* page = showPage(window.formId);
        ASSERT_TRUE(page);
        for (QLineEdit* edit : page->findChildren<QLineEdit*>()) {
            if (edit->isReadOnly() || !(edit->focusPolicy() & Qt::ClickFocus)) continue;
            // An editable combo box's text is the combo box's.
            auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
            const QString name = combo ? combo->objectName() : edit->objectName();
            EXPECT_TRUE(listed.count({window.formId, name}))
                << name.toStdString() << " on page " << window.formId;
            found.insert({window.formId, name});
        }
    }
    EXPECT_EQ(found.size(), listed.size());
}

// A click into the box that already has the focus places the caret: the entry is edited, not
// replaced.
TEST_F(NumberBoxes, AClickInTheFocusedBoxPlacesTheCaret)
{
    g_HomeData->setFrontPorchSqFt(0);
    g_HomeData->setRearPorchSqFt(0);
    showPage(47);
    QLineEdit* rear = box(2);
    QTest::mouseClick(rear, Qt::LeftButton);
    processEvents();
    ASSERT_EQ(rear->selectedText(), QStringLiteral("0"));
    QTest::mouseClick(rear, Qt::LeftButton, {}, QPoint(rear->width() - 4, rear->height() / 2));
    processEvents();
    EXPECT_EQ(rear->selectedText(), QString());
    QTest::keyClicks(rear, QStringLiteral("5"));
    EXPECT_EQ(rear->text(), QStringLiteral("05"));
}

// The rate's arrow still opens its list when the click brings the focus.
TEST_F(NumberBoxes, AClickOnTheRateListsArrowOpensTheList)
{
    g_HomeData->setInterestRate(7);
    showPage(4);
    auto* rates = control<QComboBox>(QStringLiteral("cmbInterest"));
    QTest::keyClick(focused(), Qt::Key_Tab);
    ASSERT_FALSE(rates->hasFocus());
    QTest::mouseClick(rates, Qt::LeftButton, {}, QPoint(rates->width() - 6, rates->height() / 2));
    processEvents();
    EXPECT_TRUE(rates->view()->isVisible());
    QTest::keyClick(rates->view(), Qt::Key_Escape);
    processEvents();
    EXPECT_FALSE(rates->view()->isVisible());
    EXPECT_TRUE(rates->hasFocus());
    EXPECT_EQ(g_HomeData->InterestRate(), 7.0f);
}

} // namespace
