/*
 * Sets up one "Vehicle Rules" object that carries the settings vehicles share in a scene.
 * AddVehicleRules creates it, has AddGlobals and AddStunts put on the masks, tire marks and
 * tricks, then adds the ground surfaces and the TimeMaster itself. The TimeMaster is returned so
 * that the caller can go on to use it.
 */
#include "content/templates/vehicles/vehicle_rules.h"

#include "content/sounds/vehicle_sounds.h"
#include "game/vehicles/root/kit_globals.h"
#include "game/vehicles/stunts/stunt_manager.h"
#include "game/vehicles/wheels/ground_surface.h"

namespace vex {
namespace {

void AddGlobals(Object& rules)
{
    auto& globals = rules.Add<GlobalControl>();
    globals.wheelCastMask = mask::kWheelCast;
    globals.groundMask = mask::kScenery;
    globals.damageMask = mask::kVehicleDamage;
    globals.tireMarkLength = 160;
    globals.tireMarkGap = 0.02f;
    globals.tireMarkHeight = 0.05f;
    globals.tireFadeTime = 8.0f;
}

void AddStunts(Object& rules)
{
    // Opposite tricks share an axis with its sign turned, so each direction is scored by itself.
    // The threshold is in degrees: 300 leaves a flip or roll 60 short of a full turn, and 330
    // leaves a spin 30 short.
    const auto trick = [](std::string name, Vec3 axis, float degrees) {
        return Stunt{.name = std::move(name),
                     .rotationAxis = axis,
                     .scoreRate = 1.0f,
                     .angleThreshold = degrees,
                     .boostAdd = 0.08f};
    };
    auto& stunts = rules.Add<StuntManager>();
    stunts.driftScoreRate = 0.15f;
    stunts.driftConnectDelay = 60.0f;
    stunts.driftBoostAdd = 0.6f;
    stunts.jumpScoreRate = 8.0f;
    stunts.jumpBoostAdd = 0.08f;
    // A ramp gives part of a flip for nothing.
    stunts.stunts = {trick("Front Flip", kRight, 300),  trick("Back Flip", -kRight, 300),
                     trick("Right Spin", kUp, 330),     trick("Left Spin", -kUp, 330),
                     trick("Left Roll", kForward, 300), trick("Right Roll", -kForward, 300)};
}

} // namespace

TimeMaster& AddVehicleRules()
{
    Object& rules = NewObject("Vehicle Rules");
    AddGlobals(rules);
    AddStunts(rules);
    // The list holds a single surface, which leaves friction to the colliders, so differences in
    // grip belong on those.
    rules.Add<GroundSurfaceMaster>().surfaceTypes = {{.name = "Road",
                                                      .useColliderFriction = true,
                                                      .leaveSparks = true,
                                                      .tireSnd = sounds::ScreechLoop(),
                                                      .rimSnd = sounds::RimScrapeLoop(),
                                                      .tireRimSnd = sounds::RimScrapeLoop()}};
    auto& time = rules.Add<TimeMaster>();
    time.masterMixer = true;
    // Marked to go when another scene loads, so the returned reference should not be kept beyond
    // this one.
    time.destroyOnLoad = true;
    return time;
}

} // namespace vex
