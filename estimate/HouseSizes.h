#pragma once

#include "runtime/vb/Integer.h"

// Sizes that the house model, the cost categories and the pages' checks share.
namespace estimate
{

// A garage takes 250 square feet a car.
inline constexpr vb::Integer kGarageSqFtPerCar{250};

// Garage floor area in checked 16-bit arithmetic.
inline vb::Integer garageSqFt(vb::Integer cars)
{
    return cars * kGarageSqFtPerCar;
}

// A house with a garage: only then is finishing it asked and priced, and the garage finish and
// door openers listed.
inline bool hasGarage(vb::Integer cars)
{
    return cars.value() > 0;
}

// The largest whole number of so many digits.
constexpr int largestOfDigits(int digits)
{
    int value = 0;
    for (; digits > 0; --digits)
        value = value * 10 + 9;
    return value;
}

// Areas and distances are typed as whole numbers of at most four digits.
inline constexpr int kSizeDigits = 4;
inline constexpr int kMaxTypedSize = largestOfDigits(kSizeDigits);
// The smallest main floor, bonus room and partial basement taken (square feet).
inline constexpr int kMinMainFloorSqFt = 500;
inline constexpr int kMinBonusRoomSqFt = 250;
inline constexpr int kMinPartialBasementSqFt = 250;
// The most of a lot taken as landscaped (acres).
inline constexpr int kMaxLandscapedAcres = 5;
// The lot price is typed in whole dollars of at most seven digits.
inline constexpr int kLotPriceDigits = 7;
inline constexpr int kMaxLotPrice = largestOfDigits(kLotPriceDigits);

// The counts the rooms and garage pages offer.
inline constexpr int kMinBedrooms = 2;
inline constexpr int kMaxBedrooms = 6;
inline constexpr int kMinFullBaths = 1;
inline constexpr int kMaxFullBaths = 6;
inline constexpr int kMaxHalfBaths = 5;
inline constexpr int kMaxGarageCars = 4;

// The ceiling heights offered (feet).
inline constexpr int kCeilingHeights[] = {8, 9, 10};
// The roof pitches offered (inches of rise a foot).
inline constexpr int kRoofPitches[] = {4, 8, 10, 12};

} // namespace estimate
