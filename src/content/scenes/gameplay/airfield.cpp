/*
 * Puts two airplanes and three helicopters on their stands, and gives the GameManager its two
 * aircraft cameras, its projectiles and the airplane that fills a garage slot. AddAircraft drives
 * everything: the hub's fields are filled first, then the stands. The garage's airplane and the
 * one on the first stand share a design, so a change to that design shows in both. The banner
 * airplane overhead is only a prop, carried round by an Animator and never entered in the hub.
 */
#include "content/scenes/gameplay/airfield.h"

#include "content/models/attach_mesh.h"
#include "content/models/palette.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/templates/aircraft/aircraft.h"
#include "content/templates/aircraft/aircraft_kit.h"
#include "engine/animation/animator.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/vehicles/airplane/camera_controller_planes.h"
#include "game/vehicles/airplane/plane_parts.h"
#include "game/vehicles/helicopter/camera_smooth_follow.h"
#include "game/vehicles/vehicle_ids.h"

namespace vex {
namespace {

using namespace palette;

constexpr AirplaneDesign kRedBiplane{Airframe::Biplane, kRed, kCream, 42};
constexpr AirplaneDesign kYellowBiplane{Airframe::Biplane, kYellow, kBlue, 42};
constexpr AirplaneDesign kRocketPlane{Airframe::Monoplane, kTeal, kOrange, 54};

// The half turn here is repeated for the airplane camera's rig, so the two must be changed
// together.
void ParkAirplane(std::string name, Place place, const AirplaneDesign& design)
{
    // A shade too low, so that it finds the ground in its first frame.
    const Spot spot = SpotOf(place).Moved(kUp * (kGearHeight - 0.01f), 180);
    BuildAirplane(NewObject(std::move(name), spot.position, spot.Rotation()), design);
}

void ParkHelicopter(std::string name, Place place, const HelicopterLook& look, Armament armament)
{
    const Spot spot = SpotOf(place);
    AddHelicopter(NewObject(std::move(name), spot.position, spot.Rotation()), look, armament);
}

CameraControllerPlanes& NewAirplaneCamera()
{
    // The rig takes the heading that ParkAirplane gives the first airplane. The camera hangs 13
    // along the rig's Z and is itself turned by 180, so it looks back toward the rig's origin.
    Object& rig = NewObject("Airplane camera rig", {}, SpotOf(Place::FirstPlaneStand).Moved({}, 180).Rotation());
    rig.SetActive(false);
    Object& object = rig.AddChild("Airplane camera", {0, 4, 13}, Euler(9, 180, 0));
    AddCityCamera(object);
    auto& camera = object.Add<CameraControllerPlanes>();
    camera.cameraRig = rig;
    camera.planeGroundMask = mask::kPlaneGround;
    return camera;
}

CameraSmoothFollow& NewHelicopterCamera()
{
    Object& object = NewObject("Helicopter camera");
    object.SetActive(false);
    // The follower moves the outer object, and the lens only rides on it as a child. For airplanes
    // it is the other way round: the controller sits on the camera and is told its rig.
    AddCityCamera(object.AddChild("Lens"));
    return object.Add<CameraSmoothFollow>();
}

/// It circles the city all day, and is heard as it passes the airfield.
void AddBannerTower()
{
    constexpr float kLapTime = 80.0f;
    constexpr Vec3 kCentre{-20, 125, -150};
    constexpr float kRadius = 230.0f;
    Object& circuit = NewObject("Banner circuit", kCentre);
    // Only the arm turns; the airplane sits still at its end, one radius out. At 230 from the
    // centre and 80 seconds a lap, that comes to about 18 units a second.
    Object& plane = circuit.AddChild("Circuit arm").AddChild("Banner airplane", kRight * kRadius, Euler(0, 0, 8));
    BuildAirplaneProp(plane, kYellowBiplane);
    AttachMesh(plane, "Banner", BannerMesh());
    AddAircraftSound(circuit, sounds::PlaneFlyBy()).farDistance = 500.0f;
    circuit.Add<MyPlane>();

    // The turn is linear so that the speed stays even and the loop has no visible seam. The event
    // comes at 8 seconds, 36 degrees into each lap, and calls PlaySound on the MyPlane added
    // above.
    const Clip lap = Clip::Loop("Lap", kLapTime)
                         .Turn("Circuit arm", {{0, Vec3{}}, {kLapTime, kUp * 360.0f}}, Ease::Linear)
                         .Event(kLapTime * 0.1f, &MyPlane::PlaySound);
    circuit.Add<Animator>(StateMachineBuilder().State(lap).Build());
}

} // namespace

void AddAircraft(CityContext& city)
{
    GameManager& hub = city.hub;
    hub.planeCam = NewAirplaneCamera();
    hub.heliCam = NewHelicopterCamera();
    AddAircraftProjectiles(hub);

    Object& ordered = NewTemplate("Airplane");
    BuildAirplane(ordered, kRedBiplane);
    // The slot must exist already, because at() doesn't add one.
    hub.garageCars.at(vehicle_id::kAirplane) = ordered;

    ParkAirplane("Gun airplane", Place::FirstPlaneStand, kRedBiplane);
    ParkAirplane("Rocket airplane", Place::SecondPlaneStand, kRocketPlane);
    ParkHelicopter("Tour helicopter", Place::Helipad, {kYellow, kPurple, "TOURS", kPurple}, Armament::None);
    ParkHelicopter("Harbour gunship", Place::HarbourHelipad, {kOrange, kSlate, "COAST", kSnow}, Armament::Missiles);
    ParkHelicopter("Army gunship", Place::BaseHelipad, {kOlive, kCharcoal, "ARMY", kButter}, Armament::Cannon);
    AddBannerTower();
}

} // namespace vex
