#include "estimate/MonthlyPayments.h"

#include "runtime/vb/Financial.h"

#include <cmath>

namespace estimate
{

double monthlyPrincipalInterest(double loan, double monthlyRate)
{
    return -vb::Pmt(monthlyRate, kLoanMonths, loan);
}

bool usableInterestRate(float rate)
{
    if (!(rate >= 0)) return false;
    const double single = double(rate / 100.0f / 12.0f);
    const double dbl = double(rate) / 100 / 12;
    return std::isfinite(monthlyPrincipalInterest(1, single)) &&
           std::isfinite(monthlyPrincipalInterest(1, dbl));
}

} // namespace estimate
