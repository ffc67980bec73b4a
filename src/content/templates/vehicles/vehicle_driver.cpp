/*
 * Puts the player's figure in a vehicle's driving seat and adds the input component that lets them
 * drive. FitDriver builds the figure switched off and the input disabled, then hands the input the
 * figure, the eye and whatever a few designs need besides. The figure's movements come from
 * DriverMachine, which keeps one state machine for each pair of posture and taxi duty and shares
 * it among vehicles. The seat and the wheels must exist first, since both are read here.
 */
#include "content/animations/people_clips.h"
#include "content/models/people/humanoid.h"
#include "content/models/vehicles/designs.h"
#include "content/templates/vehicles/vehicle_fitting.h"
#include "engine/animation/animator.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/wheels/wheel.h"

#include <map>

namespace vex {
namespace {

constexpr float kHopSpeed = 6.0f;

/// Leans and looks into turns, ducks into the wind and whoops at the boost. A cabbie also waves a rider in and out.
StateMachinePtr MakeDriverMachine(const Stance& seated, Posture posture, bool greetsRiders)
{
    const bool isAstride = posture == Posture::Riding;
    const float chest = isAstride ? 16.0f : (posture == Posture::Driving ? -6.0f : 8.0f);
    const float head = isAstride ? -22.0f : 0.0f;
    // The head takes back what the chest adds when ducking, so the gaze stays level. Astride at
    // full speed the chest goes from 16 to 23 and the head from -22 to -29, and the sum stays -6.
    const auto steering = [&](const std::string& name, float steer, float duck) {
        return Hold(name, seated.Chest(chest + duck, 8 * steer, -10 * steer).Head(head - duck, 22 * steer));
    };
    std::vector<BlendPoint> grid;
    for (const float speed : {0.0f, 1.0f}) {
        for (const float steer : {-1.0f, 0.0f, 1.0f})
            grid.push_back({{steer, speed}, steering("Steer", steer, 7 * speed)});
    }
    StateMachineBuilder machine;
    machine.Blend("Drive", "steer", "speed", grid)
        .While("Boost", Hold("Whoop", seated.Chest(chest + 14).Head(head - 16).Mouth(1)))
        .While("Lean", Hold("Recline", seated.Chest(-24).Head(-10).Arms({165, 20, 20}).Mouth(1)));
    if (greetsRiders) {
        machine.OneShot("wave", UpperBody(clips::Greeting(0)), kDefaultFade)
            .OneShot("bye", UpperBody(clips::Greeting(4)), kDefaultFade);
    }
    return machine.Build();
}

StateMachinePtr DriverMachine(const VehicleFitting& fitting)
{
    // The stance comes from the first vehicle with a given key, and later ones with that key reuse
    // it whatever their own row holds.
    static std::map<std::pair<Posture, bool>, StateMachinePtr> machines;
    const Posture posture = fitting.model.seat.posture;
    const bool isCabbie = fitting.row.duty == Duty::Taxi;
    // A new key gets a null entry here, and the reference lets the assignment below fill it in the
    // map itself.
    StateMachinePtr& machine = machines[{posture, isCabbie}];
    if (!machine)
        machine = MakeDriverMachine(DrivingStance(fitting.row), posture, isCabbie);
    return machine;
}

bool Is(const VehicleFitting& fitting, Coachwork (*design)())
{
    // A design is known by the address of its drawing function, so no separate id is kept.
    return fitting.row.look.draw == design;
}

} // namespace

void FitDriver(const VehicleFitting& fitting)
{
    Object& seat = *fitting.vehicle.driverPos;
    const bool hasDummy = Is(fitting, designs::StandingScooter);
    if (hasDummy)
        BuildStillFigure(seat.AddChild("Showroom dummy"), BakeFigure(outfits::Officer(), stances::Scooting()));
    Object& man = seat.AddChild(hasDummy ? std::string(MobileInputGet::kScooterRider) : "Player's figure");
    Animator& animator = Animate(BuildFigure(man, outfits::Jack()), DriverMachine(fitting));
    man.SetActive(false);

    auto& input = fitting.root.Add<MobileInputGet>();
    input.SetEnabled(false);
    input.man = man;
    input.boostAnim = true;
    input.firstPresonViewTarget = fitting.root.FindChild(vehicle_child::kEye);
    if (Is(fitting, designs::OfficeChair))
        input.pewChair = animator;
    if (Is(fitting, designs::Bicycle) || Is(fitting, designs::Skateboard)) {
        // The lowest z is the rearmost wheel. The result is dereferenced at once, so the vehicle
        // must have at least one wheel.
        input.backWheel = *std::ranges::min_element(fitting.vehicle.wheels, {},
                                                    [](const Ref<Wheel>& wheel) { return wheel->Position().z; });
        // Scaling by mass makes an impulse of this size give the same hop to light and heavy
        // alike. The cast drops the fraction: a mass of 12.3 gives 73, not 73.8.
        input.jumpforce = static_cast<int>(kHopSpeed * fitting.row.handling.mass);
    }
}

} // namespace vex
