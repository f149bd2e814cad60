/*
 * Tests the porch page, form 47, through the shared page helpers. Each test seeds the global home
 * record, shows the page, works its two area boxes (box 1 front, box 2 rear) with typed keys or
 * clicks, and presses Continue. It then checks what the record stores, that no message box was
 * logged, and in the second test the priced total and the next form.
 */
#include "tests/support/PageControls.h"

#include "estimate/clsHomeData.h"
#include "shell/basGlobalVariables.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

using namespace pagetest;

namespace
{

TEST(PorchesPage, AreasAreStoredAndTakeFourDigits)
{
    g_HomeData->setFrontPorchSqFt(120);
    g_HomeData->setRearPorchSqFt(0);
    showPage(47);
    EXPECT_EQ(box(1)->text(), QStringLiteral("120"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("0"));
    // The front porch box takes the focus when the page opens.
    EXPECT_EQ(currentPage()->window()->focusWidget(), box(1));
    box(2)->clear();
    // Five digits typed give "1234", so each box keeps at most four digits.
    type(box(2), QStringLiteral("12345"));
    EXPECT_EQ(box(2)->text(), QStringLiteral("1234"));
    // The box log is emptied here so only messages raised by Continue are checked.
    boxes().clear();
    click(QStringLiteral("cmdContinue"));
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    EXPECT_EQ(g_HomeData->FrontPorchSqFt(), 120);
    EXPECT_EQ(g_HomeData->RearPorchSqFt(), 1234);
}

// Backspace on the arriving page empties the front porch: it is stored and priced as no porch,
// with no message, and the rear porch typed beside it is stored too.
TEST(PorchesPage, AnEmptiedPorchIsNoPorchAndIsNotPriced)
{
    ASSERT_TRUE(activateMainWindow());
    const auto totalWith = [](int front, int rear) {
        g_HomeData->setFrontPorchSqFt(front);
        g_HomeData->setRearPorchSqFt(rear);
        return g_HomeData->CalculateTotal();
    };
    // The ASSERT_NE proves that a front porch changes the total, so the final equality shows the
    // emptied porch is not priced. The page then opens with 9999 and 40.
    const int32_t withoutFrontPorch = totalWith(0, 200);
    ASSERT_NE(totalWith(9999, 200), withoutFrontPorch);
    totalWith(9999, 40);

    showPage(47);
    ASSERT_EQ(focused(), box(1));
    // The whole stored entry is selected on arrival, which is why one Backspace empties the box.
    EXPECT_EQ(box(1)->selectedText(), QStringLiteral("9999"));
    QTest::keyClick(box(1), Qt::Key_Backspace);
    QTest::mouseClick(box(2), Qt::LeftButton);
    processEvents();
    // End and two Backspaces remove "40" before "200" is typed.
    QTest::keyClick(box(2), Qt::Key_End);
    QTest::keyClick(box(2), Qt::Key_Backspace);
    QTest::keyClick(box(2), Qt::Key_Backspace);
    QTest::keyClicks(box(2), QStringLiteral("200"));
    EXPECT_EQ(box(1)->text(), QString());
    EXPECT_EQ(box(2)->text(), QStringLiteral("200"));
    boxes().clear();
    QTest::mouseClick(control(QStringLiteral("cmdContinue")), Qt::LeftButton);
    processEvents();
    EXPECT_TRUE(boxes().calls().empty()) << boxLog();
    EXPECT_EQ(g_HomeData->FrontPorchSqFt(), 0);
    EXPECT_EQ(g_HomeData->RearPorchSqFt(), 200);
    EXPECT_EQ(g_HomeData->CalculateTotal(), withoutFrontPorch);
    EXPECT_EQ(currentFormId(), 37);
}

} // namespace
