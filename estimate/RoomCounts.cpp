/*
 * Counts the rooms, windows and doors from the room flags and the bedroom and bath counts, and
 * builds the room, kitchen and feature lists of the summary and the report. The counts go through
 * derived under their own Derived slots and add in vb::Integer. Each list opens one ComputeScope
 * so its many reads belong to a single computation. Each count uses its own set of flags, so one
 * room can weigh differently in rooms, windows and doors.
 */
#include "estimate/HouseSizes.h"
#include "estimate/clsHomeData.h"

#include "estimate/AnswerCodes.h"

// Room counts and the descriptive texts of the summary and the report. Every count reads the
// answers of this record.

namespace
{

// Adds one per present flag, with the checked 16-bit arithmetic of the counts.
vb::Integer countPresent(std::initializer_list<bool> flags, vb::Integer each = 1)
{
    // Adds each once per true flag; an empty list gives 0.
    vb::Integer n = 0;
    for (const bool present : flags)
        if (present) n += each;
    return n;
}

} // namespace

vb::Integer clsHomeData::NumRooms() const
{
    return derived<vb::Integer>(Derived::NumRooms, [&] {
        // A bonus room counts only when finished, and foyer and pantry count here though
        // CountWindows leaves them out.
        vb::Integer rooms = NumBedrooms() + NumFullBath() + NumHalfBath();
        const bool bonusRoom = rmBonusRoom();
        const bool finished = FinishBonusRoom();
        rooms += countPresent({rmKitchen(), bonusRoom && finished, rmBreakfastNook(), rmDen(), rmDiningRoom(),
                               rmFamilyRoom(), rmFoyer(), rmGameRoom(), rmGatheringRoom(), rmGreatRoom(),
                               rmLivingRoom(), rmLoft(), rmOffice(), rmPantry(), rmSittingRoom(), rmStudy(),
                               rmSunRoom(), rmUtilityRoom()});
        return rooms;
    });
}

vb::Integer clsHomeData::CountWindows() const
{
    return derived<vb::Integer>(Derived::CountWindows, [&]() -> vb::Integer {
        // Two windows per bedroom and bath and two per listed room, with the bonus room counted
        // finished or not. So 3 bedrooms, 2 full and 1 half bath with a kitchen and a living room
        // give 2 × 6 + 2 × 2 = 16.
        vb::Integer windows = vb::Integer(2) * (NumBedrooms() + NumFullBath() + NumHalfBath());
        windows +=
            countPresent({rmKitchen(), rmBonusRoom(), rmBreakfastNook(), rmDen(), rmDiningRoom(),
                          rmFamilyRoom(), rmGameRoom(), rmGatheringRoom(), rmGreatRoom(), rmLivingRoom(),
                          rmLoft(), rmOffice(), rmSittingRoom(), rmStudy(), rmSunRoom(), rmUtilityRoom()},
                         2);
        return windows;
    });
}

vb::Integer clsHomeData::CountInteriorDoors() const
{
    return derived<vb::Integer>(Derived::CountInteriorDoors, [&]() -> vb::Integer {
        vb::Integer doors = NumBedrooms() + NumFullBath() + NumHalfBath();
        // One door per bedroom and bath plus one per listed room; the kitchen, dining and living
        // rooms get none.
        doors += countPresent({rmBonusRoom(), rmDen(), rmGameRoom(), rmOffice(), rmPantry(), rmSittingRoom(),
                               rmStudy(), rmSunRoom(), rmUtilityRoom()});
        return doors;
    });
}

vb::Integer clsHomeData::CountBedroomDoors() const
{
    // Read straight from the bedroom count, without a Derived slot.
    return NumBedrooms();
}

vb::Integer clsHomeData::CountOpenRooms() const
{
    return derived<vb::Integer>(Derived::CountOpenRooms, [&]() -> vb::Integer {
        // Seven rooms, none of which CountInteriorDoors gives a door.
        return countPresent({rmKitchen(), rmBreakfastNook(), rmDiningRoom(), rmFamilyRoom(),
                             rmGatheringRoom(), rmGreatRoom(), rmLivingRoom()});
    });
}

QString clsHomeData::ListRooms() const
{
    const ComputeScope scope(*this);
    QString list;
    // The kitchen goes first with no separator; every later name carries its own leading ", ".
    // Nook and pantry are left to KitchenFeatures.
    if (rmKitchen()) list += QStringLiteral("Kitchen");
    const std::pair<bool, QString> rooms[] = {
        {rmBonusRoom(), QStringLiteral(", Bonus Room")},
        {rmDen(), QStringLiteral(", Den")},
        {rmDiningRoom(), QStringLiteral(", Dining Room")},
        {rmFamilyRoom(), QStringLiteral(", Family Room")},
        {rmFoyer(), QStringLiteral(", Foyer")},
        {rmGameRoom(), QStringLiteral(", Game Room")},
        {rmGatheringRoom(), QStringLiteral(", Gathering Room")},
        {rmGreatRoom(), QStringLiteral(", Great Room")},
        {rmLivingRoom(), QStringLiteral(", Living Room")},
        {rmLoft(), QStringLiteral(", Loft")},
        {rmOffice(), QStringLiteral(", Office")},
        {rmSittingRoom(), QStringLiteral(", Sitting Room")},
        {rmStudy(), QStringLiteral(", Study")},
        {rmSunRoom(), QStringLiteral(", Sun Room")},
        {rmUtilityRoom(), QStringLiteral(", Utility Room")},
    };
    for (const auto& [present, name] : rooms)
        if (present) list += name;
    return list;
}

QString clsHomeData::KitchenFeatures() const
{
    const ComputeScope scope(*this);
    // Nook and pantry are named here as kitchen features rather than in ListRooms.
    const std::pair<bool, QString> features[] = {
        {rmBreakfastNook(), QStringLiteral("Nook")},
        {rmPantry(), QStringLiteral("Pantry")},
        {KitchenBar(), QStringLiteral("Bar")},
        {KitchenIsland(), QStringLiteral("Island")},
    };
    QString list;
    for (const auto& [present, name] : features) {
        if (!present) continue;
        if (!list.isEmpty()) list += QStringLiteral(", ");
        list += name;
    }
    // With no feature at all the kitchen is "Basic".
    return list.isEmpty() ? QStringLiteral("Basic") : list;
}

QString clsHomeData::ListFeatures() const
{
    const ComputeScope scope(*this);
    QString list;
    // Fixture codes other than these three leave the list empty before the extras, each of which
    // brings its own ", ".
    switch (FixtureType().value()) {
    case estimate::kChrome:
        list = QStringLiteral("Chrome Faucet Fixtures");
        break;
    case estimate::kBrushedFinish:
        list = QStringLiteral("Brushed Finish Faucet Fixtures");
        break;
    case estimate::kBrass:
        list = QStringLiteral("Brass Faucet Fixtures");
        break;
    default:
        break;
    }
    if (GardenTub()) list += QStringLiteral(", Garden Tub");
    if (FinishBasement()) list += QStringLiteral(", Finished Basement");
    // The garage's answers stay stored while the house has no garage, but name nothing it has.
    const bool garage = estimate::hasGarage(NumCarGarage());
    if (FinishGarage() && garage) list += QStringLiteral(", Insulated Garage");
    if (DoorOpeners() && garage) list += QStringLiteral(", Garage Door Openers");
    return list;
}
