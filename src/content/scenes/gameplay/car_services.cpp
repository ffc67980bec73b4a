/*
 * Sets up three places for cars: the garage bay, the customisation studio and the dealer's lot.
 * Each gets a component that holds the objects it works with, and the studio and the dealer also
 * get menus and a camera of their own. Those cameras are left switched off, above the city's in
 * priority, so that turning one on is enough to take over the view. The bay and the lot are
 * trigger volumes; the studio has none here.
 */
#include "content/scenes/gameplay/car_services.h"

#include "content/animations/people_clips.h"
#include "content/hud/city/car_services.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/models/people/wardrobe.h"
#include "content/scenes/city/kit/facades.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/sounds/voice_sounds.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/layers.h"
#include "game/core/saves/inventory.h"
#include "game/vehicles/garage/car_dealer.h"
#include "game/vehicles/garage/car_studio.h"
#include "game/vehicles/garage/garage.h"

namespace vex {
namespace {

using namespace palette;

/// In front of whatever the city draws there, and above the HUD's own cameras.
constexpr int kStageCameraPriority = 2;
constexpr float kDoorInset = kWallThickness + 0.15f; ///< Behind the wall's face, so it slides up inside the hall.

Object& NewObjectAt(std::string name, const Spot& spot)
{
    return NewObject(std::move(name), spot.position, spot.Rotation());
}

/// Where a car on that spot has its origin.
Spot RaisedForCar(const Spot& floor)
{
    return floor.Moved(kUp * kVehicleRideHeight);
}

// Puts the whole object on the volume layer, not just the collider, so use it on objects that draw
// nothing themselves.
void MakeTrigger(Object& object, Vec3 size, Vec3 center)
{
    object.SetLayer(layer::kVolume);
    object.Add<BoxCollider>(size, center).SetTrigger(true);
}

/// A pose in `parent`'s frame, at `eye`, looking at `target`.
Object& AddViewpoint(Object& parent, std::string name, Vec3 eye, Vec3 target)
{
    return parent.AddChild(std::move(name), eye, LookRotation(target - eye));
}

void AddGarage(CityContext& city)
{
    const Spot spot = RaisedForCar(SpotOf(Place::Garage));
    Object& bay = NewObjectAt("Garage bay", spot);
    // The bay's origin is a car's ride height above the floor, so the box is lowered by as much to
    // stand on the floor. With a height of 3 and a ride height of 0.5, its centre would be at 1
    // and it would reach from -0.5 to 2.5.
    MakeTrigger(bay, kGarageSize, kUp * (kGarageSize.y / 2 - kVehicleRideHeight));
    bay.Add<GaragePoint>();
    auto& garage = bay.Add<Garage>();
    // Taken before the garage joins the list, so the id is the garage's own index there: 0 for the
    // first. Swapping this with the next statement would put every id one too high.
    garage.garageId = static_cast<int>(city.inventory.garages.size());
    city.inventory.garages.emplace_back(garage);
}

MeshPtr ShutterMesh(Vec2 size)
{
    // An odd number, so that with alternating colours the bottom and top slats are both orange.
    constexpr int kSlats = 11;
    const float slatHeight = size.y / kSlats;
    MeshBuilder m;
    for (int slat = 0; slat < kSlats; ++slat) {
        m.Paint(slat % 2 == 0 ? kOrange : kCream);
        m.Block(kUp * (slatHeight * static_cast<float>(slat)), {size.x, slatHeight, 0.18f});
    }
    // The slats reach 0.09 forward of the middle, so the lettering at 0.1 stands just clear of
    // them.
    m.Paint(kCharcoal).Text("WHEELY SHINY", {0, size.y * 0.55f, 0.1f}, 0.7f, size.x * 0.8f);
    return m.Build();
}

/// The roller door, closed at its parent's origin.
Object& AddStudioDoor()
{
    Object& frame = NewObjectAt("Studio door frame", SpotOf(Place::StudioDoor).Moved(kForward * -kDoorInset));
    // The door has a frame as its parent so that its closed pose is simply zero, and sliding it up
    // is a change of its local height, whichever way the studio faces.
    Object& door = frame.AddChild("Studio door");
    const Vec3 size{kStudioDoorSize.x, kStudioDoorSize.y, 0.2f};
    ShowMesh(door, ShutterMesh(kStudioDoorSize));
    // The mesh stands on the origin but a box collider is centred, hence the lift by half the
    // height.
    door.Add<BoxCollider>(size, kUp * (size.y / 2));
    return door;
}

/// The camera of a visit, and the poses that it flies between, by CarStudio::CamId. Each keeps the car clear of the
/// menu on the left of the screen.
void AddStudioCameras(CarStudio& studio, Object& stage)
{
    const Vec3 body{0, 0.4f, 0};
    // The order is what CamId indexes, so a new view belongs wherever its id falls. The targets
    // lie beside the car to push it off centre: the overview looks at {1.2, 0.4, 1}, not at the
    // body's {0, 0.4, 0}.
    studio.camTargets = {
        AddViewpoint(stage, "Overview view", {-5.2f, 2.3f, 6.2f}, body + Vec3{1.2f, 0, 1.0f}),
        AddViewpoint(stage, "Body view", {6.4f, 1.9f, 3.2f}, body + Vec3{0.8f, 0, -1.6f}),
        AddViewpoint(stage, "Tyre view", {4.2f, 0.6f, 4.4f}, Vec3{0.4f, -0.1f, 1.4f}),
        AddViewpoint(stage, "Camber view", {1.6f, 0.9f, 6.8f}, Vec3{1.3f, 0.2f, 0}),
    };
    Object& rig = stage.AddChild("Studio camera rig");
    const Object& first = *studio.camTargets.front();
    // The camera starts in the first view's pose. Local poses can be copied because the rig sits
    // at the stage's origin, which gives the camera and the views the same frame.
    Object& camera = rig.AddChild("Studio camera", first.LocalPosition(), first.LocalRotation());
    AddCityCamera(camera).priority = kStageCameraPriority;
    rig.SetActive(false);
    studio.garageCam = rig;
}

void AddStudio()
{
    // The stage is where the car's origin goes, so the heights of all the views are measured from
    // there and not from the floor.
    Object& stage = NewObjectAt("Studio stage", RaisedForCar(SpotOf(Place::Studio)));
    auto& studio = stage.Add<CarStudio>();
    studio.carStage = stage;
    studio.garageDoor = AddStudioDoor();
    AddStudioCameras(studio, stage);
    ui::AddStudioMenus(studio);
}

Object& AddSalesman(const Spot& stage)
{
    Object& salesman = NewObjectAt("Salesman", SpotOf(Place::Salesman));
    Outfit outfit = outfits::Mobster();
    outfit.hat = Hat::Fedora;
    outfit.mouth = Mouth::Grin;
    outfit.eyewear = Eyewear::Shades;
    Animate(BuildFigure(salesman.AddChild("Figure"), outfit), Playing(clips::Looping(clips::Rant())));

    // He and the car, from over the player's shoulder.
    const Vec3 eye = stage.position + stage.Rotation() * Vec3{-2.0f, 2.4f, 8.0f};
    // Halfway between the car and the man, raised by 0.6, so that both fit in the picture.
    const Vec3 between = (stage.position + salesman.Position()) / 2.0f + kUp * 0.6f;
    Object& view = NewObject("Dealer camera", eye, LookRotation(between - eye));
    // As his child, the camera goes on and off with the salesman, and one switch starts the whole
    // scene.
    view.SetParent(salesman);
    AddCityCamera(view).priority = kStageCameraPriority;
    salesman.SetActive(false);
    return salesman;
}

void AddDealer(UIManager& hud)
{
    const Spot floor = SpotOf(Place::Dealer);
    Object& lot = NewObjectAt("Car dealer", floor);
    MakeTrigger(lot, {7, 3, 7}, kUp * 1.5f);
    auto& dealer = lot.Add<CarDealer>();
    // The lot itself stays on the floor, so its trigger needs no correction as the garage's does;
    // only the stage is raised to the car's origin.
    dealer.carStage = lot.AddChild("Dealer stage", kUp * kVehicleRideHeight);
    dealer.salesman = AddSalesman(floor);
    // The voice is on the salesman, so it can be heard only while he is switched on.
    auto& voice = dealer.salesman->Add<SoundSource>();
    voice.clip = sounds::Spoken("So, friend, do we have a deal?");
    voice.group = mixer::kWorld;
    voice.isSpatial = true;
    dealer.salesmanVoice = voice;
    ui::AddDealerMenu(dealer, hud);
}

} // namespace

void AddCarServices(CityContext& city, UIManager& hud)
{
    AddGarage(city);
    AddStudio();
    AddDealer(hud);
}

} // namespace vex
