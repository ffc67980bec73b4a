/*
 * Holds the table of named spots that both the scenery and the gameplay are placed by. SpotOf
 * answers for single places and SpotsOf for groups, some of them worked out from single places so
 * that they move along with them. A yaw of 0 faces +z and 90 faces +x.
 */
#include "content/scenes/city/places.h"

namespace vex {
namespace {

constexpr Spot At(float x, float z, float yaw = 0, float height = 0)
{
    // Heights in the table are above the street, not above zero.
    return {{x, kStreetLevel + height, z}, yaw};
}

std::vector<Spot> GunRacks()
{
    constexpr int kPerWall = 6;
    const Spot door = SpotOf(Place::GunShop);
    std::vector<Spot> racks;
    for (int i = 0; i < kPerWall; ++i) {
        const auto step = static_cast<float>(i);
        // Each step adds one rack on the -x wall, one on the +x wall and one at the back, so the
        // order alternates between walls: index 4 is the second rack on the +x side. The yaws of
        // 90 and -90 turn the side racks inwards.
        racks.push_back(door.Moved({-9.1f, 1.7f, -2.2f - 2.2f * step}, 90));
        racks.push_back(door.Moved({9.1f, 1.7f, -2.2f - 2.2f * step}, -90));
        racks.push_back(door.Moved({-6.5f + 2.6f * step, 1.7f, -15.1f}));
    }
    return racks;
}

std::vector<Spot> ZombieGraves()
{
    constexpr int kGraves = 10;
    std::vector<Spot> graves;
    graves.reserve(kGraves);
    for (int i = 0; i < kGraves; ++i)
        graves.push_back(Spot{SpotOf(Place::ZombieYard).position, 360.0f * i / kGraves}.Moved({0, 0, 15}, 180));
    return graves;
}

} // namespace

Spot SpotOf(Place place)
{
    // There is no default case, which lets a compiler warn when a new Place has no entry. Such a
    // place would get the default Spot below.
    switch (place) {
    case Place::FirstHome: return At(220.5f, 162, 180);
    case Place::FirstBed: return At(227.1f, 170.4f, 180);
    case Place::FirstStart: return At(220.5f, 155, 232);
    case Place::SecondHome: return At(-236, -519);
    case Place::SecondBed: return At(-242.67f, -521.22f, 86.5f);
    case Place::SecondStart: return At(-236, -511, 20);

    case Place::GunShop: return At(160, 128);
    case Place::GunShopKeeper: return At(160, 118);
    case Place::GunShopCounter: return At(160, 119.6f, 0, 1.1f);
    case Place::Grocery: return At(0, 72, 180);
    case Place::GroceryKeeper: return At(0, 82, 180);
    case Place::Diner: return At(-160, -422);
    case Place::DinerKeeper: return At(-160, -432);

    case Place::Garage: return At(254, 168, 180);
    case Place::GarageSign: return At(260.5f, 154.5f, 180);
    case Place::Studio: return At(-240, -142);
    // This is 12 ahead of the studio's middle, half the depth in kStudioSize, so the two must
    // change together.
    case Place::StudioDoor: return At(-240, -130);
    case Place::Dealer: return At(-160, -126);
    case Place::Salesman: return At(-153, -126, 290);
    case Place::TaxiRank: return At(-120 - kParkingOffset, 20, 180);

    case Place::PoliceStation: return At(-240, -395, 180);
    case Place::PoliceYard: return At(-226, -366, 90);
    // The jail's floor is 4 above the street, so whatever belongs in it carries that height. The
    // number plate at 6.4 is 2.4 above that floor.
    case Place::JailCell: return At(-245, -345, 180, 4);
    case Place::JailDoor: return At(-242, -350, 180, 4);
    case Place::JailRelease: return At(-242.04f, -352.59f, 138.87f, 4);
    case Place::JailNumber: return At(-250.5f, -350.3f, 180, 6.4f);

    case Place::RunwayStart: return At(225, -282, 180);
    case Place::FirstPlaneStand: return At(150, -300, 90);
    case Place::SecondPlaneStand: return At(150, -345, 90);
    case Place::Helipad: return At(150, -410, 90);
    case Place::HarbourHelipad: return At(-402, -155);
    case Place::BaseGate: return At(kCausewayX, kBaseGrounds.north - 10);
    case Place::BaseCentre: return At(77.9f, -2512.5f);
    case Place::BaseHelipad: return At(115, -2500);
    case Place::BaseTankStand: return At(78, -2545);

    // The court is built around this mark, with its middle 3.5 behind it, so moving the mark moves
    // the whole court.
    case Place::BasketballCourt: return At(98, -136.5f);
    case Place::BowlingLane: return At(0, -138, 180);
    case Place::FootballPitch: return At(69, -140);
    case Place::GolfTee: return At(72, -215, 90);
    case Place::LemonadeStand: return At(62, 44);
    case Place::FerrisWheel: return At(408, -100, 270);
    case Place::ZombieYard: return At(-320, -140);
    case Place::ZombieLever: return At(-298, -135, 90);
    case Place::StuntPark: return At(-120, -198, 180);
    case Place::LookoutFoot: return At(-171, 31);
    case Place::LookoutTop: return At(-176, 38, 90, 32);
    case Place::Lake: return At(62, -42);
    case Place::Plaza: return At(-150, 8);
    case Place::Beach: return At(320, -40, 90);

    case Place::FirstQuestGiver: return At(-136, 34, 90);
    case Place::SecondQuestGiver: return At(-226, -428);
    case Place::StoryGiver: return At(298, 100, 270);
    case Place::StoryCar: return At(280 + kParkingOffset, 84);
    case Place::StoryDropOff: return At(-385, 110);
    case Place::StoryGang: return At(-320, 20);
    }
    return {};
}

std::vector<Spot> SpotsOf(Places places)
{
    switch (places) {
    case Places::GunRacks: return GunRacks();
    case Places::SavePoints:
        // The first two lie 5 inside the homes' doorways and follow them. The first home faces
        // 180, so the offset of -3 and -5 is reversed and gives x = 223.5, z = 167.
        return {SpotOf(Place::FirstHome).Moved({-3, 0, -5}), SpotOf(Place::SecondHome).Moved({-3, 0, -5}),
                At(264, 160, 180), At(-136, 12, 90), At(70, -290, 270)};
    case Places::GangCorners:
        return {At(-390, -60, 90), At(-390, 160, 90),  At(-260, -120),      At(-20, -120),
                At(-176, -2, 180), At(308, -190, 270), At(-254, -482, 180), At(-18, -198)};
    case Places::PoliceAreas: return {At(-120, 60), At(200, -20), At(-200, -410)};
    case Places::ZombieGraves: return ZombieGraves();
    case Places::HidingPlaces:
        return {At(-415, 172), At(436, -118), At(0, -350),  At(-330, -235), At(62, -555),
                At(262, -232), At(24, 204),   At(100, -80), At(-216, -164), At(332, 200)};
    }
    return {};
}

} // namespace vex
