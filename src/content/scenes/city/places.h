#pragma once

#include "content/scenes/city/city_plan.h"

namespace vex {

/// The city builds the walls, floors and fittings of these places. Whatever moves, talks or is a trigger is put there
/// by the gameplay that owns it. Each spot is on the floor; one in a doorway faces out.
enum class Place {
    FirstHome, ///< Its open doorway, kDoorwaySize across.
    FirstBed,
    FirstStart, ///< Where the first character begins.
    SecondHome, ///< Its doorway.
    SecondBed,
    SecondStart,

    GunShop, ///< Its doorway. The goods hang at Places::GunRacks.
    GunShopKeeper,
    GunShopCounter, ///< The middle of the counter's top, which is 8 long.
    Grocery,
    GroceryKeeper,
    Diner,
    DinerKeeper,

    Garage,     ///< The middle of its floor, kGarageSize inside, facing the opening.
    GarageSign, ///< Where its sale board goes.
    Studio,     ///< The car's stage, in the middle of a hall of kStudioSize, facing the opening.
    StudioDoor, ///< The opening, kStudioDoorSize across.
    Dealer,     ///< The stage of the car on sale.
    Salesman,
    TaxiRank,

    PoliceStation, ///< Before its front door.
    PoliceYard,
    JailCell,
    JailDoor, ///< A gap in the bars, kDoorwaySize across.
    JailRelease,
    JailNumber, ///< On the wall, for the number plate.

    RunwayStart, ///< Facing the way to take off.
    FirstPlaneStand,
    SecondPlaneStand,
    Helipad,
    HarbourHelipad,
    BaseGate,
    BaseCentre,
    BaseHelipad,
    BaseTankStand,

    BasketballCourt, ///< The shooter's mark, facing a hoop kHoopDistance ahead. The game brings that hoop.
    BowlingLane,     ///< The foul line of the one empty lane, facing down its kLaneLength.
    FootballPitch,   ///< The centre spot of kPitchSize, facing a goal.
    GolfTee,         ///< Facing down 190 of fairway.
    LemonadeStand,   ///< Behind its counter, facing the customers.
    FerrisWheel,     ///< Where riders board, facing away from the wheel.
    ZombieYard,
    ZombieLever,
    StuntPark,
    LookoutFoot, ///< The foot of the stairs up the lookout tower.
    LookoutTop,
    Lake,
    Plaza, ///< An open square, and the sandbox's safe zone.
    Beach,

    FirstQuestGiver,
    SecondQuestGiver,
    StoryGiver,
    StoryCar,
    StoryDropOff,
    StoryGang,
};

enum class Places {
    GunRacks, ///< Eighteen, at chest height and facing into the shop.
    SavePoints,
    GangCorners,
    PoliceAreas, ///< Three junctions; see RoadSpotsNear for their spawn points.
    ZombieGraves,
    HidingPlaces, ///< Out-of-the-way ground for things to be fetched or found.
};

constexpr Vec2 kDoorwaySize{2.2f, 3.0f};
constexpr Vec2 kShopDoorSize{3.4f, 3.2f};
constexpr Vec3 kGarageSize{9, 4.5f, 12};
constexpr Vec3 kStudioSize{24, 8, 24};
constexpr Vec2 kStudioDoorSize{9, 5.5f};
constexpr Vec2 kPitchSize{28, 46};
constexpr float kHoopDistance = 7.0f;
constexpr float kLaneLength = 20.0f;

Spot SpotOf(Place place);
std::vector<Spot> SpotsOf(Places places);

} // namespace vex
