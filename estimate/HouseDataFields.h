#pragma once

#include <cstddef>
#include <string_view>

// The fields of [HouseData] in the order the record declares them: the field, the property
// that reads and writes it, its type, its write accessor (Plain: a plain store; Own: written
// by hand beside the class because it does more; ReadOnly: none) and the answers the interview
// can store in it (a rule of HouseAnswers.h, in the names of AnswerCodes.h, ExteriorCodes.h and
// HouseSizes.h). Integer is 16-bit, Single a 32-bit float, Boolean stored as -1 and 0, Text
// variable-length. data/Tmplt.sql declares the same fields in the same order (checked by the
// tests).
// clang-format off
#define TAVIMOOR_HOUSE_DATA_FIELDS(X) \
    X(LotCondition,          LotCondition,          Integer, Plain,    codes(kLightBrush, kMediumTrees))       /* light brush, small trees, medium trees */ \
    X(WaterType,             WaterType,             Integer, Plain,    codes(kCityWater, kWell))               /* city water, well */ \
    X(SewerType,             SewerType,             Integer, Plain,    codes(kCitySewer, kSepticSystem))       /* city sewer, septic system */ \
    X(DefaultGrade,          DefaultGrade,          Integer, Plain,    codes(kEconomy, kLuxury))               /* economy, average, premium, luxury */ \
    X(NumBedrooms,           NumBedrooms,           Integer, Plain,    range(kMinBedrooms, kMaxBedrooms)) \
    X(NumFullBath,           NumFullBath,           Integer, Plain,    range(kMinFullBaths, kMaxFullBaths)) \
    X(NumHalfBath,           NumHalfBath,           Integer, Plain,    range(0, kMaxHalfBaths)) \
    X(MainFloorSqFt,         MainFloorSqFt,         Integer, Plain,    range(kMinMainFloorSqFt, kMaxTypedSize)) \
    X(SecondFloorSqFt,       SecondFloorSqFt,       Integer, Plain,    range(0, kMaxTypedSize)) \
    X(ThirdFloorSqFt,        ThirdFloorSqFt,        Integer, Plain,    range(0, kMaxTypedSize)) \
    X(BonusRoomSqFt,         BonusRoomSqFt,         Integer, Plain,    range(kMinBonusRoomSqFt, kMaxTypedSize, true)) \
    X(BasementSqFt,          BasementSqFt,          Integer, Plain,    range(kMinPartialBasementSqFt, kMaxTypedSize, true)) \
    X(FrontPorchSqFt,        FrontPorchSqFt,        Integer, Plain,    range(0, kMaxTypedSize)) \
    X(RearPorchSqFt,         RearPorchSqFt,         Integer, Plain,    range(0, kMaxTypedSize)) \
    X(MainCeilingHeight,     MainCeilingHeight,     Integer, Plain,    listed(kCeilingHeights)) \
    X(BasementCeilingHeight, BasementCeilingHeight, Integer, Plain,    listed(kCeilingHeights)) \
    X(NumCarGarage,          NumCarGarage,          Integer, Plain,    range(0, kMaxGarageCars)) \
    X(FoundationType,        FoundationType,        Integer, Own,      codes(kCrawlSpace, kPartialBasement))   /* crawl space, slab, full and partial basement */ \
    X(BrickConfiguration,    BrickConfiguration,    Integer, Plain,    codes(kNoBrick, kPartialBrick))         /* the codes of ExteriorCodes.h */ \
    X(PrimaryExterior,       ExteriorPrimary,       Text,    Plain,    of(AnswerKind::ExteriorMaterial)) \
    X(SecondaryExterior,     ExteriorSecondary,     Text,    Plain,    of(AnswerKind::ExteriorMaterial)) \
    X(RoofPitch,             RoofPitch,             Integer, Plain,    listed(kRoofPitches)) \
    X(RoofStyle,             RoofStyle,             Integer, Plain,    codes(kGable, kHip))                    /* gable, hip */ \
    X(HeatType,              HeatType,              Integer, Plain,    codes(kGasHeat, kGeothermalHeat))       /* gas, electric, geothermal */ \
    X(FixtureType,           FixtureType,           Integer, Plain,    codes(kChrome, kBrass))                 /* chrome, brushed finish, brass */ \
    X(AC,                    AC,                    Boolean, Plain,    any()) \
    X(DoorOpeners,           DoorOpeners,           Boolean, Plain,    any()) \
    X(FinishBonusRoom,       FinishBonusRoom,       Boolean, Plain,    any()) \
    X(FinishBasement,        FinishBasement,        Boolean, Plain,    any()) \
    X(FinishGarage,          FinishGarage,          Boolean, Plain,    any()) \
    X(KitchenIsland,         KitchenIsland,         Boolean, Plain,    any()) \
    X(KitchenBar,            KitchenBar,            Boolean, Plain,    any()) \
    X(GardenTub,             GardenTub,             Boolean, Plain,    any()) \
    X(InterestRate,          InterestRate,          Single,  Plain,    of(AnswerKind::InterestRate)) \
    X(Location,              Location,              Integer, Own,      of(AnswerKind::Location)) \
    X(LocationFactor,        LocationFactor,        Single,  Plain,    of(AnswerKind::LocationFactor)) \
    X(FireplaceStyle,        FireplaceStyle,        Integer, Plain,    codes(kNoFireplace, kMasonryFireplace)) /* none, prefabricated, masonry */ \
    X(FireplaceFace,         FireplaceFace,         Integer, Plain,    range(kBrickFace, kStoneFace, true))    /* brick, stone; 0 without a fireplace */ \
    X(ExternalChase,         ExternalChase,         Boolean, Plain,    any()) \
    X(DistanceToStreet,      DistanceToStreet,      Integer, Plain,    range(0, kMaxTypedSize)) \
    X(DrivewayTreatment,     DrivewayTreatment,     Integer, Plain,    codes(kConcrete, kGravel))              /* concrete, asphalt, gravel */ \
    X(SidewalksRequired,     SidewalksRequired,     Boolean, Plain,    any()) \
    X(LotWidth,              LotWidth,              Integer, Plain,    range(0, kMaxTypedSize)) \
    X(LotSize,               LotSize,               Single,  Plain,    range(0, kMaxLandscapedAcres)) \
    X(LotPrice,              LotPrice,              Single,  Plain,    range(0, kMaxLotPrice)) \
    X(CornerLot,             CornerLot,             Boolean, Plain,    any()) \
    X(Pantry,                rmPantry,              Boolean, Plain,    any()) \
    X(BreakfastNook,         rmBreakfastNook,       Boolean, Plain,    any()) \
    X(DiningRoom,            rmDiningRoom,          Boolean, Plain,    any()) \
    X(FamilyRoom,            rmFamilyRoom,          Boolean, Plain,    any()) \
    X(LivingRoom,            rmLivingRoom,          Boolean, Plain,    any()) \
    X(GreatRoom,             rmGreatRoom,           Boolean, Plain,    any()) \
    X(GatheringRoom,         rmGatheringRoom,       Boolean, Plain,    any()) \
    X(Foyer,                 rmFoyer,               Boolean, Plain,    any()) \
    X(GameRoom,              rmGameRoom,            Boolean, Plain,    any()) \
    X(Office,                rmOffice,              Boolean, Plain,    any()) \
    X(Study,                 rmStudy,               Boolean, Plain,    any()) \
    X(Den,                   rmDen,                 Boolean, Plain,    any()) \
    X(SunRoom,               rmSunRoom,             Boolean, Plain,    any()) \
    X(Loft,                  rmLoft,                Boolean, Plain,    any()) \
    X(UtilityRoom,           rmUtilityRoom,         Boolean, Plain,    any()) \
    X(SittingRoom,           rmSittingRoom,         Boolean, Plain,    any()) \
    X(BonusRoom,             rmBonusRoom,           Boolean, Own,      any()) \
    X(Kitchen,               rmKitchen,             Boolean, Plain,    any()) \
    X(HouseStyle,            Style,                 Integer, Own,      codes(kRanch, kTwoAndAHalfStory))       /* ranch, story and a half, two story, two and a half */ \
    X(NumFloors,             NumFloors,             Integer, ReadOnly, range(1, 3))
