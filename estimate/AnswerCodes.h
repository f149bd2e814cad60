#pragma once

// The coded answers of the record, named after the options of the pages that store them (the
// exterior codes are in ExteriorCodes.h).
namespace estimate
{

// LotCondition: what grows on the lot.
enum LotConditionCode : int {
    kLightBrush = 0,
    kSmallTrees = 1,
    kMediumTrees = 2,
};

// WaterType.
enum WaterTypeCode : int {
    kCityWater = 0,
    kWell = 1,
};

// SewerType.
enum SewerTypeCode : int {
    kCitySewer = 0,
    kSepticSystem = 1,
};

// DefaultGrade: the quality of construction.
enum GradeCode : int {
    kEconomy = 1,
    kAverage = 2,
    kPremium = 3,
    kLuxury = 4,
};

// HouseStyle.
enum HouseStyleCode : int {
    kRanch = 1,
    kStoryAndAHalf = 2,
    kTwoStory = 3,
    kTwoAndAHalfStory = 4,
};

// FoundationType.
enum FoundationCode : int {
    kCrawlSpace = 1,
    kSlab = 2,
    kFullBasement = 3,
    kPartialBasement = 4,
};

// RoofStyle.
enum RoofStyleCode : int {
    kGable = 0,
    kHip = 1,
};

// HeatType.
enum HeatTypeCode : int {
    kGasHeat = 0,
    kElectricHeat = 1,
    kGeothermalHeat = 2,
};

// FixtureType: the finish of the faucets.
enum FixtureCode : int {
    kChrome = 0,
    kBrushedFinish = 1,
    kBrass = 2,
};

// FireplaceStyle.
enum FireplaceStyleCode : int {
    kNoFireplace = 0,
    kPrefabricatedFireplace = 1,
    kMasonryFireplace = 2,
};

// FireplaceFace; a house without a fireplace holds kNoFireplaceFace.
enum FireplaceFaceCode : int {
    kNoFireplaceFace = 0,
    kBrickFace = 1,
    kStoneFace = 2,
};

// DrivewayTreatment.
enum DrivewayCode : int {
    kConcrete = 0,
    kAsphalt = 1,
    kGravel = 2,
};

// A full or partial basement.
constexpr bool hasBasement(int foundationType)
{
    return foundationType == kFullBasement || foundationType == kPartialBasement;
}

} // namespace estimate
