/*
 * Derives the house's floor areas and plan dimensions from the stored answers, and from them the
 * perimeters, footing length and excavation volumes the costs use. Each value goes through derived
 * under its own Derived slot. CalculateSquareFt mode 2 gives the footprint, HouseConfiguration
 * picks the wing count from it, and mode 3 gives the main rectangle's share. The remaining lengths
 * average over the trial depths whose rectangle stays within kMaxLength, and fall back to the last
 * depth when none does.
 */
#include "estimate/AnswerCodes.h"
#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"
#include "estimate/costs/CostMath.h"

#include "runtime/vb/Conversions.h"
#include "runtime/vb/VbError.h"

#include <cmath>

// The house is laid out as a main rectangle plus HouseConfiguration - 1 equal wings. The depth of
// the main rectangle is never asked for, so lengths are averaged over the trial depths 24..36
// whose rectangle is at most 85 feet long.

namespace
{

// Trial depths step by 2, so every loop below tries seven depths: 24, 26, and so on up to 36.
constexpr int16_t kFirstDepth = 24;
constexpr int16_t kLastDepth = 36;
constexpr float kMaxLength = 85;

// Throws invalidCall on a negative value instead of letting std::sqrt return NaN, so a bad area
// surfaces as an error rather than a NaN measurement.
double squareRoot(double value)
{
    if (value < 0) throw vb::VbError::invalidCall();
    return std::sqrt(value);
}

} // namespace

// Mode 1 is the floor area of the three floors plus a finished bonus room, mode 2 the footprint
// with garage and porches, and mode 3 the main rectangle without its wings. Every mode gives 0
// while NumRooms is 0 or less.
vb::Integer clsHomeData::CalculateSquareFt(int iCalcType) const
{
    if (iCalcType < 1 || iCalcType > 3) {
        // Other modes are 0 too, but only after the room count has been read.
        const ComputeScope scope(*this);
        NumRooms();
        return 0;
    }
    // Relies on SquareFt1, SquareFt2 and SquareFt3 being consecutive in Derived, so each mode gets
    // its own slot.
    const auto which = static_cast<Derived>(static_cast<size_t>(Derived::SquareFt1) + size_t(iCalcType - 1));
    return derived<vb::Integer>(which, [&]() -> vb::Integer {
        if (NumRooms().value() <= 0) return 0;
        switch (iCalcType) {
        case 1: {
            vb::Integer area = MainFloorSqFt() + SecondFloorSqFt() + ThirdFloorSqFt();
            // An unfinished bonus room adds nothing, whatever BonusRoomSqFt holds.
            if (FinishBonusRoom()) area += BonusRoomSqFt();
            return area;
        }
        case 2:
            // The garage counts 250 square feet a car, so two cars, an 1800 main floor and porches
            // of 100 and 150 give 500 + 1800 + 100 + 150 = 2550.
            return estimate::garageSqFt(NumCarGarage()) + MainFloorSqFt() + FrontPorchSqFt() +
                   RearPorchSqFt();
        default: {
            // The main rectangle's share of the footprint, indexed by configuration - 1, and
            // HouseConfiguration only returns 1 to 5. A 3500 footprint gives configuration 3, so
            // 3500 × 0.8 = 2800.
            static constexpr double kShare[] = {1.0, 0.9, 0.8, 0.7, 0.6};
            const vb::Integer footprint = CalculateSquareFt(2);
            const int configuration = HouseConfiguration().value();
            return configuration == 1 ? footprint : vb::CInt(double(footprint) * kShare[configuration - 1]);
        }
        }
    });
}

// The main rectangle's length at depth d, as the mode-3 area over d: 2800 / 24 ≈ 116.7 but 2800 /
// 36 ≈ 77.8. A depth without a slot from depthSlot is worked out afresh each time.
float clsHomeData::FootprintLength(vb::Integer d) const
{
    auto compute = [&] { return static_cast<float>(double(CalculateSquareFt(3)) / double(d)); };
    const auto slot = depthSlot(Derived::FootprintLength, d);
    return slot ? derived<float>(*slot, compute) : compute();
}

float clsHomeData::HouseDepth() const
{
    return derived<float>(Derived::HouseDepth, [&]() -> float {
        float sum = 0;
        vb::Integer count = 0;
        // With a 2800 main rectangle only depths 34 (length ≈ 82.4) and 36 (≈ 77.8) stay within 85
        // feet, so the depth is (34 + 36) / 2 = 35.
        for (int16_t d = kFirstDepth; d <= kLastDepth; d += 2) {
            if (FootprintLength(d) <= kMaxLength) {
                sum = static_cast<float>(double(sum) + d);
                count += 1;
            }
        }
        // Depths are positive, so a zero sum means no depth qualified, and the deepest trial
        // depth, 36, is used.
        if (sum == 0) {
            sum = kLastDepth;
            count = 1;
        }
        return static_cast<float>(double(sum) / double(count));
    });
}

