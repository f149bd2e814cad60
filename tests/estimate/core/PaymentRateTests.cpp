#include "estimate/MonthlyPayments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using estimate::RateProblem;

// The rates the payments take: none below zero, none whose monthly payment is no amount in
// single or double precision. A yearly rate above about 7,400 percent grows past any double
// over 360 months.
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
        {7000.0f, RateProblem::None},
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
            EXPECT_TRUE(std::isfinite(
                estimate::monthlyPrincipalInterest(600000, double(estimate::monthlyRateSingle(c.rate)))));
            EXPECT_TRUE(std::isfinite(
                estimate::monthlyPrincipalInterest(600000, estimate::monthlyRateDouble(double(c.rate)))));
        }
    }
}

} // namespace
