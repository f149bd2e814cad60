#pragma once

#include "estimate/AnswerCodes.h"
#include "estimate/ExteriorCodes.h"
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

// One rule a field, in the order of the field table: its rule column.
inline constexpr AnswerRule kFieldRules[] = {
#define TAVIMOOR_FIELD_RULE(field, property, type, write, rule) answer::rule,
    TAVIMOOR_HOUSE_DATA_FIELDS(TAVIMOOR_FIELD_RULE)
#undef TAVIMOOR_FIELD_RULE
};
static_assert(std::size(kFieldRules) == kHouseDataFieldCount);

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