// clang-format on

// The property type of a field type, and the type its write accessor takes.
#define TAVIMOOR_FIELD_TYPE_Integer vb::Integer
#define TAVIMOOR_FIELD_TYPE_Single float
#define TAVIMOOR_FIELD_TYPE_Boolean bool
#define TAVIMOOR_FIELD_TYPE_Text QString
#define TAVIMOOR_FIELD_PARAM_Integer vb::Integer
#define TAVIMOOR_FIELD_PARAM_Single float
#define TAVIMOOR_FIELD_PARAM_Boolean bool
#define TAVIMOOR_FIELD_PARAM_Text const QString&

namespace estimate
{

enum class FieldType { Integer, Single, Boolean, Text };

struct HouseDataField {
    std::u16string_view name;
    FieldType type;
};

inline constexpr HouseDataField kHouseDataFields[] = {
#define TAVIMOOR_FIELD_ROW(field, property, type, write, rule) {u"" #field, FieldType::type},
    TAVIMOOR_HOUSE_DATA_FIELDS(TAVIMOOR_FIELD_ROW)
#undef TAVIMOOR_FIELD_ROW
};

inline constexpr std::size_t kHouseDataFieldCount = std::size(kHouseDataFields);

// The column type the house-file template declares for a field type.
constexpr std::string_view sqlType(FieldType type)
{
    switch (type) {
    case FieldType::Integer:
        return "SMALLINT";
    case FieldType::Single:
        return "REAL";
    case FieldType::Boolean:
        return "BIT";
    case FieldType::Text:
        return "TEXT";
    }
    return {};
}

} // namespace estimate
