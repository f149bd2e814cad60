/*
 * Prices the foundation and framing cost categories from the house model, the floor areas and the
 * room counts. Each cost method opens a ComputeScope as its first statement, so the field reads
 * and derived values it uses, such as FootingLength, BasementPerimeter, CountWindows and
 * CalculateSquareFt, are read or worked out once within that call. Sums that build up term by term
 * go through SingleAmount, which rounds each term to Single. The result is multiplied by
 * LocationFactor in double.
 */
#include "estimate/clsHomeData.h"
#include "estimate/costs/CostMath.h"

using estimate::costs::dbl;
using estimate::costs::garageSqFt;
using estimate::costs::hasBasement;
using estimate::costs::notNegative;
using estimate::costs::rowFor;
using estimate::costs::SingleAmount;
using estimate::costs::sng;

namespace
{

constexpr float kFootingRate = 9.98f;      // a linear foot of footing
constexpr float kBlockWallRate = 8.05f;    // a linear foot of block wall, three courses
constexpr float kBasementWallRate = 8.6f;  // a square foot of basement wall
constexpr float kSlabRate = 2.63f;         // a square foot of concrete slab
constexpr float kFloorSystemRate = 3.36f;  // a square foot of framed floor
constexpr float kExteriorWallRate = 2.29f; // a square foot of floor
constexpr float kInteriorWallRate = 1.25f; // a square foot of floor

// The floor over a basement and the bonus-room floor are each priced in three parts.
constexpr std::array<float, 3> kBasementFloorParts{1.2f, 3.87f, 0.18f};
// The first part of the bonus-room floor is the framed-floor rate, so 3.36 + 1 + 0.18 gives 4.54 a
// square foot in all.
constexpr std::array<float, 3> kBonusFloorParts{kFloorSystemRate, 1.0f, 0.18f};

constexpr float kHeaderBase = 52.88f;
constexpr float kWindowHeader = 21.05f;
constexpr float kDoorHeader = 13.22f;

// Roof framing, a square foot of footprint.
struct RoofSystemRates {
    int pitch;
    float gableSmall; // footprint under 2500
    float gableLarge; // 2500 and more
    float hipSmall;
    float hipLarge;
};
// The threshold is inclusive: a footprint of exactly 2500 takes the large rates.
constexpr int kLargeRoof = 2500;
// clang-format off
constexpr std::array<RoofSystemRates, 4> kRoofSystemRates{{
    // pitch  gable <2500  gable >=2500  hip <2500  hip >=2500
    {4,       4.68f,       5.44f,        5.92f,     6.84f},
    {8,       5.31f,       6.29f,        7.77f,     8.98f},
    {10,      5.69f,       6.72f,        10.12f,    11.3f},
    {12,      6.09f,       7.36f,        11.43f,    12.82f},
}};
// clang-format on

} // namespace

double clsHomeData::Footings() const
{
    ComputeScope scope(*this);
    // A FootingLength of 200 gives 200 x 9.98 = 1996 before the location factor.
    return static_cast<double>(FootingLength()) * kFootingRate * LocationFactor();
}

double clsHomeData::BlockWalls() const
{
    ComputeScope scope(*this);
    // The difference of the two single-precision lengths is formed in double precision.
    const double wallLength =
        notNegative(static_cast<double>(FootingLength()) - static_cast<double>(BasementPerimeter()));
    // Three courses: footing 200 and basement perimeter 150 give 50 x 3 x 8.05 = 1207.5. A
    // basement perimeter longer than the footing prices at 0.
    return wallLength * 3.0 * kBlockWallRate * LocationFactor();
}

double clsHomeData::BasementWalls() const
{
    ComputeScope scope(*this);
    // Without a basement, the method returns 0 before it reads the ceiling height or the basement
    // perimeter.
    if (!hasBasement(FoundationType())) return 0.0;
    // A height of 8 and a perimeter of 150 give 8 x 150 x 8.6 = 10320.
    return dbl(BasementCeilingHeight()) * BasementPerimeter() * kBasementWallRate * LocationFactor();
}

double clsHomeData::SlabFloors() const
{
    ComputeScope scope(*this);
    const int type = FoundationType();
    SingleAmount amount;
    if (type == estimate::kSlab) amount.add(sng(MainFloorSqFt()) * kSlabRate);
    // The slab rate applies to the main floor only for a slab foundation, to the basement only
    // when hasBasement holds, and always to the garage and both porches.
    if (hasBasement(type)) amount.add(sng(BasementSqFt()) * kSlabRate);
    amount.add(sng(garageSqFt(NumCarGarage())) * kSlabRate);
    amount.add(sng(FrontPorchSqFt()) * kSlabRate);
    amount.add(sng(RearPorchSqFt()) * kSlabRate);
    return static_cast<double>(amount.value()) * LocationFactor();
}

