#include "estimate/MonthlyPayments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using estimate::RateProblem;

// The rates the payments take: none below zero, none whose monthly payment on the largest loan
// is no amount in single or double precision. A yearly rate above about 6,800 percent grows such
// a loan past any double over 360 months; one above about 7,400 percent a loan of a dollar.
TEST(PaymentRate, TheRatesThePaymentsTake)
{
    struct Case {
        float rate;
        RateProblem problem;
    };
    const Case cases[] = {
        {0.0f, RateProblem::None},
        {-0.0f, RateProblem::None},
        {4.0f, RateProblem::None},
        {6.125f, RateProblem::None},
        {9.0f, RateProblem::None},
        {6000.0f, RateProblem::None},
        {7000.0f, RateProblem::NoPayment},
        {7300.0f, RateProblem::NoPayment},
        {-0.125f, RateProblem::BelowZero},
        {-2400.0f, RateProblem::BelowZero},
        {-std::numeric_limits<float>::infinity(), RateProblem::BelowZero},
        {8000.0f, RateProblem::NoPayment},
        {99999.0f, RateProblem::NoPayment},
        {1e30f, RateProblem::NoPayment},
        {std::numeric_limits<float>::infinity(), RateProblem::NoPayment},
        {std::numeric_limits<float>::quiet_NaN(), RateProblem::NoPayment},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(estimate::interestRateProblem(c.rate), c.problem);
        EXPECT_EQ(estimate::isPayableInterestRate(c.rate), c.problem == RateProblem::None);
        if (c.problem == RateProblem::None) {
            for (double loan : {1.0, 600000.0, estimate::kLargestLoan}) {
                EXPECT_TRUE(std::isfinite(
                    estimate::monthlyPrincipalInterest(loan, double(estimate::monthlyRateSingle(c.rate)))));
                EXPECT_TRUE(std::isfinite(
                    estimate::monthlyPrincipalInterest(loan, estimate::monthlyRateDouble(double(c.rate)))));
            }
        }
    }
}

} // namespace
