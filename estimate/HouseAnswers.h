#pragma once

#include "estimate/HouseDataFields.h"
#include "estimate/HouseSizes.h"

#include <span>
#include <string_view>

// What the interview can store in each field of [HouseData], beside the field table: the codes
// its pages offer, the sizes and counts their checks allow, and the values the house-file
// template holds before a question is answered. A house file holding anything else was not
// made by the program.
namespace estimate
{

enum class AnswerKind {
    Any,             // every value of the field's type (the yes/no answers)
    Range,           // a number from low to high, both included
    Location,        // the LocationID of a row of [Locations] in the control database
    LocationFactor,  // within the factors of [Locations], or the factor of a location without a row
    InterestRate,    // a rate the payments page takes (isPayableInterestRate)
    ExteriorMaterial // "0" (none) or the code of a material the exterior page lists
};

struct AnswerRule {
    AnswerKind kind = AnswerKind::Any;
    double low = 0;
    double high = 0;
    bool orNone = false;          // 0 also, the answer of "none" (no bonus room, no basement)
    std::span<const int> codes{}; // when given, only these values of the range
};

// The factor a location without a row in [Locations] gets.
inline constexpr float kNoLocationFactor = 1.0f;

namespace answer
{
constexpr AnswerRule any()
{
    return {};
}
constexpr AnswerRule range(double low, double high, bool orNone = false)
{
    return {AnswerKind::Range, low, high, orNone};
}
// The codes low..high of a page's options in order.
constexpr AnswerRule codes(int low, int high)
{
    return range(low, high);
}
constexpr AnswerRule listed(std::span<const int> values)
{
    return {AnswerKind::Range, double(values.front()), double(values.back()), false, values};
}
constexpr AnswerRule of(AnswerKind kind)
{
    return {kind};
}
} // namespace answer

struct FieldAnswers {
    std::u16string_view field;
    AnswerRule rule;
};

// One row a field, in the order of the field table.
// clang-format off
inline constexpr FieldAnswers kFieldAnswers[] = {
    {u"LotCondition",          answer::codes(0, 2)},   // light brush, small trees, medium trees
    {u"WaterType",             answer::codes(0, 1)},   // city water, well
    {u"SewerType",             answer::codes(0, 1)},   // city sewer, septic system
    {u"DefaultGrade",          answer::codes(1, 4)},   // economy, average, premium, luxury
    {u"NumBedrooms",           answer::range(kMinBedrooms, kMaxBedrooms)},
    {u"NumFullBath",           answer::range(kMinFullBaths, kMaxFullBaths)},
    {u"NumHalfBath",           answer::range(0, kMaxHalfBaths)},
    {u"MainFloorSqFt",         answer::range(kMinMainFloorSqFt, kMaxTypedSize)},
    {u"SecondFloorSqFt",       answer::range(0, kMaxTypedSize)},
    {u"ThirdFloorSqFt",        answer::range(0, kMaxTypedSize)},
    {u"BonusRoomSqFt",         answer::range(kMinBonusRoomSqFt, kMaxTypedSize, true)},
    {u"BasementSqFt",          answer::range(kMinPartialBasementSqFt, kMaxTypedSize, true)},
    {u"FrontPorchSqFt",        answer::range(0, kMaxTypedSize)},
    {u"RearPorchSqFt",         answer::range(0, kMaxTypedSize)},
    {u"MainCeilingHeight",     answer::listed(kCeilingHeights)},
    {u"BasementCeilingHeight", answer::listed(kCeilingHeights)},
    {u"NumCarGarage",          answer::range(0, kMaxGarageCars)},
    {u"FoundationType",        answer::codes(1, 4)},   // crawl space, slab, full and partial basement
    {u"BrickConfiguration",    answer::codes(0, 5)},   // the codes of ExteriorCodes.h
    {u"PrimaryExterior",       answer::of(AnswerKind::ExteriorMaterial)},
    {u"SecondaryExterior",     answer::of(AnswerKind::ExteriorMaterial)},
    {u"RoofPitch",             answer::listed(kRoofPitches)},
    {u"RoofStyle",             answer::codes(0, 1)},   // gable, hip
    {u"HeatType",              answer::codes(0, 2)},   // gas, electric, geothermal
    {u"FixtureType",           answer::codes(0, 2)},   // chrome, brushed finish, brass
    {u"AC",                    answer::any()},
    {u"DoorOpeners",           answer::any()},
    {u"FinishBonusRoom",       answer::any()},
    {u"FinishBasement",        answer::any()},
    {u"FinishGarage",          answer::any()},
    {u"KitchenIsland",         answer::any()},
    {u"KitchenBar",            answer::any()},
    {u"GardenTub",             answer::any()},
    {u"InterestRate",          answer::of(AnswerKind::InterestRate)},
    {u"Location",              answer::of(AnswerKind::Location)},
    {u"LocationFactor",        answer::of(AnswerKind::LocationFactor)},
    {u"FireplaceStyle",        answer::codes(0, 2)},   // none, prefabricated, masonry
    {u"FireplaceFace",         answer::range(1, 2, true)}, // brick, stone; 0 without a fireplace
    {u"ExternalChase",         answer::any()},
    {u"DistanceToStreet",      answer::range(0, kMaxTypedSize)},
    {u"DrivewayTreatment",     answer::codes(0, 2)},   // concrete, asphalt, gravel
    {u"SidewalksRequired",     answer::any()},
    {u"LotWidth",              answer::range(0, kMaxTypedSize)},
    {u"LotSize",               answer::range(0, kMaxLandscapedAcres)},
    {u"LotPrice",              answer::range(0, kMaxLotPrice)},
    {u"CornerLot",             answer::any()},
    {u"Pantry",                answer::any()},
    {u"BreakfastNook",         answer::any()},
    {u"DiningRoom",            answer::any()},
    {u"FamilyRoom",            answer::any()},
    {u"LivingRoom",            answer::any()},
    {u"GreatRoom",             answer::any()},
    {u"GatheringRoom",         answer::any()},
    {u"Foyer",                 answer::any()},
    {u"GameRoom",              answer::any()},
    {u"Office",                answer::any()},
    {u"Study",                 answer::any()},
    {u"Den",                   answer::any()},
    {u"SunRoom",               answer::any()},
    {u"Loft",                  answer::any()},
    {u"UtilityRoom",           answer::any()},
    {u"SittingRoom",           answer::any()},
    {u"BonusRoom",             answer::any()},
    {u"Kitchen",               answer::any()},
    {u"HouseStyle",            answer::codes(1, 4)},   // ranch, story and a half, two story, two and a half
    {u"NumFloors",             answer::range(1, 3)},
};
// clang-format on

constexpr bool answersFollowFields()
{
    if (std::size(kFieldAnswers) != kHouseDataFieldCount) return false;
    for (std::size_t i = 0; i < kHouseDataFieldCount; ++i)
        if (kFieldAnswers[i].field != kHouseDataFields[i].name) return false;
    return true;
}
static_assert(answersFollowFields(), "kFieldAnswers has one row a field, in the field table's order");

// Whether a number is one the rule allows (the rules of kind Range; other kinds say true).
constexpr bool inRange(const AnswerRule& rule, double value)
{
    if (rule.kind != AnswerKind::Range) return true;
    if (rule.orNone && value == 0) return true;
    if (!(value >= rule.low && value <= rule.high)) return false;
    if (rule.codes.empty()) return true;
    for (int code : rule.codes)
        if (value == code) return true;
    return false;
}

} // namespace estimate
