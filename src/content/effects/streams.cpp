/*
 * Builds the effects that keep emitting. Smoke, exhaust and tyre smoke share AddBillows() and add
 * their own colour, lift, lifetime and size; fire, rushing air and snow start from NewStream()
 * directly. A stream is already playing when its builder fills in the values. The fire under
 * AddSmokeAndFire() and the rushing air are switched off again before returning, and wait for game
 * code to activate their objects.
 */
#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"

namespace vex::effects {
namespace {

using namespace palette;

/// Soft puffs that swell as they fade. They rise by buoyancy, so it does not matter how their object is turned.
ParticleSystem& AddBillows(Object& parent, std::string name, float rate)
{
    // Keeps the sphere emitter from NewStream(), so the puffs have no preferred direction until a
    // caller gives them an acceleration.
    ParticleSystem& puffs = NewStream(parent, std::move(name), rate);
    puffs.shape = ParticleShape::Puff;
    puffs.angle = {-30, 30};
    puffs.spin = {-20, 20};
    puffs.radius = 0.2f;
    puffs.speed = {0.3f, 1.0f};
    puffs.drag = 1.2f;
    puffs.endSize = 3.0f;
    puffs.fadeIn = 0.06f;
    puffs.fadeOut = 0.65f;
    return puffs;
}

} // namespace

ParticleSystem& AddSmoke(Object& parent)
{
    ParticleSystem& smoke = AddBillows(parent, "Smoke", 12);
    smoke.palette = {kSlate, kSteel, kGrey};
    smoke.acceleration = {0.5f, 4, 0};
    smoke.lifetime = {1.4f, 2.2f};
    smoke.size = {0.5f, 0.8f};
    return smoke;
}

ParticleSystem& AddFire(Object& parent)
{
    // At 30 a second and about 0.6 s each, some 18 flames are alive at a time.
    ParticleSystem& flames = NewStream(parent, "Fire", 30);
    flames.shape = ParticleShape::Flame;
    flames.isLit = false;
    flames.palette = {kYellow, kOrange, kYellow};
    flames.endTint = {1.0f, 0.35f, 0.2f};
    // Small angles in place of the full circle keep the tips of the flames pointing up.
    flames.angle = {-14, 14};
    flames.radius = 0.55f;
    flames.speed = {0.2f, 0.8f};
    flames.acceleration = {0, 8, 0};
    flames.lifetime = {0.45f, 0.75f};
    flames.size = {0.9f, 1.4f};
    flames.endSize = 0.25f;
    flames.fadeIn = 0.12f;
    flames.fadeOut = 0.2f;

    // The embers sit on a child of the flames' object, so they are switched on and off with it.
    ParticleSystem& embers = NewStream(flames.Owner(), "Embers", 7);
    MakeStreaks(embers, 0.03f);
    embers.startColor = kYellow;
    embers.endTint = kOrange;
    embers.speed = {1, 2};
    embers.acceleration = {0, 5, 0};
    embers.lifetime = {0.7f, 1.3f};
    embers.size = 0.08f;
    return flames;
}

ParticleSystem& AddSmokeAndFire(Object& parent)
{
    ParticleSystem& smoke = AddSmoke(parent);
    // Thin at first, so that it does not hide the flames.
    smoke.fadeIn = 0.45f;
    // This has to be the first child added to the smoke's object, since callers find the fire as
    // child 0.
    ParticleSystem& flames = AddFire(smoke.Owner());
    flames.blend = Blend::Cutout;
    Object& fire = flames.Owner();
    fire.SetLocalPosition(kUp * 0.3f);
    fire.SetLocalScale(Vec3{1.35f});
    fire.SetActive(false);
    return smoke;
}

ParticleSystem& AddExhaustTrail(Object& parent)
{
    ParticleSystem& trail = AddBillows(parent, "Exhaust trail", 70);
    trail.palette = {kSnow, kSilver};
    // A tiny radius and 70 puffs a second make the puffs run together into a line behind a moving
    // object.
    trail.radius = 0.05f;
    trail.acceleration = {0, 0.6f, 0};
    trail.lifetime = {0.6f, 1.0f};
    trail.size = {0.3f, 0.45f};
    return trail;
}

ParticleSystem& AddTyreSmoke(Object& parent)
{
    ParticleSystem& smoke = AddBillows(parent, "Tyre smoke", 28);
    smoke.startColor = kSnow.WithAlpha(0.75f);
    smoke.acceleration = {0, 1.8f, 0};
    smoke.lifetime = {0.6f, 1.1f};
    smoke.size = {0.45f, 0.7f};
    return smoke;
}

ParticleSystem& AddRushingAir(Object& parent)
{
    ParticleSystem& air = NewStream(parent, "Rushing air", 90.0f);
    // The box sits 14 ahead of the camera and faces back at it. At 40 to 50 for 0.3 s a streak
    // covers 12 to 15, so it ends about where the camera is.
    air.Owner().SetLocalPose({0, 0, 14}, Euler(0, 180, 0));
    // Particles move with the object, so the streaks keep their place in view however fast the
    // camera travels.
    air.isLocal = true;
    air.emitter = Emitter::Box;
    air.boxSize = {16, 9, 2};
    air.lifetime = 0.3f;
    air.speed = {40.0f, 50.0f};
    air.size = 0.035f;
    air.startColor = kWhite.WithAlpha(0.55f);
    air.fadeIn = 0.5f;
    air.isLit = false;
    air.stretch = 0.06f;
    air.Owner().SetActive(false);
    return air;
}

ParticleSystem& AddSnow(Object& parent)
{
    ParticleSystem& snow = NewStream(parent, "Snow", 400);
    // Turns the forward axis down, so the box lies flat overhead as a sheet of 70 by 96 and throws
    // the flakes at the ground.
    snow.Owner().SetEulerAngles({90, 0, 0});
    snow.emitter = Emitter::Box;
    snow.boxSize = {70, 96, 1};
    snow.shape = ParticleShape::Square;
    snow.isLit = false;
    snow.startColor = kSnow.WithAlpha(0.85f);
    // 400 a second living 6 s on average makes about 2400 flakes, just within this limit.
    snow.maxParticles = kSnowflakes;
    // Flakes plunge unseen through most of the height, so that all of them are spent where the player is.
    snow.speed = {215, 245};
    // Drag uses up the launch speed over roughly 230 / 2.5 = 92, and the gentle pull of 6 then
    // lets the flakes drift down the rest of the way.
    snow.drag = 2.5f;
    snow.acceleration = {1.5f, -6, 0};
    snow.fadeIn = 0.3f;
    snow.spin = {-90, 90};
    snow.lifetime = {5, 7};
    snow.size = {0.09f, 0.17f};
    return snow;
}

} // namespace vex::effects
