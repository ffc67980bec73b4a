/*
 * Builds a bench from which vehicles can be spawned, driven and chased in the yard. AddVehicleMenu
 * makes the vehicle templates, the camera and the VehicleMenu that spawns from them, then lays out
 * the panel and the readout that show and change its state. The Driving component passes control
 * between the walker and the spawned vehicle. Buttons on the screen reach the gearbox and the
 * steering modes by name, as virtual buttons, so both sides must use the same constants. The
 * camera must exist before the panel, which binds a button to its input.
 */
#include "content/scenes/yard/yard_vehicle_menu.h"

#include "content/hud/kit.h"
#include "content/models/people/humanoid.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "game/core/layers.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/look/look.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/damage/vehicle_damage.h"
#include "game/vehicles/debug/vehicle_menu.h"
#include "game/vehicles/drivetrain/transmission.h"
#include "game/vehicles/input/basic_input.h"
#include "game/vehicles/input/mobile_input.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/suspension/property_toggles.h"
#include "game/vehicles/suspension/steering_control.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

// Near a corner, 4 inside the fence on both sides, and raised by the ride height.
constexpr Vec3 kSpawnPoint{-18, kVehicleRideHeight, -18};
// The order matters: a button passes its index to SpawnVehicle, and AddVehicleMenu fills the
// menu's templates in this same order.
constexpr std::array<std::string_view, 4> kVehicles{"Zippy", "Big Stomper", "Dune Bug", "Plank"};
// Matched to the names above by index, so the two lists must stay equally long.
constexpr std::array kVehicleKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4};
constexpr std::string_view kChaseCar = "Rumbler";
constexpr std::string_view kDentingChaseCar = "Thunderclap";
// The buttons of a gearbox that the menu has made manual.
constexpr std::string_view kGearUp = "Gear up";
constexpr std::string_view kGearDown = "Gear down";
// Names the virtual button that the readout presses and that AddSteeringModes gives its setter to
// listen for.
constexpr std::string_view kSteeringMode = "Steering mode";
constexpr std::string_view kModalVehicle = "Big Stomper"; ///< The one with the steering modes.

/// Hands the keys from the walker to the vehicle that the menu puts out, and back.
class Driving : public Component {
public:
    Ref<VehicleMenu> menu;
    Ref<Look> walkerLook;
    Ref<Object> readout; ///< Shown while driving.

    // The menu button calls this after spawning, so the new vehicle is already there when the view
    // changes.
    void TakeWheel() { SetDriving(true); }
    void GetOut()
    {
        // Neither a vehicle nor its input is certain to be there, so both are checked; the walker
        // gets control back in either case.
        if (menu->newVehicle)
            if (const Ref<MobileInputGet> input = menu->newVehicle->Get<MobileInputGet>()) {
                // Clears the inputs before the component is switched off, so that the vehicle is
                // not left with the last throttle or steering.
                input->ResetDriveInput();
                input->SetEnabled(false);
            }
        SetDriving(false);
    }

private:
    // Switches both sides together, so that the walker and the vehicle never both answer the keys
    // and the mouse.
    void SetDriving(bool isDriving)
    {
        walkerLook->SetEnabled(!isDriving);
        // The controller is looked up on the walker's root, because the Look sits on the eyes
        // below it.
        walkerLook->Owner().Root().Get<FirstPersonController>()->SetEnabled(!isDriving);
        menu->cam->Owner().SetActive(isDriving);
        readout->SetActive(isDriving);
    }
};

// The rig starts switched off. Driving activates it, and the priority of its camera then puts its
// view over the others.
CameraControl& AddMenuCamera()
{
    Object& rig = NewObject("Vehicle menu camera");
    Object& anchor = rig.AddChild("Anchor");
    // Above the walker's eyes and the kart's cameras.
    anchor.AddChild("Vehicle menu eye").Add<Camera>().priority = 2;
    auto& control = rig.Add<CameraControl>();
    control.camAnchor = anchor;
    control.castMask = mask::kCameraBlockers;
    control.stayFlat = true;
    rig.Add<BasicCameraInput>();
    rig.SetActive(false);
    return control;
}

