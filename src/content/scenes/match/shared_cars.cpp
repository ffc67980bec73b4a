/*
 * Sets up everything a match needs to drive and fly: the shared car templates, the cameras, the
 * on-screen controls and the points where cars appear. AddSharedCars comes first, since it fills
 * the SharedCars value that the functions for car points take, and it leaves cameras and order
 * templates in the hub and panels in the HUD. AddSharedCarPoint ties one template to one place and
 * lists it with the common spawner; AddSandboxCarPoints calls it for kerbs around the plaza and
 * the police station. The cameras and control panels start switched off. AddSandboxAircraft needs
 * none of this state and only places two aircraft.
 */
#include "content/scenes/match/shared_cars.h"

#include "content/effects/effects.h"
#include "content/hud/kit.h"
#include "content/models/palette.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city/routes.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/aircraft/aircraft.h"
#include "content/templates/first_person.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_rules.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "game/core/layers.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/room_service.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/vehicles/mp_car_spawner.h"
#include "game/multiplayer/vehicles/mp_driving_keys.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/airplane/camera_controller_planes.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/helicopter/camera_smooth_follow.h"
#include "game/vehicles/input/mobile_input.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/vehicle_parent.h"

#include <fmt/format.h>

namespace vex {
namespace {

using namespace ui;

/// What the phone's orders copy in the city, as in single player.
constexpr std::pair<Ref<Object> MPGameManager::*, VehicleOrder> kOrderTemplates[] = {
    {&MPGameManager::O_Lambo, VehicleOrder::Lambo},         {&MPGameManager::O_Rampy, VehicleOrder::Rampy},
    {&MPGameManager::O_Buggati, VehicleOrder::Buggati},     {&MPGameManager::O_Kart, VehicleOrder::Kart},
    {&MPGameManager::O_Quad, VehicleOrder::Quad},           {&MPGameManager::O_Skate, VehicleOrder::Skate},
    {&MPGameManager::O_MuscleCar, VehicleOrder::MuscleCar}, {&MPGameManager::O_Delorean, VehicleOrder::Delorean},
    {&MPGameManager::O_Sanchez, VehicleOrder::Sanchez},     {&MPGameManager::O_Cycle, VehicleOrder::Cycle},
    {&MPGameManager::O_Thanos, VehicleOrder::Thanos},       {&MPGameManager::O_Santa, VehicleOrder::Santa},
    {&MPGameManager::O_Daig, VehicleOrder::Daig},           {&MPGameManager::O_Segway, VehicleOrder::Segway},
    {&MPGameManager::O_TuKTuK, VehicleOrder::TukTuk},       {&MPGameManager::O_Formula, VehicleOrder::Formula},
    {&MPGameManager::O_Chair, VehicleOrder::Chair},
};

// Each entry must be the name of a catalogue row, as IdOf turns it into an index. The first one
// also becomes the hub's drift car, so the order matters.
constexpr std::array kSharedRows{"Commuter", "Zippy", "Hay Day"};
constexpr float kTagHeight = 2.3f;
// With three ordinary cars handed out in turn, six kerbs give two of each.
constexpr std::size_t kPlazaCars = 6;
constexpr std::size_t kStationCars = 2;
constexpr float kBiplaneTopSpeed = 42.0f;
constexpr float kHintHeight = 28.0f;
constexpr float kMargin = 20.0f;

/// Two names over the car: the driver's above the passenger's.
Object& SeatNamesTemplate()
{
    Object& tags = NewTemplate("Seat names");
    Canvas& sign = AddSign(tags, "Seat names sign", {0, kTagHeight, 0}, {320, 120}, 3.2f);
    // The names take 60 and 56 of the sign's 120, which leaves 4 between them. Both start empty,
    // so a seat without a name shows nothing.
    Label& driver = Text(sign, "Driver name", At(side::kTop, {}, {320, 60}), "", 44, kYellow);
    driver.outline = 2.0f;
    Label& passenger = Text(sign, "Passenger name", At(side::kBottom, {}, {320, 56}), "", 38, kWhite);
    passenger.outline = 2.0f;
    return tags;
}

// Order matters: `mpSetup` is filled before AddMultiplayer, and `netCar` is used only after it.
// Registration comes last, when the template is complete. The name is also the key in RoomService,
// so every shared car needs a different one.
Ref<Object> SharedCar(const VehicleRow& row, const std::string& name, const Ref<Object>& seatNames, bool policeOnly)
{
    VehicleParent& vehicle = BuildVehicle(row);
    vehicle.Owner().name = name;
    vehicle.mpSetup = seatNames;
    vehicle.AddMultiplayer();
    vehicle.netCar->policeOnlyVehicle = policeOnly;
    RoomService::RegisterTemplate(name, vehicle.Owner());
    return vehicle.Owner();
}

Object& CountdownSignTemplate()
{
    Object& root = NewTemplate("New car countdown");
    Canvas& canvas = AddSign(root, "New car canvas", {0, 2.8f, 0}, {300, 160}, 4.0f);
    // Starts blank; whoever runs the countdown writes the text.
    Text(canvas, "New car text", Fill(), "", 60, kYellow).outline = 3.0f;
    return root;
}

/// A vehicle's camera wins over the avatar's eyes, and sees the dashboard up close. The pause blurs it.
void AddVehicleLens(Object& object)
{
    Camera& lens = object.Add<Camera>();
    lens.priority = 2;
    lens.nearClip = 0.3f;
    AddPauseBlur(object);
    // Each view that takes over from the avatar's eyes takes over its ears.
    object.Add<SoundListener>();
}

// Three objects are nested: the rig has the control and the input, the anchor is what the control
// is given to move, and the eye has the lens and the listener. The name label and the camera hint
// are missing at this point, because the HUD panel they belong to is built later; AddSharedCars
// fills them in.
void AddCarCamera(MPGameManager& hub)
{
    Object& rig = NewObject("Car camera");
    Object& anchor = rig.AddChild("Anchor");
    Object& eye = anchor.AddChild("Car camera eye");
    AddVehicleLens(eye);
    auto& control = rig.Add<CameraControl>();
    control.camAnchor = anchor;
    control.speedAirPs = effects::AddRushingAir(eye).Owner();
    control.castMask = mask::kCameraBlockers;
    control.stayFlat = true;
    hub.carCam = control;
    hub.carCamInput = rig.Add<BasicCameraInput>();
    // Off until a vehicle needs it. Left on, its lens would outrank the avatar's eyes from the
    // start.
    rig.SetActive(false);
}

void AddHelicopterCamera(MPGameManager& hub)
{
    Object& object = NewObject("Helicopter camera");
    // Switched off before the lens is added, so the higher-ranking camera is never active while it
    // is being built.
    object.SetActive(false);
    AddVehicleLens(object.AddChild("Lens"));
    hub.heliCam = object.Add<CameraSmoothFollow>();
}

void AddHelicopterControls(MPUIManager& hud)
{
    Widget& helicopter = Add(*hud.Hud, "Helicopter controls");
    Stack& row = Row(helicopter, "Flying keys", At(side::kBottom, {0, kMargin}, {0, kHintHeight}), 16);
    KeyAxes(Hint(row, "Tilt", Sized(0, kHintHeight), {Key::W, Key::A, Key::S, Key::D}, "Tilt"), kWasd, "Horizontal3",
            "Vertical3");
    // This one hint binds both pairs of keys: Space and LeftCtrl to the vertical axis, Z and X to
    // the horizontal one. The Turn hint below only shows its keys, so removing this one would take
    // turning away too.
    KeyAxes(Hint(row, "Up / down", Sized(0, kHintHeight), {Key::Space, Key::LeftCtrl}, "Up / down"),
            {.up = Key::Space, .left = Key::Z, .down = Key::LeftCtrl, .right = Key::X}, "Horizontal2", "Vertical2");
    Hint(row, "Turn", Sized(0, kHintHeight), {Key::Z, Key::X}, "Turn");
    Hint(row, "Bail out", Sized(0, kHintHeight), {Key::LeftShift, Key::E}, "Bail out");
    Hint(row, "Get out", Sized(0, kHintHeight), {Key::F}, "Get out");
    hud.HeliControls = Hidden(helicopter);
}

void AddAirplaneCamera(MPGameManager& hub)
{
    Object& rig = NewObject("Airplane camera rig");
    rig.SetActive(false);
    // The lens sits 13 along +Z and is turned half round, so it looks back towards the rig's
    // origin. For a model that faces backwards, as the biplane's does, that is the view from
    // behind.
    Object& object = rig.AddChild("Airplane camera", {0, 4, 13}, Euler(9, 180, 0));
    AddVehicleLens(object);
    auto& camera = object.Add<CameraControllerPlanes>();
    camera.cameraRig = rig;
    camera.planeGroundMask = mask::kPlaneGround;
    hub.planeCam = camera;
}

void AddPlaneControls(MPUIManager& hud)
{
    Widget& plane = Add(*hud.Hud, "Plane controls");
    Stack& row = Row(plane, "Flying keys", At(side::kBottom, {0, kMargin}, {0, kHintHeight}), 16);
    // The Joystick sits on this hint alone. Dive and Roll bind nothing here, so they can be
    // reworded or moved freely, but this one cannot be dropped as mere text.
    Hint(row, "Climb", Sized(0, kHintHeight), {Key::S}, "Climb").Owner().Add<Joystick>();
    Hint(row, "Dive", Sized(0, kHintHeight), {Key::W}, "Dive");
    Hint(row, "Roll", Sized(0, kHintHeight), {Key::A, Key::D}, "Roll");
    // As with the helicopter, Z and X are bound here and not at the Rudder hint, which only
    // displays them.
    KeyAxes(Hint(row, "Throttle", Sized(0, kHintHeight), {Key::Space, Key::LeftCtrl}, "Throttle"),
            {.up = Key::Space, .left = Key::Z, .down = Key::LeftCtrl, .right = Key::X}, "Rudder", "Throttle");
    Hint(row, "Rudder", Sized(0, kHintHeight), {Key::Z, Key::X}, "Rudder");
    // Only an up key is given, so the brake is either at rest or pressed and no key pulls it the
    // other way.
    KeyAxes(Hint(row, "Brake", Sized(0, kHintHeight), {Key::B}, "Brake"), {.up = Key::B}, "", "Brake");
    Hint(row, "Bail out", Sized(0, kHintHeight), {Key::LeftShift, Key::E}, "Bail out");
    Hint(row, "Get out", Sized(0, kHintHeight), {Key::F}, "Get out");
    hud.planeControls = Hidden(plane);
}

constexpr float kGaugeWidth = 168.0f;

void AddDrivingControls(MPUIManager& hud, MPGameManager& hub)
{
    // Both go on the HUD's own object and not on the car panel, so hiding the panel does not
    // switch them off.
    hud.Owner().Add<MobileInput>();
    hud.Owner().Add<MPDrivingKeys>();
    Widget& car = Add(*hud.Hud, "Car controls");
    Stack& row = Row(car, "Driving keys", At(side::kBottom, {0, kMargin}, {0, kHintHeight}), 16);
    Hint(row, "Steer", Sized(0, kHintHeight), {Key::W, Key::A, Key::S, Key::D}, "Drive");
    hud.driftBtn = Hint(row, "Drift", Sized(0, kHintHeight), {Key::Space}, "Drift").Owner();
    hud.nosButton = Hint(row, "Nitro", Sized(0, kHintHeight), {Key::LeftShift}, "Nitro").Owner();
    hud.carJumpBtn = Hint(row, "Hop", Sized(0, kHintHeight), {Key::LeftCtrl}, "Hop").Owner();
    hud.carShootBtn = Hint(row, "Rocket", Sized(0, kHintHeight), {Key::MouseLeft}, "Rocket").Owner();
    Hint(row, "Look back", Sized(0, kHintHeight), {Key::B}, "Look back");
    // AddSharedCars looks this hint up by the name "Camera" to hand it to the car camera. Rename
    // it in both places or not at all.
    Hint(row, "Camera", Sized(0, kHintHeight), {Key::C}, "Camera");
    Stack& stunts = Hint(row, "Stunts", Sized(0, kHintHeight), {Key::Tab}, "Stunts");
    // The click handlers here hold the HUD by reference, so it has to outlive these widgets.
    stunts.Owner().Add<Button>().onClick = [&hud] { hud.ActivateStuntMode(); };
    hud.stuntOn = {.icon = "toggle-switch", .tint = kGreen};
    hud.stuntOff = {.icon = "toggle-switch-off"};
    hud.stuntImg = Icon(stunts, "Stunt mode", Sized(26, 26), hud.stuntOff.icon);
    // Found again by name in AddSharedCars, which uses the result without a check, so a new name
    // here must be repeated there.
    Text(car, "Vehicle name", At(side::kBottom, {0, 52}, {400, 32}), "", 26);
    hud.stuntScoreText = Text(car, "Stunt score", At(side::kTop, {0, -112}, {400, 36}), "", 30, kYellow);
    hud.stuntTxt = Text(car, "Stunt", At(side::kTop, {0, -150}, {600, 120}), "", 26, kWhite, side::kTop);
    Stack& reset = Hint(row, "Reset", Sized(0, kHintHeight), {Key::R}, "Reset");
    reset.Owner().Add<Button>().onClick = [&hud] { hud.ResetCar(); };
    // Only the hint is hidden, on top of the panel's own state: showing the car controls does not
    // bring it up.
    hud.carResetBtn = Hidden(reset);
    Hint(row, "Bail out", Sized(0, kHintHeight), {Key::LeftShift, Key::E}, "Bail out");
    Hint(row, "Get out", Sized(0, kHintHeight), {Key::F}, "Get out");

    // Above the keys on the right: the nitro tank and a hover car's height.
    Stack& gauges = Column(car, "Gauges", At(side::kBottomRight, {-kMargin, 90}, {kGaugeWidth, 0}), 8);
    Widget& hover = Add(gauges, "Hover height", Sized(kGaugeWidth, 56));
    Text(hover, "Hover text", At(side::kTop, {}, {kGaugeWidth, 24}), "Hover height", 18);
    hud.hoverSlider = SliderBar(hover, "Hover", At(side::kBottom, {0, 4}, {92, 22}),
                                {.max = 100, .lowerKey = Key::V, .raiseKey = Key::G});
    // The handler drops the value it is given, so OnHoverChanged has to get the height by other
    // means, such as the slider stored just above.
    hud.hoverSlider->onChange = [&hud](float) { hud.OnHoverChanged(); };
    // Two fields with similar names: `heightSlider` is the whole block with its caption,
    // `hoverSlider` the bar inside it.
    hud.heightSlider = Hidden(hover);
    Widget& tank = Add(gauges, "Nitro", Sized(kGaugeWidth, 44));
    Text(tank, "Nitro text", At(side::kTop, {}, {kGaugeWidth, 20}), "Nitro", 18);
    hud.nosSlider = Gauge(tank, "Nitro tank", At(side::kBottom, {}, {140, 16}), {});
    // Unlike the hover block, the tank has no HUD field of its own; only the bar inside it is
    // kept.
    Hidden(tank);
    // Bottom left, clear of the map and the chat.
    constexpr float kDialSize = 150.0f;
    // Around takes the centre, here 20 + 75 = 95 from the left and 60 + 75 = 135 from the bottom.
    // The dial therefore covers 60 to 210 in height and stays above the row of keys, which ends at
    // 20 + 28 = 48.
    const SpeedDial dial =
        Speedometer(car, Around(side::kBottomLeft, {kMargin + kDialSize / 2, 60 + kDialSize / 2}, Vec2{kDialSize}));
    // The HUD is given only the needle and the speed, so the gear is blanked instead of showing a
    // value that nobody updates.
    dial.gear.text.clear();
    hud.speedNeedle = dial.needle;
    hud.speedTxt = dial.speed;
    hud.CarControls = Hidden(car);

    // Hangs on the HUD itself and not on the car panel, since it must be visible to a player on
    // foot, while that panel is hidden.
    Stack& drive = Prompt(*hud.Hud, "Drive", At(side::kBottom, {0, 150}, {0, 44}), {Key::F}, "Drive");
    Button& press = drive.Owner().Add<Button>();
    press.onClick = [&hud] { hud.EnterExitCar(); };
    hud.driveButton = Hidden(drive);
    (void)hub;
}

} // namespace

SharedCars AddSharedCars(MPGameManager& hub, MPUIManager& hud)
{
    NetCar::BindCalls();
    AddVehicleRules();
    SharedCars cars;
    cars.spawner = NewObject("Shared cars").Add<MPCarSpawner>();
    // One template serves all the shared cars, the police car included.
    const Ref<Object> seatNames = SeatNamesTemplate();
    const std::span<const VehicleRow> catalogue = VehicleCatalogue();
    for (const char* name : kSharedRows)
        cars.ordinary.push_back(SharedCar(catalogue[IdOf(name)], fmt::format("Shared {}", name), seatNames, false));
    cars.police = SharedCar(PoliceCar(), "Shared police car", seatNames, true);
    hub.O_driftCar = cars.ordinary.front();
    // The list is indexed with IdOf below, so BuildVehicleCatalogue must keep the order of the
    // catalogue's rows.
    hub.garageCars = BuildVehicleCatalogue();
    // Each pair names a hub field and an order. `O_Kart`, for example, receives the entry of
    // `garageCars` at the index of VehicleOrder::Kart. The field refers to the garage's own
    // template, so a change made through one is seen through the other.
    for (const auto& [field, order] : kOrderTemplates)
        hub.*field = hub.garageCars[static_cast<std::size_t>(IdOf(order))];
    AddCarCamera(hub);
    AddHelicopterCamera(hub);
    AddAirplaneCamera(hub);
    AddDrivingControls(hud, hub);
    // Needs the camera from AddCarCamera and the panel from AddDrivingControls, so both calls have
    // to come before this line.
    hub.carCam->carNameTxt = hud.CarControls->FindBelow("Vehicle name")->Get<Label>();
    hub.carCam->camBtn = hud.CarControls->FindBelow("Camera");
    AddHelicopterControls(hud);
    AddPlaneControls(hud);
    // Replaces the pop from the match's sound bank if that was stocked earlier. Without an audio
    // manager the step is skipped and the rest still works.
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->pop = sounds::Blip();
    return cars;
}

CarSpawner& AddSharedCarPoint(const SharedCars& cars, Object& parent, Vec3 at, float yaw, const Ref<Object>& car)
{
    static Ref<Object> countdown;
    // Tested at every call and not set by a static initialiser, so the sign is made on first use
    // and again should the reference ever be empty.
    if (!countdown)
        countdown = CountdownSignTemplate();
    // The number is the count before this point is added, so the first is 0 and it matches the
    // point's index in the spawner's list. `at` is a place on the ground; the ride height is added
    // here, and callers must not add it themselves.
    Object& point = parent.AddChild(fmt::format("Car spawn point {}", cars.spawner->spawnPoints.size()),
                                    at + kUp * kVehicleRideHeight, Euler(0, yaw, 0));
    point.Add<SoundSource>().isSpatial = true;
    auto& spawner = point.Add<CarSpawner>();
    // Both lists hold one entry, so a second car would need a chance of its own beside it.
    spawner.cars = {car};
    spawner.spawnChances = {100};
    spawner.spawnChance = 100;
    spawner.timerSign = countdown;
    cars.spawner->spawnPoints.emplace_back(spawner);
    // Police points are told by comparing with the template in `cars`, not by name or flag. They
    // end up in both lists.
    if (car == cars.police)
        cars.spawner->popoCarPoints.emplace_back(spawner);
    return spawner;
}

void AddSandboxCarPoints(const SharedCars& cars, Object& city)
{
    // The city must already have its SandBoxManager, as the result is used without a check.
    SandBoxManager& manager = *city.Get<SandBoxManager>();
    Object& points = city.AddChild("Car spawn points");
    const auto nearest = [](Vec3 to, std::size_t count) {
        std::vector<Spot> kerbs = ParkingSpots();
        std::ranges::sort(kerbs, {}, [&](const Spot& spot) { return Distance(spot.position, to); });
        // The smaller number wins: asking for six when there are four kerbs gives four. A plain
        // resize to six would add two blank spots, and cars would appear there.
        kerbs.resize(std::min(count, kerbs.size()));
        return kerbs;
    };
    std::size_t next = 0;
    for (const Spot& kerb : nearest(SpotOf(Place::Plaza).position, kPlazaCars)) {
        // The remainder makes the choice wrap round: with three cars, six kerbs get 0, 1, 2, 0, 1,
        // 2. The list must not be empty, or this divides by zero.
        const Ref<Object>& car = cars.ordinary[next++ % cars.ordinary.size()];
        // The sandbox manager keeps the point's object, while the common spawner keeps its
        // CarSpawner component.
        manager.spawnPoints.emplace_back(AddSharedCarPoint(cars, points, kerb.position, kerb.yaw, car).Owner());
    }
    for (const Spot& kerb : nearest(SpotOf(Place::PoliceStation).position, kStationCars))
        manager.spawnPoints.emplace_back(AddSharedCarPoint(cars, points, kerb.position, kerb.yaw, cars.police).Owner());
}

// Both aircraft are ordinary scene objects: nothing here registers them with RoomService or lists
// them with the car spawner, so they get no countdown sign.
void AddSandboxAircraft()
{
    // Each player has a helicopter of their own at the pad, as nobody else sees who flies it.
    const Spot pad = SpotOf(Place::Helipad);
    AddHelicopter(NewObject("Tour helicopter", pad.position, pad.Rotation()),
                  {palette::kYellow, palette::kPurple, "TOURS", palette::kPurple}, Armament::None);
    // A shade too low, so that it finds the ground in its first frame; its model faces backwards.
    const Spot stand = SpotOf(Place::FirstPlaneStand).Moved(kUp * (kGearHeight - 0.01f), 180);
    BuildAirplane(NewObject("Biplane", stand.position, stand.Rotation()),
                  {Airframe::Biplane, palette::kRed, palette::kCream, kBiplaneTopSpeed});
}

} // namespace vex
