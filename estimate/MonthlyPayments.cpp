/*
 * Works out the monthly principal and interest through Pmt, negated to read positive. It judges a
 * yearly rate by whether the payment on the largest loan stays finite with both the single and the
 * double monthly rate.
 */
#include "estimate/MonthlyPayments.h"

#include "runtime/vb/Financial.h"

#include <cmath>

namespace estimate
{

double monthlyPrincipalInterest(double loan, double monthlyRate)
{
    return -vb::Pmt(monthlyRate, kLoanMonths, loan);
}

RateProblem interestRateProblem(float yearlyPercent)
{
    if (yearlyPercent < 0) return RateProblem::BelowZero;
    const bool payable =
        std::isfinite(monthlyPrincipalInterest(kLargestLoan, double(monthlyRateSingle(yearlyPercent)))) &&
        std::isfinite(monthlyPrincipalInterest(kLargestLoan, monthlyRateDouble(double(yearlyPercent))));
    return payable ? RateProblem::None : RateProblem::NoPayment;
}

} // namespace estimate
