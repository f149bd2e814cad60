/*
 * Lists every cost category of a house as a name paired with the clsHomeData member that computes
 * it. A caller can then walk the table, calling each member on one clsHomeData, instead of naming
 * all 37 calls. The table is constexpr, so its size and order are fixed at compile time. Doubles
 * are added one at a time, so reordering the entries could change the last digits of a total built
 * by walking them.
 */
#pragma once

#include "estimate/clsHomeData.h"

// The 37 cost categories in the order the total adds them: the lot's first (landscaping after the
// septic system), then the house's.
struct CostCategory {
    // The same text as the name of the member the entry points to.
    const char* name;
    // A const member of clsHomeData returning that category's cost. It is called as
    // (home.*kCostCategories[i].method)().
    double (clsHomeData::*method)() const;
};

// clang-format off
inline constexpr CostCategory kCostCategories[] = {
    {"Permits",           &clsHomeData::Permits},
    {"LotClearing",       &clsHomeData::LotClearing},
    {"Excavate",          &clsHomeData::Excavate},
    {"Backfill",          &clsHomeData::Backfill},
    {"RoughGrade",        &clsHomeData::RoughGrade},
    {"TrenchSewer",       &clsHomeData::TrenchSewer},
    {"WaterService",      &clsHomeData::WaterService},
    {"Sidewalks",         &clsHomeData::Sidewalks},
    {"Driveway",          &clsHomeData::Driveway},
    {"SepticSystem",      &clsHomeData::SepticSystem},
    {"Landscaping",       &clsHomeData::Landscaping},
    {"Footings",          &clsHomeData::Footings},
    {"BlockWalls",        &clsHomeData::BlockWalls},
    {"BasementWalls",     &clsHomeData::BasementWalls},
    {"SlabFloors",        &clsHomeData::SlabFloors},
    {"FloorSystems",      &clsHomeData::FloorSystems},
    {"ExteriorWalls",     &clsHomeData::ExteriorWalls},
    {"InteriorWalls",     &clsHomeData::InteriorWalls},
    {"Headers",           &clsHomeData::Headers},
    {"RoofSystems",       &clsHomeData::RoofSystems},
    {"ExteriorTreatment", &clsHomeData::ExteriorTreatment},
    {"Insulation",        &clsHomeData::Insulation},
    {"Windows",           &clsHomeData::Windows},
    {"ExteriorDoors",     &clsHomeData::ExteriorDoors},
    {"GarageDoors",       &clsHomeData::GarageDoors},
    {"Roofing",           &clsHomeData::Roofing},
    {"DrywallTrim",       &clsHomeData::DrywallTrim},
    {"DrywallCeiling",    &clsHomeData::DrywallCeiling},
    {"InteriorDoors",     &clsHomeData::InteriorDoors},
    {"Flooring",          &clsHomeData::Flooring},
    {"Stairways",         &clsHomeData::Stairways},
    {"Kitchen",           &clsHomeData::Kitchen},
    {"Fireplace",         &clsHomeData::Fireplace},
    {"WaterHeater",       &clsHomeData::WaterHeater},
    {"Plumbing",          &clsHomeData::Plumbing},
    {"HVAC",              &clsHomeData::HVAC},
    {"Electrical",        &clsHomeData::Electrical},
};
// clang-format on
