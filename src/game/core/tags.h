#pragma once

#include <string_view>

/// How objects in contacts and ray hits are told apart. Content sets these, and game code asks for them.
namespace vex::tag {

// People.
constexpr std::string_view kPlayer = "Player";             ///< The local character's body, and never one of its bones.
constexpr std::string_view kOnlinePlayer = "OnlinePlayer"; ///< A remote avatar's body.
constexpr std::string_view kHead = "Head";                 ///< A remote avatar's head.
constexpr std::string_view kPerson = "PPL";                ///< A living person.
constexpr std::string_view kRagdollPart = "NPC";

// Vehicles.
constexpr std::string_view kCar = "Car";       ///< A vehicle's solid body.
constexpr std::string_view kCarDoor = "CDoor"; ///< The trigger round a vehicle that offers it and takes its shots.
constexpr std::string_view kWheel = "Wheel";
constexpr std::string_view kUnderside = "Underside"; ///< Landing on it is no crash.
constexpr std::string_view kPoliceHelicopter = "Tv";

// Scenery.
constexpr std::string_view kGround = "Ground"; ///< Where an airplane can land.
constexpr std::string_view kPopTire = "Pop Tire";
constexpr std::string_view kFence = "Fence";
constexpr std::string_view kTree = "Tree"; ///< On the parent of the tree's colliders.

// What the player can look at and use.
constexpr std::string_view kLooseObject = "Phzx";
constexpr std::string_view kInteractive = "Act";
constexpr std::string_view kMoney = "Money";
constexpr std::string_view kShopGun = "WPN";
constexpr std::string_view kShopAmmo = "Ammo";
constexpr std::string_view kShopGrenades = "Nade";
constexpr std::string_view kHouseDoor = "HDoor";
constexpr std::string_view kProperty = "Propt";
constexpr std::string_view kCassette = kPoliceHelicopter; ///< The secret's cassette shares this tag.

// Volumes to walk or drive into.
constexpr std::string_view kSavePoint = "Save";
constexpr std::string_view kInterior = "Inter";
constexpr std::string_view kDestination = "Finish";
constexpr std::string_view kSpooky = "Spooky";
constexpr std::string_view kQuestPickup = "Fetch";
constexpr std::string_view kParkingSpot = "Park";
constexpr std::string_view kCarTurnPoint = "CarNav";

} // namespace vex::tag

/// Objects that game code knows by their name.
namespace vex::named {

constexpr std::string_view kPlayerCamera = "FirstPersonCharacter_Cam";
constexpr std::string_view kHandRig = "Slap_Rig";
constexpr std::string_view kMoneyRig = "Money_Rig";
constexpr std::string_view kGrenadeRig = "Grenade_Rig";
constexpr std::string_view kBoogieBombRig = "Boogie Bomb_Rig";
constexpr std::string_view kThrownMoney = "CMO(Clone)";
constexpr std::string_view kPlaneDoor = "PDoor";
constexpr std::string_view kHelicopterBody = "HeliBody";
constexpr std::string_view kPilot = "Pilot";
constexpr std::string_view kPoliceDriver = "PDriver";
constexpr std::string_view kGlass = "Shatter";
constexpr std::string_view kElectricFence = "Electricity";
constexpr std::string_view kStoryPickup = "CLT";
constexpr std::string_view kGangTurf = "GANG";
constexpr std::string_view kCutSceneTrigger = "CutS";

} // namespace vex::named