double clsHomeData::FloorSystems() const
{
    ComputeScope scope(*this);
    const int type = FoundationType();
    const vb::Integer basement = BasementSqFt();
    SingleAmount amount;
    // The basement floor parts sum to 5.25 a square foot of BasementSqFt.
    if (hasBasement(type)) {
        for (float rate : kBasementFloorParts)
            amount.add(sng(basement) * rate);
    }
    // Only the part of the main floor beyond the basement is framed. A main floor of 1500 over a
    // basement of 600 gives 900 x 3.36 = 3024, and a basement larger than the main floor gives 0.
    if (type == estimate::kCrawlSpace || type == estimate::kPartialBasement)
        amount.add(sng(notNegative(MainFloorSqFt() - basement)) * kFloorSystemRate);
    const int floors = NumFloors();
    if (floors > 1) amount.add(sng(SecondFloorSqFt()) * kFloorSystemRate);
    if (floors > 2) amount.add(sng(ThirdFloorSqFt()) * kFloorSystemRate);
    // This gates on rmBonusRoom, not FinishBonusRoom.
    if (rmBonusRoom()) {
        const float bonus = sng(BonusRoomSqFt());
        for (float rate : kBonusFloorParts)
            amount.add(bonus * rate);
    }
    return static_cast<double>(amount.value()) * LocationFactor();
}

double clsHomeData::ExteriorWalls() const
{
    ComputeScope scope(*this);
    const int floors = NumFloors();
    SingleAmount amount;
    amount.add(sng(MainFloorSqFt()) * kExteriorWallRate);
    if (floors > 1) amount.add(sng(SecondFloorSqFt()) * kExteriorWallRate);
    if (floors > 2) amount.add(sng(ThirdFloorSqFt()) * kExteriorWallRate);
    amount.add(sng(garageSqFt(NumCarGarage())) * kExteriorWallRate);
    return static_cast<double>(amount.value()) * LocationFactor();
}

double clsHomeData::InteriorWalls() const
{
    ComputeScope scope(*this);
    const int floors = NumFloors();
    SingleAmount amount;
    amount.add(sng(MainFloorSqFt()) * kInteriorWallRate);
    if (floors > 1) amount.add(sng(SecondFloorSqFt()) * kInteriorWallRate);
    // The finished bonus room is priced at half the interior-wall rate.
    if (FinishBonusRoom()) amount.add(sng(BonusRoomSqFt()) * kInteriorWallRate * 0.5);
    if (floors > 2) amount.add(sng(ThirdFloorSqFt()) * kInteriorWallRate);
    if (FinishBasement()) amount.add(sng(BasementSqFt()) * kInteriorWallRate);
    return static_cast<double>(amount.value()) * LocationFactor();
}

double clsHomeData::Headers() const
{
    ComputeScope scope(*this);
    SingleAmount amount;
    // The base amount is always priced, even with no windows or doors.
    amount.add(kHeaderBase);
    amount.add(sng(CountWindows()) * kWindowHeader);
    amount.add(sng(CountInteriorDoors()) * kDoorHeader);
    amount.add(sng(CountBedroomDoors()) * kDoorHeader);
    amount.add(sng(CountOpenRooms()) * kDoorHeader);
    return static_cast<double>(amount.value()) * LocationFactor();
}

double clsHomeData::RoofSystems() const
{
    ComputeScope scope(*this);
    const vb::Integer footprint = CalculateSquareFt(2);
    // A pitch that is not listed gives the all-zero row, so the roof framing prices at 0.
    const RoofSystemRates rates = rowFor(kRoofSystemRates, &RoofSystemRates::pitch, RoofPitch());
    const bool large = footprint.value() >= kLargeRoof;
    // Any style other than gable takes the hip rates. For example, a gable roof at pitch 8 over
    // 2400 square feet gives 2400 x 5.31 = 12744.
    const bool gable = RoofStyle().value() == estimate::kGable;
    const float rate =
        gable ? (large ? rates.gableLarge : rates.gableSmall) : (large ? rates.hipLarge : rates.hipSmall);
    return dbl(footprint) * static_cast<double>(rate) * LocationFactor();
}