// Makes a catalogue vehicle that drives itself, with a still figure at the wheel posed for that
// vehicle's row. The figure is parented to the driver's position, so it moves with the car.
// `dents` chooses the outfit as well as the damage setting.
Object& ChaseCarTemplate(std::string_view name, bool dents)
{
    const VehicleRow& row = VehicleCatalogue()[IdOf(name)];
    VehicleParent& vehicle = BuildVehicle(row);
    Object& chaser = vehicle.driverPos->AddChild("Chaser at the wheel");
    BuildStillFigure(chaser, BakeFigure(dents ? outfits::Gangster() : outfits::Mobster(), DrivingStance(row)));
    vehicle.driver = chaser;
    // Full strength is what sets the undenting car apart; the other keeps the value that
    // BuildVehicle gave it.
    if (!dents)
        vehicle.Get<VehicleDamage>()->strength = 1.0f;
    auto& driver = vehicle.Owner().Add<FollowAI>();
    driver.followDistance = 6.0f;
    driver.viewBlockMask = mask::kScenery;
    return vehicle.Owner();
}

/// Three ways of steering, stepped through with a button: the vehicle's own, turning on the spot (the left wheels
/// drive backwards), and crabwise (the rear wheels steer with the front ones).
void AddSteeringModes(Object& vehicle)
{
    const Ref<SteeringControl> steerer = vehicle.GetInChildren<SteeringControl>();
    // A vehicle without a steering control is left as it was.
    if (!steerer)
        return;
    auto& setter = vehicle.Add<PropertyToggleSetter>();
    setter.steerer = steerer;
    setter.transmission = vehicle.GetInChildren<Transmission>();
    setter.changeButton = kSteeringMode;
    PropertyTogglePreset own;
    PropertyTogglePreset onTheSpot{.limitSteer = false, .skidSteerTransmission = true};
    PropertyTogglePreset crabwise;
    // A copy, so it goes on listing the wheels that the vehicle steers by itself while the loop
    // adds others to the live list.
    const std::vector<Ref<Suspension>> steered = steerer->steeredWheels;
    // The toggles and the wheels of each preset are added in the same pass, so entry i means the
    // same wheel in all of them.
    for (const Ref<Suspension>& suspension : vehicle.GetAllInChildren<Suspension>(Inactive::Include)) {
        const bool steers = std::ranges::find(steered, suspension) != steered.end();
        // Measured in the vehicle's own frame, so the answer does not depend on where the template
        // stands or faces.
        const bool isLeft = vehicle.PointToLocal(suspension->Position()).x < 0.0f;
        const bool drives = suspension->driveEnabled;
        auto& toggle = suspension->Owner().Add<SuspensionPropertyToggle>();
        // Steer, drive, invert: the flags pushed to the presets below must keep this order.
        toggle.properties = {
            {Properties::steerEnable, steers}, {Properties::driveEnable, drives}, {Properties::driveInvert, false}};
        setter.suspensionProperties.emplace_back(toggle);
        // For a rear left wheel that drives but does not steer, the flags are {false, true, false}
        // here, {false, true, true} on the spot and {true, true, false} crabwise.
        own.wheels.push_back({{steers, drives, false}});
        onTheSpot.wheels.push_back({{false, true, isLeft}});
        crabwise.wheels.push_back({{true, drives, false}});
        // It is switched off but for crabbing.
        if (!steers)
            steerer->steeredWheels.emplace_back(suspension);
    }
    setter.presets = {own, onTheSpot, crabwise};
}

