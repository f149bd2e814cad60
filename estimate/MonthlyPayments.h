#pragma once

// The monthly cost of owning the house: a 30-year loan paid monthly, taxes and homeowners
// insurance on the price, mortgage insurance on the loan. The shares are single-precision
// constants widened to double for the multiplication.
namespace estimate
{

inline constexpr double kLoanMonths = 360;
// Down payment shares: 5, 10 and 20 percent; the main window's figure puts 5 percent down.
inline constexpr double kDownShares[] = {0.05, 0.1, 0.2};

inline constexpr float kMonthlyTaxShare = 0.0011f;
inline constexpr float kMonthlyHomeownersShare = 0.000266f;
inline constexpr float kMonthlyMortgageInsuranceShare = 0.00039f;

// Principal and interest a month on a loan at a monthly rate, as a positive amount.
double monthlyPrincipalInterest(double loan, double monthlyRate);

// The monthly rate of a yearly rate in percent: worked out in single precision, as the record
// holds the rate (the main window's figure and the first column), or in double (the others).
inline float monthlyRateSingle(float yearlyPercent)
{
    return yearlyPercent / 100.0f / 12.0f;
}

inline double monthlyRateDouble(double yearlyPercent)
{
    return yearlyPercent / 100 / 12;
}

// What keeps the payments from being worked out at a yearly rate in percent.
enum class RateProblem { None, BelowZero, NoPayment };

// A loan larger than any house's price: the payment at a rate the payments take is an amount
// on it, so on every loan (the loan grows with the rate over the months before the division).
inline constexpr double kLargestLoan = 1e12;

// The one rule for the rates the payments take: 0 or more, and a monthly payment on the largest
// loan that is an amount, its monthly rate worked out in single precision and in double alike.
RateProblem interestRateProblem(float yearlyPercent);

inline bool isPayableInterestRate(float yearlyPercent)
{
    return interestRateProblem(yearlyPercent) == RateProblem::None;
}

inline double monthlyTaxes(double price)
{
    return price * double(kMonthlyTaxShare);
}

inline double monthlyHomeowners(double price)
{
    return price * double(kMonthlyHomeownersShare);
}

inline double monthlyMortgageInsurance(double amount)
{
    return amount * double(kMonthlyMortgageInsuranceShare);
}

} // namespace estimate