// The basement length at depth d is capped at the main rectangle's length there, so it never runs
// past that rectangle. Without a slot it opens its own ComputeScope for the reads.
float clsHomeData::BasementLengthForDepth(vb::Integer d) const
{
    auto compute = [&] {
        const float length = static_cast<float>(double(BasementSqFt()) / double(d));
        const float rectangle = FootprintLength(d);
        return length > rectangle ? rectangle : length;
    };
    const auto slot = depthSlot(Derived::BasementLengthForDepth, d);
    if (slot) return derived<float>(*slot, compute);
    const ComputeScope scope(*this);
    return compute();
}

float clsHomeData::BasementLength() const
{
    return derived<float>(Derived::BasementLength, [&]() -> float {
        float sum = 0;
        vb::Integer count = 0;
        for (int16_t d = kFirstDepth; d <= kLastDepth; d += 2) {
            if (FootprintLength(d) <= kMaxLength) {
                sum = static_cast<float>(double(sum) + double(BasementLengthForDepth(d)));
                count += 1;
            }
        }
        // This branch is also taken when BasementSqFt is 0: every term is then 0, and the fallback
        // at depth 36 gives 0 too.
        if (sum == 0) {
            sum = BasementLengthForDepth(kLastDepth);
            count = 1;
        }
        return static_cast<float>(double(sum) / double(count));
    });
}

float clsHomeData::WingDepth() const
{
    // Each wing's area is the footprint minus the main rectangle, split over the wings. A wing of
    // more than 576 square feet (24²) is 24 feet deep and any other is 14. For example, 3500 and
    // 2800 give two wings of 350, √350 ≈ 18.7, so 14.
    return derived<float>(Derived::WingDepth, [&]() -> float {
        const vb::Integer configuration = HouseConfiguration();
        if (configuration.value() == 1) return 0;
        const vb::Integer wings = configuration - vb::Integer(1);
        const double area = double(CalculateSquareFt(2) - CalculateSquareFt(3)) / double(wings);
        const float root = static_cast<float>(squareRoot(area));
        return root > 24 ? 24.0f : 14.0f;
    });
}

float clsHomeData::WingLength() const
{
    return derived<float>(Derived::WingLength, [&]() -> float {
        const vb::Integer configuration = HouseConfiguration();
        if (configuration.value() == 1) return 0;
        const vb::Integer wings = configuration - vb::Integer(1);
        const double area = double(CalculateSquareFt(2) - CalculateSquareFt(3)) / double(wings);
        // WingDepth is 14 or 24 here, because configuration 1 returned above. The 350 square foot
        // wing is 350 / 14 = 25 feet long.
        return static_cast<float>(area / double(WingDepth()));
    });
}

double clsHomeData::HousePerimeter() const
{
    return derived<double>(Derived::HousePerimeter, [&]() -> double {
        const vb::Integer wings = HouseConfiguration() - vb::Integer(1);
        // Each trial perimeter gains two depth sides per wing. With configuration 1, both wings
        // and WingDepth are 0.
        const double wingSides = double(vb::Integer(2) * wings) * double(WingDepth());
        double sum = 0;
        vb::Integer count = 0;
        for (int16_t d = kFirstDepth; d <= kLastDepth; d += 2) {
            const float length = FootprintLength(d);
            if (length <= kMaxLength) {
                // With the 3500 footprint, wingSides = 2·2·14 = 56. Depth 34 gives 68 + 2·82.35 +
                // 56 ≈ 288.7 and depth 36 gives 72 + 2·77.78 + 56 ≈ 283.6, averaging about 286.1.
                sum += double(vb::Integer(2) * vb::Integer(d)) + 2 * double(length) + wingSides;
                count += 1;
            }
        }
        if (sum == 0) {
            // 72 is 2 × kLastDepth, the two depth sides of the fallback rectangle.
            sum = 72 + 2 * double(FootprintLength(kLastDepth)) + wingSides;
            count = 1;
        }
        return sum / double(count);
    });
}

