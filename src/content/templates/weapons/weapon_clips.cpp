#include "content/templates/weapons/weapon_clips.h"

#include "content/models/weapons/weapon_models.h"
#include "content/templates/weapons/rig_parts.h"
#include "content/templates/weapons/weapon_catalogue.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/weapons/weapon.h"

#include <type_traits>

namespace vex {
namespace {

using namespace rig;

constexpr Vec3 kRest{};

/// The city's weapon sits on its rig; a match's weapon on the rig's parent.
template <class W>
W& WeaponOf(Object& rig)
{
    return *rig.GetInParents<W>();
}

/// A match's rig has its own sounds for the pump and the falling shells.
template <class W>
constexpr bool kMatch = std::is_same_v<W, MPWeapon>;

void ChooseZoom(Object& rig)
{
    if (const Ref<Animator> view = rig.Parent()->GetInParents<Animator>())
        view->SetBool(kHasScope, rig.Get<Weapon>()->spread == 0.0f);
}

template <class W>
Clip Draw()
{
    if constexpr (kMatch<W>) {
        return Clip::Once("Weapon In", 0.3f)
            .Move(kHold, {{0, {0.05f, -0.32f, -0.1f}}, {0.18f, {0, 0.015f, 0}}, {0.3f, kRest}})
            .Turn(kHold, {{0, {50, 10, -25}}, {0.18f, {-5, 0, 3}}, {0.3f, kRest}})
            .Event(0.3f, &MPWeapon::EnableAnimator);
    }
    return Clip::Once("Draw", 0.3f)
        .Event(0, ChooseZoom)
        .Move(kHold, {{0, {0.05f, -0.32f, -0.1f}}, {0.18f, {0, 0.015f, 0}}, {0.3f, kRest}})
        .Turn(kHold, {{0, {50, 10, -25}}, {0.18f, {-5, 0, 3}}, {0.3f, kRest}});
}

Clip Idle()
{
    return Clip::Loop("Idle", 3.2f).Move(kHold, {{0, kRest}, {1.6f, {0, -0.004f, 0.002f}}});
}

/// Keys that leave rest for `value` and are back at `end`.
Keyframes OutAndBack(float start, float peak, float end, Vec3 value)
{
    return {{start, kRest}, {peak, value}, {end, kRest}};
}

/// The jolt of a shot, at its height in the very next frame. A `strength` of 1 is a pistol's.
Clip Kick(float seconds, float strength, float length = 0.0f)
{
    const Vec3 shove = Vec3{0.004f, 0.008f, -0.06f} * strength;
    const Vec3 flip = Vec3{-8, 0.8f, -2} * strength;
    const auto jolt = [&](Vec3 peak) -> Keyframes {
        return {{0, peak * 0.6f}, {seconds * 0.15f, peak}, {seconds * 0.7f, peak * -0.08f}, {seconds, kRest}};
    };
    return Clip::Once("Shoot", std::max(seconds, length)).Move(kHold, jolt(shove)).Turn(kHold, jolt(flip));
}

/// Shells thrown out at `time`, heard as they land.
template <class W>
Clip& Eject(Clip& clip, float time)
{
    constexpr float kFall = 0.35f;
    clip.Event(time, &W::DropShell);
    if constexpr (kMatch<W>)
        clip.Event(time + kFall, &MPWeapon::PlayShellSound);
    return clip;
}

template <class W>
Clip PumpShot()
{
    const Keyframes stroke = OutAndBack(0.3f, 0.44f, 0.6f, {0, 0, -0.12f});
    Clip clip = Kick(0.36f, 1.9f, 0.7f).Move(kAction, stroke).Move(kLeftArm, stroke);
    if constexpr (kMatch<W>)
        clip.Event(0.3f, &MPWeapon::PlayBulletPump);
    return Eject<W>(clip, 0.44f);
}

template <class W>
Clip BoltShot()
{
    constexpr Vec3 kLifted{0, 0, -55};
    Clip clip = Kick(0.4f, 1.7f, 0.9f)
                    .Turn(kAction, {{0.35f, kRest}, {0.45f, kLifted}, {0.75f, kLifted}, {0.85f, kRest}})
                    .Move(kAction, OutAndBack(0.45f, 0.6f, 0.75f, {0, 0, -0.09f}));
    if constexpr (kMatch<W>) {
        clip.Event(0.35f, &MPWeapon::PlayBulletPump);
        Eject<W>(clip, 0.6f);
    }
    return clip;
}

void PushInRocket(Object& rig)
{
    if (Weapon& launcher = *rig.Get<Weapon>(); launcher.ammo > 0) {
        launcher.fakeRocket->SetActive(true);
        launcher.PlayReload();
    }
}

/// A jolt, and then a dip out of sight for the next rocket. The city's launcher loads by a timer of its own; a
/// match's launcher reloads by its clip.
template <class W>
Clip RocketShot(float timeGap)
{
    const float lowest = timeGap * 0.6f;
    Clip clip =
        Clip::Once("Shoot", timeGap)
            .Move(
                kHold,
                {{0, kRest}, {0.05f, {0, 0.03f, -0.2f}}, {0.4f, kRest}, {lowest, {0, -0.2f, -0.1f}}, {timeGap, kRest}})
            .Turn(kHold, {{0, kRest}, {0.05f, {-10, 0, -4}}, {0.4f, kRest}, {lowest, {25, -10, 0}}, {timeGap, kRest}})
            .Event(0, [](Object& rig) { WeaponOf<W>(rig).smoke->Play(); });
    if constexpr (!kMatch<W>)
        clip.Event(lowest, PushInRocket);
    return clip;
}

template <class W>
Clip Slap()
{
    return Clip::Once("Shoot", 0.42f)
        .Move(kHold, {{0, kRest},
                      {0.07f, {0.14f, 0.2f, -0.08f}},
                      {0.14f, {-0.31f, 0.23f, 0}},
                      {0.22f, {-0.56f, 0.12f, 0}},
                      {0.42f, kRest}})
        .Turn(kHold, {{0, kRest}, {0.07f, {-10, 0, -25}}, {0.14f, {-8, 0, 8}}, {0.22f, {5, -25, 30}}, {0.42f, kRest}})
        .Event(0.14f, &W::PlayShot);
}

/// The bank is the only limit on money, whatever reserve the rig began with.
template <class W>
void TakeNextThrowable(Object& rig)
{
    W& weapon = WeaponOf<W>(rig);
    if (weapon.Throws() == Throwable::Money)
        weapon.ammo = std::max(weapon.ammo, weapon.magSize);
    // A match's thrown weapon takes its next one up as a magazine, which ends the wait for it.
    if constexpr (kMatch<W>)
        weapon.LoadMagazine();
    weapon.ShowHandGrenade();
}

/// Over a little before the next throw may begin, with the next thing in the hand.
template <class W>
Clip Throw(float timeGap)
{
    const float length = timeGap * 0.85f;
    const float release = std::min(length * 0.4f, 0.24f);
    const float outOfSight = length * 0.72f;
    Clip clip = Clip::Once("Shoot", length)
                    .Move(kHold, {{0, kRest},
                                  {release * 0.6f, {0.07f, 0.14f, -0.1f}},
                                  {release, {-0.1f, 0.17f, 0.3f}},
                                  {outOfSight, {-0.06f, -0.34f, 0.02f}},
                                  {length, kRest}})
                    .Turn(kHold, {{0, kRest},
                                  {release * 0.6f, {-35, 0, 0}},
                                  {release, {10, 0, 0}},
                                  {outOfSight, {45, 0, 0}},
                                  {length, kRest}})
                    .Event(release, &W::SpawnGrenade)
                    .Event(outOfSight, TakeNextThrowable<W>);
    return clip;
}

/// Guns that throw out a case at each shot do it as the slide or bolt comes back.
template <class W>
Clip Cycled(Clip clip, float time)
{
    if constexpr (kMatch<W>)
        Eject<W>(clip, time);
    return clip;
}

template <class W>
Clip ShootClip(const WeaponEntry& entry)
{
    switch (entry.handling) {
    case Handling::Slap: return Slap<W>();
    case Handling::Throw: return Throw<W>(entry.timeGap);
    case Handling::Slide: return Cycled<W>(Kick(0.2f, 1.2f).Move(kAction, {{0, {0, 0, -0.06f}}, {0.09f, kRest}}), 0);
    case Handling::Revolver: return Kick(0.42f, 2.4f).Turn(kAction, {{0.15f, kRest}, {0.35f, {0, 0, 60}}});
    case Handling::Automatic:
        return Cycled<W>(Kick(0.14f, 0.5f).Move(kAction, {{0, {0, 0, -0.05f}}, {0.06f, kRest}}), 0);
    case Handling::Bolt: return BoltShot<W>();
    case Handling::Pump: return PumpShot<W>();
    case Handling::Break: return Kick(0.34f, 2.3f);
    case Handling::Beam: return Kick(0.17f, 0.8f).Scale(kAction, {{0, {1.05f, 1.05f, 0.7f}}, {0.15f, 1}});
    case Handling::Rocket: return RocketShot<W>(entry.timeGap);
    case Handling::Spin: return Cycled<W>(Kick(0.08f, 0.3f), 0);
    }
    return Kick(0.08f, 0.3f);
}

/// The city's launcher also loads by a timer of its own; loading twice would lose a round. A match's weapon loads
/// only here, at the end of the clip.
template <class W>
void LoadIfEmpty(Object& rig)
{
    W& weapon = WeaponOf<W>(rig);
    if (kMatch<W> || weapon.loadedBullets <= 0)
        weapon.LoadMagazine();
}

/// Brings the weapon to a pose and keeps it there, until a slap near the end sends it back loaded.
template <class W>
Clip Reloading(float seconds, Vec3 shift, Vec3 tilt)
{
    const auto held = [&](Vec3 pose, Vec3 jolt) -> Keyframes {
        return {{0, kRest},
                {seconds * 0.18f, pose},
                {seconds * 0.68f, pose},
                {seconds * 0.75f, pose + jolt},
                {seconds, kRest}};
    };
    return Clip::Once("Reload", seconds)
        .Move(kHold, held(shift, kUp * 0.03f))
        .Turn(kHold, held(tilt, {-6, 0, 0}))
        .Event(seconds * 0.1f, &W::PlayReload)
        .Event(seconds, LoadIfEmpty<W>);
}

template <class W>
Clip MagazineChange(const WeaponModel& model, float seconds)
{
    constexpr Vec3 kAway{-0.05f, -0.55f, -0.1f};
    const auto at = [seconds](float fraction) { return seconds * fraction; };
    Clip clip = Reloading<W>(seconds, {-0.05f, 0.08f, 0.04f}, {-20, -18, -32});
    clip.Move(kMagazine, {{at(0.2f), kRest}, {at(0.4f), kAway}, {at(0.5f), kAway}, {at(0.7f), kRest}});
    if (model.foregrip) {
        const Vec3 toMagazine = model.magazine.position - kUp * 0.13f - *model.foregrip;
        clip.Move(kLeftArm, {{0, kRest},
                             {at(0.2f), toMagazine},
                             {at(0.4f), toMagazine + kAway},
                             {at(0.5f), toMagazine + kAway},
                             {at(0.7f), toMagazine},
                             {seconds, kRest}});
    }
    return clip;
}

template <class W>
Clip SwingOutCylinder()
{
    constexpr Vec3 kOut{-0.07f, -0.01f, 0};
    Clip clip = Reloading<W>(1.3f, {-0.05f, 0.05f, 0}, {-35, -20, 20})
                    .Move(kAction, {{0.15f, kRest}, {0.3f, kOut}, {0.88f, kOut}, {0.98f, kRest}})
                    .Turn(kAction, {{0.3f, kRest}, {1.2f, {0, 0, 1080}}});
    return Eject<W>(clip, 0.35f);
}

template <class W>
Clip ThumbInShells()
{
    constexpr Vec3 kPort{0, -0.03f, -0.22f};
    constexpr Vec3 kPocket = kPort - kUp * 0.2f;
    Clip clip = Reloading<W>(1.6f, {-0.04f, 0.06f, 0.04f}, {-18, -14, -40})
                    .Move(kLeftArm, {{0, kRest},
                                     {0.25f, kPocket},
                                     {0.42f, kPort},
                                     {0.6f, kPocket},
                                     {0.77f, kPort},
                                     {0.95f, kPocket},
                                     {1.12f, kPort},
                                     {1.45f, kRest}});
    // A match's gun that ran dry never finished its shot: it throws out the last shell now, and is racked once full.
    if constexpr (kMatch<W>) {
        Eject<W>(clip, 0.1f);
        clip.Event(1.45f, &MPWeapon::PlayBulletPump);
    }
    return clip;
}

template <class W>
Clip BreakOpen()
{
    constexpr Vec3 kOpen{38, 0, 0};
    constexpr Vec3 kLowered{0, -0.09f, -0.05f};
    Clip clip =
        Reloading<W>(1.2f, {-0.05f, 0.03f, 0.05f}, {-22, -22, 0})
            .Turn(kAction, {{0.1f, kRest}, {0.25f, kOpen}, {0.8f, kOpen}, {0.9f, kRest}})
            .Move(kLeftArm,
                  {{0.1f, kRest}, {0.25f, kLowered}, {0.5f, {0, -0.3f, -0.2f}}, {0.8f, kLowered}, {0.9f, kRest}});
    return Eject<W>(clip, 0.28f);
}

template <class W>
Clip ReloadClip(const WeaponEntry& entry, const WeaponModel& model)
{
    switch (entry.handling) {
    case Handling::Revolver: return SwingOutCylinder<W>();
    case Handling::Pump: return ThumbInShells<W>();
    case Handling::Break: return BreakOpen<W>();
    case Handling::Rocket: return Reloading<W>(1.0f, {0, -0.12f, -0.1f}, {20, -10, 0});
    case Handling::Spin: return MagazineChange<W>(model, 2.2f);
    default: return MagazineChange<W>(model, model.foregrip ? 1.4f : 1.05f);
    }
}

template <class W>
StateMachinePtr States(int slot)
{
    const WeaponEntry& entry = WeaponEntryOf(slot);
    StateMachineBuilder states;
    states.State(Draw<W>()).Then("Idle").State(Idle());
    states.State(ShootClip<W>(entry)).FromAny(When::Fired("Shoot"), 0).Then("Idle", 0);
    if (entry.handling == Handling::Slap || entry.handling == Handling::Throw) {
        // However fast the player fires, each blow or throw must reach its event.
        states.Uninterrupted();
    } else {
        const Clip reload = ReloadClip<W>(entry, WeaponModelOf(slot));
        states.State(reload).FromAny(When::Fired("Reload"), 0.08f).Uninterrupted().Then("Idle", 0);
    }
    return states.Build();
}

} // namespace

StateMachinePtr WeaponStates(int slot)
{
    return States<Weapon>(slot);
}

StateMachinePtr MatchWeaponStates(int slot)
{
    return States<MPWeapon>(slot);
}

} // namespace vex