// A switch with its key drawn beside it. The same key goes to the cap and to the toggle, so the
// hint cannot name a different one from the one that works.
Toggle& KeyedSwitch(ui::Parent parent, const std::string& name, Key key, std::string text, bool isOn)
{
    Stack& row = ui::Row(parent, name + " row", ui::Sized(270, 40), 8);
    ui::Cap(row, key, ui::Sized(0, 28));
    Toggle& toggle = ui::Switch(row, name, ui::Sized(230, 40), std::move(text));
    toggle.key = key;
    toggle.SetOn(isOn);
    return toggle;
}

/// A meter with its name before it.
Slider& AddMeter(ui::Parent parent, const std::string& name, std::string label, Color color, float value)
{
    Stack& row = ui::Row(parent, name + " row", ui::Sized(240, 22), 8);
    ui::Text(row, name + " label", ui::Sized(70, 22), std::move(label), 18);
    return ui::Gauge(row, name, ui::Sized(160, 20), {.value = value, .color = color});
}

// Makes the widgets and stores them in the menu, which is given the texts and meters to write to.
void AddReadout(VehicleMenu& menu, Driving& driving, Canvas& screen)
{
    using namespace ui;
    Image& glass = Glass(screen, "Vehicle readout", At(side::kBottom, {0, 16}, {780, 112}));
    Stack& row = Row(glass, "Readings", At(side::kTop, {0, -10}, {760, 56}), 14);
    menu.speedText = Text(row, "Speed", Sized(130, 48), "0 MPH", 30);
    menu.gearText = Text(row, "Gear", Sized(140, 48), "", 24);
    Stack& meters = Column(row, "Meters", Sized(240, 0), 6);
    menu.rpmMeter = AddMeter(meters, "Rpm meter", "Engine", kOrange, 0);
    menu.boostMeter = AddMeter(meters, "Boost meter", "Boost", kBlue, 1);
    Stack& gears = Column(row, "Gear buttons", Sized(110, 0), 2);
    // Each button presses the virtual button of the same name, which the vehicle's BasicInput
    // takes as a shift. The name is captured by value, since the list of pairs is gone when the
    // button is pressed; the text it views is a constant and remains.
    for (const auto& [button, key] : {std::pair{kGearUp, Key::E}, {kGearDown, Key::Q}})
        PushButton(gears, std::string(button), Sized(110, 28), {.text = std::string(button), .key = key},
                   [button] { PressVirtualButton(button); });
    PushButton(row, "On foot", Sized(150, 44), {.text = "On foot", .color = kOrange, .key = Key::F},
               Call(driving, &Driving::GetOut));

    Stack& words = Row(glass, "Stunt readings", At(side::kBottom, {0, 8}, {760, 30}), 14);
    menu.propertySetterText = Text(words, "Steering", Sized(270, 30), "", 20, kWhite, side::kRight);
    // Shown with the text, for a vehicle that has steering modes.
    PushButton(*menu.propertySetterText, "Steering mode", At(side::kLeft, {0, 0}, {100, 28}),
               {.text = "Steering", .key = Key::V}, [] { PressVirtualButton(kSteeringMode); });
    menu.stuntText = Text(words, "Stunt", Sized(300, 30), "", 20, kYellow);
    menu.scoreText = Text(words, "Stunt score", Sized(140, 30), "", 20);
    // Hidden until someone drives; Driving shows and hides the whole glass, with the button for
    // getting out on it.
    glass.Owner().SetActive(false);
    driving.readout = glass.Owner();
}