float clsHomeData::FoundationPerimeter() const
{
    return derived<float>(Derived::FoundationPerimeter, [&]() -> float {
        // A full basement takes the whole house perimeter; every other type builds its own figure
        // below.
        const int16_t type = FoundationType().value();
        if (type == estimate::kFullBasement) return static_cast<float>(HousePerimeter());

        const vb::Integer wings = HouseConfiguration() - vb::Integer(1);
        const float wingDepth = WingDepth();
        const float wingLength = WingLength();
        const vb::Integer wingSides = vb::Integer(2) * wings;
        const vb::Integer garageEdge = vb::Integer(8) * NumCarGarage();
        // Every type other than crawl space or slab takes the partial branch, since full basements
        // returned above.
        const bool partial = type != estimate::kCrawlSpace && type != estimate::kSlab;

        // Each wing adds its length twice when 14 feet deep and three times when 24. A partial
        // basement equal to the main floor leaves one wing length per wing.
        vb::Integer wingEnds = wingDepth <= 14 ? vb::Integer(2) * wings : vb::Integer(3) * wings;
        vb::Integer walls = 0; // long sides of the main rectangle that are foundation walls
        if (partial) {
            // Three long walls when the basement is smaller than the main rectangle, two
            // otherwise.
            walls = BasementSqFt() < CalculateSquareFt(3) ? 3 : 2;
            if (BasementSqFt() == MainFloorSqFt()) wingEnds = wings;
        }

        auto term = [&](vb::Integer d) {
            const double length = FootprintLength(d);
            // Rectangle lengths count three times at depths up to 28 and four times from 30 on. In
            // the partial case only the length beyond the basement does, and the basement's own
            // length counts twice.
            const double k = d.value() <= 28 ? 3 : 4;
            double t;
            if (partial) {
                const double basement = BasementLengthForDepth(d);
                t = k * (length - basement) + double(walls * d) + 2 * basement;
            } else {
                t = k * length + double(vb::Integer(2) * d);
            }
            // The garage takes off 8 feet a car, e.g. 16 for two cars.
            return t + double(wingSides) * double(wingDepth) + double(wingEnds) * double(wingLength) -
                   double(garageEdge);
        };

        float sum = 0;
        vb::Integer count = 0;
        for (int16_t d = kFirstDepth; d <= kLastDepth; d += 2) {
            if (FootprintLength(d) <= kMaxLength) {
                sum = static_cast<float>(double(sum) + term(d));
                count += 1;
            }
        }
        if (sum == 0) {
            sum = static_cast<float>(term(kLastDepth));
            count = 1;
        }
        // A garage deduction larger than the walls can leave the sum negative, and the perimeter
        // is then 0.
        if (sum < 0) return 0;
        return static_cast<float>(double(sum) / double(count));
    });
}

float clsHomeData::BasementPerimeter() const
{
    return derived<float>(Derived::BasementPerimeter, [&]() -> float {
        if (!estimate::hasBasement(FoundationType().value())) return 0;
        // The rectangle perimeter of the averaged basement length and house depth, e.g. 2 × (30 +
        // 35) = 130.
        return static_cast<float>(2 * (double(BasementLength()) + double(HouseDepth())));
    });
}

float clsHomeData::FootingLength() const
{
    return derived<float>(Derived::FootingLength, [&]() -> float {
        // Full basements use the house perimeter and the other three listed types the foundation
        // perimeter; any other code has no footing.
        switch (FoundationType().value()) {
        case estimate::kCrawlSpace:
        case estimate::kSlab:
        case estimate::kPartialBasement:
            return FoundationPerimeter();
        case estimate::kFullBasement:
            return static_cast<float>(HousePerimeter());
        default:
            return 0;
        }
    });
}

float clsHomeData::SlabExcavationYards() const
{
    return derived<float>(Derived::SlabExcavationYards, [&]() -> float {
        if (FoundationType().value() != estimate::kSlab) return 0;
        return static_cast<float>(double(FoundationPerimeter()) * 0.94444);
    });
}

float clsHomeData::CrawlExcavationYards() const
{
    return derived<float>(Derived::CrawlExcavationYards, [&]() -> float {
        const int16_t type = FoundationType().value();
        if (type != estimate::kCrawlSpace && type != estimate::kPartialBasement) return 0;
        // A main floor made smaller than the basement after the fact leaves no crawl area.
        const vb::Integer area = CalculateSquareFt(2) - BasementSqFt();
        const float side = static_cast<float>(area.value() < 0 ? 0.0 : std::sqrt(double(area)));
        const double pit = double(side) + 4 + 3;
        // With 1600 square feet of crawl area the side is 40 and the pit 47 feet square, so 47² ×
        // 3 / 27 ≈ 245.4 cubic yards, at 27 cubic feet a yard.
        return static_cast<float>(pit * pit * 3 / 27);
    });
}

float clsHomeData::BasementExcavationYards() const
{
    return derived<float>(Derived::BasementExcavationYards, [&]() -> float {
        if (!estimate::hasBasement(FoundationType().value())) return 0;
        // squareRoot throws on a negative basement area.
        const float side = static_cast<float>(squareRoot(double(BasementSqFt())));
        const vb::Integer height = BasementCeilingHeight();
        // A 1024 square foot basement with 8-foot ceilings gives side 32 and pit 32 + 4 + 8 = 44,
        // so 44² × 8 / 27 ≈ 573.6 cubic yards.
        const double pit = double(side) + 4 + double(height);
        return static_cast<float>(pit * pit * double(height) / 27);
    });
}
