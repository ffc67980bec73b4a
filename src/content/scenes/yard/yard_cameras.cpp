#include "content/scenes/yard/yard_cameras.h"

#include "content/effects/effects.h"
#include "content/hud/kit.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_rules.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/layers.h"
#include "game/player/look/look.h"
#include "game/vehicles/cameras/follow_cameras.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/vehicle_parent.h"

namespace vex {
namespace {

constexpr std::string_view kCar = "Tiddler";
constexpr Vec3 kStart{12, 0, -7};

/// Keeps the vehicle going round in circles.
class RoundAndRound : public Component {
public:
    /// Before the vehicle reads its inputs.
    static constexpr int kOrder = -30;

    float throttle = 0.35f;
    float steer = 1.0f;

    void OnPhysicsStep() override
    {
        VehicleParent& vehicle = *Get<VehicleParent>();
        vehicle.SetAccel(throttle);
        vehicle.SetBrake(0.0f);
        vehicle.SetEbrake(0.0f);
        vehicle.SetSteer(steer);
    }
};

/// Shows the walker's eyes, the chase and the orbit in turn, and lets the mouse turn only the one in use.
class CarViews : public Component {
public:
    Ref<Look> walkerLook;
    std::array<Ref<Object>, 2> rigs; ///< The chase, the orbit.
    int view = 0;                    ///< 0 is the walker's.

    void Next()
    {
        view = (view + 1) % (std::ssize(rigs) + 1);
        for (int i = 0; i < std::ssize(rigs); ++i)
            rigs[i]->SetActive(view == i + 1);
        walkerLook->SetEnabled(view == 0);
    }
};

/// The kit's rules, and the effects that crashes and skids show. The city has its own.
void AddVehicleSetting()
{
    AddVehicleRules();
    if (FxManager::Instance)
        return;
    Object& originals = NewTemplate("Vehicle effects");
    auto& fx = originals.Add<FxManager>();
    FxManager::Instance = fx;
    fx.sparksPs = effects::AddSparks(NewObject("Sparks"));
    fx.smokeFirePs = effects::AddSmokeAndFire(originals);
    fx.skidPs = effects::AddTyreSmoke(originals).Owner();
}

Object& AddEye(Object& parent, Vec3 position)
{
    Object& eye = parent.AddChild("Eye", position);
    // Above the walker's own, while it is shown.
    eye.Add<Camera>().priority = 1;
    return eye;
}

Object& AddChase(VehicleParent& car)
{
    Object& rig = NewObject("Chase camera");
    Object& anchor = rig.AddChild("Anchor");
    AddEye(anchor, {});
    auto& chase = rig.Add<CameraControl22>();
    chase.camAnchor = anchor;
    chase.castMask = mask::kCameraBlockers;
    chase.stayFlat = true;
    chase.iniHeight = 0.5f;
    chase.iniDist = 1.0f;
    chase.SetTargets(car.Owner(), car.Owner().FindChild(vehicle_child::kEye));
    rig.SetActive(false);
    return rig;
}

Object& AddOrbit(VehicleParent& car)
{
    Object& rig = car.Owner().AddChild("Orbit camera", {0, 1, 0});
    AddEye(rig, {0, 1, -6});
    rig.Add<CarCam>();
    rig.SetActive(false);
    return rig;
}

/// The figure at the wheel, holding the bars with both hands and watching its right.
void HoldTheBars(VehicleParent& car)
{
    MobileInputGet& input = *car.Get<MobileInputGet>();
    input.ShowDriver(true);
    Object& man = *input.man;
    const Ik& ik = man.Get<Animator>()->ik;
    auto& hands = man.Add<CarHandIK>();
    hands.rHandPos = man.AddChild("Right grip", {-0.25f, 0.75f, 0.45f});
    hands.lHandPos = man.AddChild("Left grip", {0.25f, 0.75f, 0.45f});
    hands.rHand = ik.rightArm.end;
}

void AddViewButton(CarViews& views)
{
    Canvas& screen = ui::AddScreen(NewObject("Car camera screen"));
    ui::PushButton(screen, "Car cameras", ui::At(side::kTopLeft, {24, -140}, {200, 48}),
                   {.text = "Car cameras", .color = ui::kGreen, .key = Key::C}, [&views] { views.Next(); });
}

} // namespace

void AddCameraCar(Look& walkerLook)
{
    AddVehicleSetting();
    const VehicleRow& row = VehicleCatalogue()[IdOf(kCar)];
    VehicleParent& car =
        *Clone(BuildVehicle(row).Owner(), kStart + kUp * kVehicleRideHeight, Euler(0, 90, 0)).Get<VehicleParent>();
    car.Owner().Add<RoundAndRound>();
    HoldTheBars(car);

    auto& views = NewObject("Car views").Add<CarViews>();
    views.walkerLook = walkerLook;
    views.rigs = {AddChase(car), AddOrbit(car)};
    AddViewButton(views);
}

} // namespace vex