// Needs a menu whose camera is already set. The callbacks hold `menu` and `driving` by reference,
// so those two components must live as long as the screen.
void AddMenuPanel(VehicleMenu& menu, Driving& driving)
{
    using namespace ui;
    Canvas& screen = AddScreen(NewObject("Vehicle menu screen"), 1);
    Image& card = Card(screen, "Vehicle menu", At(side::kTopRight, {-24, -24}, {310, 610}));
    card.claim = Claim::Pointer;
    const Ref<Object> panel = Hidden(card);
    PushButton(screen, "Vehicles", At(side::kTopLeft, {24, -252}, {200, 48}), {.text = "Vehicles", .key = Key::F2},
               [panel] { panel->SetActive(!panel->IsActiveSelf()); });

    Stack& column = Column(card, "Vehicle list", At(side::kTop, {0, -16}, {270, 0}), 6);
    Text(column, "Vehicle menu title", Sized(270, 30), "Vehicles", 26, kInk);
    for (int i = 0; i < std::ssize(kVehicles); ++i) {
        const std::string name(kVehicles[i]);
        // Spawning comes first, so that the walker gives up the keys once there is a vehicle to
        // take them. The chase cars below do not take the wheel, and whoever has control keeps it.
        PushButton(column, "Spawn " + name, Sized(270, 40), {.text = name, .key = kVehicleKeys[i]},
                   [&menu, &driving, i] {
                       menu.SpawnVehicle(i);
                       driving.TakeWheel();
                   });
    }
    PushButton(column, "Chase car", Sized(270, 40), {.text = "Chase car", .color = kRed, .key = Key::Digit5},
               Call(menu, &VehicleMenu::SpawnChaseVehicle));
    PushButton(column, "Denting chase car", Sized(270, 40),
               {.text = "Chase car that dents", .color = kRed, .key = Key::Digit6},
               Call(menu, &VehicleMenu::SpawnChaseVehicleDamage));
    // These three switches start from the menu's own fields, so the panel agrees with it from the
    // outset.
    menu.autoShiftToggle = KeyedSwitch(column, "Automatic", Key::N, "Automatic", menu.autoShift);
    menu.assistToggle = KeyedSwitch(column, "Assist", Key::B, "Assist", menu.assist);
    menu.stuntModeToggle = KeyedSwitch(column, "Stunt mode", Key::M, "Stunt mode", menu.stuntMode);
    // Starts on to match stayFlat, which AddMenuCamera sets to true.
    menu.camToggle = KeyedSwitch(column, "Level camera", Key::O, "Level camera", true);
    PushButton(column, "Camera angle", Sized(270, 40), {.text = "Camera angle", .key = Key::G},
               Call(*menu.cam->Get<BasicCameraInput>(), &BasicCameraInput::ChangeCameraAngle));
    Paragraph(column, "Vehicle menu help", Sized(270, 44),
              "New ones take the switches. Drive with WASD, shift a manual gearbox with E and Q; in stunt mode J, L, I "
              "and K turn it in the air.",
              16);
    AddReadout(menu, driving, screen);
}

} // namespace

// Wires everything to one bench object, which holds the menu, its controls and Driving.
void AddVehicleMenu(Look& walkerLook)
{
    Object& bench = NewObject("Vehicle menu");
    auto& menu = bench.Add<VehicleMenu>();
    menu.cam = AddMenuCamera();
    menu.spawnPoint = kSpawnPoint;
    menu.spawnRot = kForward;
    for (const std::string_view name : kVehicles) {
        // The vehicles are templates for the menu to spawn from, so what is added to them here
        // comes with the vehicles that it puts out.
        Object& vehicle = BuildVehicle(VehicleCatalogue()[IdOf(name)]).Owner();
        auto& shifter = vehicle.Add<BasicInput>();
        shifter.upshiftButton = kGearUp;
        shifter.downshiftButton = kGearDown;
        if (name == kModalVehicle)
            AddSteeringModes(vehicle);
        menu.vehicles.emplace_back(vehicle);
    }
    menu.chaseVehicle = ChaseCarTemplate(kChaseCar, false);
    menu.chaseVehicleDamage = ChaseCarTemplate(kDentingChaseCar, true);
    menu.controls = bench.Add<MobileInput>();

    auto& driving = bench.Add<Driving>();
    driving.menu = menu;
    driving.walkerLook = walkerLook;
    // Comes last, because the panel reads the menu's camera and switches and hands its readout to
    // Driving.
    AddMenuPanel(menu, driving);
}

} // namespace vex
