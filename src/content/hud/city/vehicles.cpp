/*
 * Builds three sets of driving controls, for cars, helicopters and planes, and hands them to the
 * UIManager hidden. Hints along the bottom show the keys, and many also carry the component that
 * reacts to them: a button, a hold button or a joystick. Touch pads feed the same inputs. Car
 * controls go through a MobileInput component, aircraft mostly through named joystick axes and
 * UIManager methods. In the car set, the MobileInput must exist before the other parts are built.
 */
#include "content/hud/city/parts.h"
#include "game/vehicles/input/mobile_input.h"

namespace vex::ui {
namespace {

constexpr float kDialSize = 168.0f;
constexpr float kExtraHeight = 26.0f;
// Shared by the helicopter and the plane, which feed it to different axes: Horizontal2 and
// Vertical2 in one, Rudder and Throttle in the other.
constexpr StickKeys kLeverAndPedals{.up = Key::Space, .left = Key::Q, .down = Key::LeftCtrl, .right = Key::E};

// Makes an existing hint react to being held. With Key::None, as for Drift and Nitro, the key on
// the hint is shown but not given to this button. The reference returned lets the caller set more,
// as the plane's Camera hint does.
HoldButton& Holdable(Parent hint, Key key, std::function<void(bool)> onChange)
{
    HoldButton& button = hint.object.Add<HoldButton>();
    button.key = key;
    button.onChange = std::move(onChange);
    return button;
}

/// For a control that sets one of the driver's inputs to `value` while it is held.
std::function<void(bool)> Holds(UIManager& hud, void (MobileInput::*set)(float), float value = 1.0f)
{
    // Copies hud.carMobileInput now, so that must be set before this is called. The left pad, with
    // a value of -1, sends SetSteer(-1) when pressed and SetSteer(0) when let go.
    return [input = hud.carMobileInput, set, value](bool isHeld) { (*input.*set)(isHeld ? value : 0.0f); };
}

// Appends to the names already there, so a second call on the same stick would add the suffix
// twice.
void AddAxes(Joystick& stick, const std::string& suffix)
{
    stick.horizontalAxis += suffix;
    stick.verticalAxis += suffix;
}

Object& AddBailOut(UIManager& hud, Stack& row)
{
    return Clickable(AddHint(row, "Bail out", {Key::LeftShift, Key::E}), Call(hud, &UIManager::JumpFromCar)).Owner();
}

/// The needle turns a degree for each mile an hour.
void AddSpeedometer(UIManager& hud, Parent parent)
{
    constexpr int kTopSpeed = 240;
    constexpr int kRedFrom = 180;
    constexpr int kTickEvery = 20;
    Image& dial = Disc(parent, "Speedometer",
                       Around(side::kBottomRight, Vec2{-1, 1} * (kMargin + kDialSize / 2), Vec2{kDialSize}),
                       kGlass.WithAlpha(0.75f));
    dial.outline = 4.0f;
    // Turned by half the range, so 0 MPH lies at 120 degrees, 120 MPH straight up and 240 MPH at
    // -120. A different top speed keeps the scale symmetrical.
    Object& scale = dial.Owner().AddChild("Scale", {}, Euler(0, 0, kTopSpeed / 2.0f));
    for (int mph = 0; mph <= kTopSpeed; mph += kTickEvery) {
        // Multiples of 40 get the long tick, the values between them the short one.
        const float length = mph % (2 * kTickEvery) == 0 ? 13.0f : 7.0f;
        Object& spoke = scale.AddChild("Spoke", {}, Euler(0, 0, static_cast<float>(-mph)));
        // Subtracting half the length lines up the outer ends: a tick of 13 is centred at 67.5 and
        // one of 7 at 70.5, and both end at 74.
        Shape(spoke, "Tick", Centered({0, kDialSize / 2 - 10 - length / 2}, {3, length}),
              mph >= kRedFrom ? kRed : kWhite);
    }
    // A child of the scale, so without any turn of its own it points at 0. The pivot at its bottom
    // makes it swing about the dial's centre.
    hud.speedNeedle = Shape(scale, "Needle", {side::kCenter, side::kCenter, side::kBottom, {}, {5, 66}}, kOrange, 2.5f);
    hud.gearBoxTxt = Text(Disc(dial, "Hub", Sized(36, 36), kPaper), "Gear", Fill(), "N", 24, kInk);
    hud.speedTxt = Text(dial, "Speed", Centered({0, -50}, {100, 26}), "0 MPH", 23);
}

/// What only some cars have; each is shown on getting in.
void AddCarExtras(UIManager& hud, Parent parent)
{
    Stack& extras = Column(parent, "Extras", At(side::kBottomRight, {-kMargin, 250}, {kDialSize, 0}), 8);
    // The explicit return type is needed: plain auto would drop the reference and try to return a
    // copy of the object.
    const auto extra = [&](const std::string& name, Key key) -> Object& {
        return Hidden(Hint(extras, name, At(side::kLeft, {14, 0}, {0, kExtraHeight}), {key}, name));
    };
    Widget& hover = Add(extras, "Hover height", Sized(kDialSize, 56));
    Text(hover, "Hover text", At(side::kTop, {}, {kDialSize, 24}), "Hover height", 18);
    hud.hoverSlider = SliderBar(hover, "Hover", At(side::kBottom, {0, 4}, {92, 22}),
                                {.max = 100, .lowerKey = Key::V, .raiseKey = Key::G});
    // Hides the caption and the slider together through their common parent.
    hud.heightSlider = Hidden(hover);
    // Rocket passes its key on to Clickable, while Hop below shows Left Ctrl on its hint without
    // passing it.
    hud.carShootBtn =
        Clickable(extra("Rocket", Key::MouseLeft), Call(hud, &UIManager::CarShoot), Key::MouseLeft).Owner();
    hud.carJumpBtn = Clickable(extra("Hop", Key::LeftCtrl), Call(hud, &UIManager::MakeCarJump)).Owner();
    // Dereferences carMobileInput, another reason why AddCarControls creates it first.
    hud.nosButton =
        Holdable(extra("Nitro", Key::LeftShift), Key::None, Pass(*hud.carMobileInput, &MobileInput::SetBoost)).Owner();
    hud.nosSlider = Gauge(extras, "Nitro tank", Sized(140, 16), {});
    Hidden(*hud.nosSlider);
}

void AddStuntDisplay(UIManager& hud, Parent parent, Stack& hints)
{
    hud.stuntScoreText = Text(parent, "Stunt score", At(side::kTop, {0, -112}, {400, 36}), "", 30, kYellow);
    hud.stuntTxt = Text(parent, "Stunt", At(side::kTop, {0, -150}, {600, 120}), "", 26, kWhite, side::kTop);
    Stack& hint = AddHint(hints, "Stunts", {Key::Tab});
    Clickable(hint, Call(hud, &UIManager::ActivateStuntMode));
    hud.stuntOn = {.icon = "toggle-switch", .tint = kGreen};
    hud.stuntOff = {.icon = "toggle-switch-off"};
    // Starts with the "off" icon; the two sprites above are kept in the hud for switching between
    // the states.
    hud.stuntImg = Icon(hint, "Stunt mode", Sized(26, 26), hud.stuntOff.icon);
}

Object& AddCarControls(UIManager& hud, Parent parent)
{
    Widget& car = Add(parent, "Car controls");
    // Must come before the extras, the drift hint and the pads, which bind to this component as
    // they are built.
    hud.carMobileInput = hud.Owner().Add<MobileInput>();
    AddSpeedometer(hud, car);
    Text(car, "Vehicle name", At(side::kBottom, {0, 52}, {400, 32}), "", 26);
    AddCarExtras(hud, car);

    Stack& row = AddHintRow(car);
    AddHint(row, "Steer", {Key::W, Key::A, Key::S, Key::D});
    hud.driftBtn =
        Holdable(AddHint(row, "Drift", {Key::Space}), Key::None, Holds(hud, &MobileInput::SetEbrake)).Owner();
    Clickable(AddHint(row, "Camera", {Key::C}), Call(hud, &UIManager::ChangeCamAngle));
    hud.backViewCamBtn = Holdable(AddHint(row, "Look back", {Key::B}), Key::B, Pass(hud, &UIManager::LookBack)).Owner();
    AddStuntDisplay(hud, car, row);
    hud.carResetBtn = Hidden(Clickable(AddHint(row, "Reset", {Key::R}), Call(hud, &UIManager::ResetCar)));
    hud.jumpOutCarBtn = AddBailOut(hud, row);

    Widget& pads = AddTouchPads(hud, car);
    // The two steering pads share SetSteer and differ in sign: -1 here, and the default of 1 for
    // the right pad.
    Pedal(pads, "Left pad", At(side::kBottomLeft, {220, 80}, {100, 100}), {.icon = "chevron-left"},
          Holds(hud, &MobileInput::SetSteer, -1));
    Pedal(pads, "Right pad", At(side::kBottomLeft, {340, 80}, {100, 100}), {.icon = "chevron-right"},
          Holds(hud, &MobileInput::SetSteer));
    Pedal(pads, "Brake pad", At(side::kBottomRight, {-340, 80}, {100, 100}), {.icon = "chevron-down", .color = kRed},
          Holds(hud, &MobileInput::SetBrake));
    Pedal(pads, "Gas pad", At(side::kBottomRight, {-220, 80}, {100, 100}), {.icon = "chevron-up", .color = kGreen},
          Holds(hud, &MobileInput::SetAccel));
    return Hidden(car);
}

/// Above the hints. It must be its control set's first child.
Stack& AddAircraftWeaponRow(Parent parent)
{
    // Raised by the height of one hint row plus 4, so the weapons sit just over the hints.
    return Row(parent, "Weapons", At(side::kBottom, {0, kMargin + kExtraHeight + 4}, {0, kExtraHeight}), 16);
}

/// A control that is only keys, and feeds two named axes.
void AddKeyAxes(Parent hint, StickKeys keys, std::string horizontal, std::string vertical)
{
    auto& stick = hint.object.Add<Joystick>();
    stick.keys = {keys};
    stick.horizontalAxis = std::move(horizontal);
    stick.verticalAxis = std::move(vertical);
}

Object& AddHelicopterControls(UIManager& hud, Parent parent)
{
    Widget& helicopter = Add(parent, "Helicopter controls");
    // Created before the hint row and the pads, which keeps it the first child.
    Stack& weapons = AddAircraftWeaponRow(helicopter);
    Holdable(AddHint(weapons, "Gun", {Key::MouseLeft}), Key::MouseLeft, Pass(hud, &UIManager::SetShootBulletsH));
    Holdable(AddHint(weapons, "Rockets", {Key::MouseRight}), Key::MouseRight, Pass(hud, &UIManager::SetShootRockets));
    Holdable(AddHint(weapons, "Heavy weapon", {Key::R}), Key::R, Pass(hud, &UIManager::ShootFromHelicopter));

    Stack& row = AddHintRow(helicopter);
    // The tilt keys and the tilt pad below both take the suffix "3", so either one moves the same
    // pair of axes.
    AddAxes(AddHint(row, "Tilt", {Key::W, Key::A, Key::S, Key::D}).Owner().Add<Joystick>(), "3");
    AddKeyAxes(AddHint(row, "Up / down", {Key::Space, Key::LeftCtrl}), kLeverAndPedals, "Horizontal2", "Vertical2");
    // Just a label: Q and E are already read by the stick on the "Up / down" hint, through
    // kLeverAndPedals.
    AddHint(row, "Turn", {Key::Q, Key::E});
    AddBailOut(hud, row);

    Widget& pads = AddTouchPads(hud, helicopter);
    AddAxes(Stick(pads, "Lever pad", At(side::kBottomLeft, {210, 70}, {170, 170}), {}), "2");
    AddAxes(Stick(pads, "Tilt pad", At(side::kBottomRight, {-210, 70}, {170, 170}), {}), "3");
    return Hidden(helicopter);
}

Object& AddPlaneControls(UIManager& hud, Parent parent)
{
    Widget& plane = Add(parent, "Plane controls");
    Holdable(AddHint(AddAircraftWeaponRow(plane), "Fire", {Key::MouseLeft}), Key::MouseLeft,
             Pass(hud, &UIManager::ShootFromPlane));

    Stack& row = AddHintRow(plane);
    // This hint carries the joystick for the whole yoke; Dive and Roll merely show the remaining
    // keys.
    AddHint(row, "Climb", {Key::S}).Owner().Add<Joystick>();
    AddHint(row, "Dive", {Key::W});
    AddHint(row, "Roll", {Key::A, Key::D});
    AddKeyAxes(AddHint(row, "Brake", {Key::B}), {.up = Key::B}, "", "Brake");
    // Has no callback of its own; the press is passed on under the virtual button's name.
    Holdable(AddHint(row, "Camera", {Key::C}), Key::C, {}).virtualButton = "ToggleCamera";
    AddBailOut(hud, row);

    Image& panel = Glass(plane, "Cockpit", At(side::kBottomRight, {-kMargin, kMargin}, {260, 164}));
    const auto caption = [&](const std::string& text, float y) {
        Text(panel, text + " text", Centered({0, y}, {200, 22}), text, 17);
    };
    caption("Throttle", 64);
    hud.planeSpeed = SliderBar(panel, "Throttle", Centered({-8, 40}, {112, 22}),
                               {.color = kOrange, .lowerKey = Key::LeftCtrl, .raiseKey = Key::Space});
    // No faster than the throttle axis, which must see it pass half way for the engine to cough.
    hud.planeSpeed->keySpeed = 0.48f;
    // Reads the same four keys as the two sliders in the panel, so the axes and the sliders move
    // together. Changing the keys in one place means changing them in the other.
    AddKeyAxes(plane, kLeverAndPedals, "Rudder", "Throttle");
    caption("Rudder", 12);
    // Starts at -1 rather than 0, so that the rudder can go to either side of a neutral middle.
    hud.planeTurn = SliderBar(panel, "Rudder", Centered({0, -12}, {150, 22}),
                              {.min = -1, .color = kClear, .lowerKey = Key::Q, .raiseKey = Key::E});
    hud.planeTurn->keySpeed = 2.0f;
    hud.planeTurn->onHold = Pass(hud, &UIManager::SetPlaneTurnerState);
    Icon(panel, "Airframe icon", Centered({-104, -54}, {26, 26}), "airplane");
    // Starts full, at 100 of 100.
    hud.planeHealth =
        Gauge(panel, "Airframe", Centered({16, -54}, {196, 16}), {.max = 100, .value = 100, .color = kGreen});

    // Gets no suffix, like the joystick on the Climb hint, so the pad and the keys steer through
    // the same axes.
    Stick(AddTouchPads(hud, plane), "Yoke pad", At(side::kBottomLeft, {210, 70}, {170, 170}), {});
    return Hidden(plane);
}

} // namespace

void AddVehicleControls(UIManager& hud, Parent parent)
{
    hud.CarControls = AddCarControls(hud, parent);
    hud.HeliControls = AddHelicopterControls(hud, parent);
    hud.planeControls = AddPlaneControls(hud, parent);
}

} // namespace vex::ui
