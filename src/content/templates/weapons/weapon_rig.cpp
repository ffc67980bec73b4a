/*
 * Builds the first-person rig of a slot from its catalogue entry and its model. The root carries
 * the animator and the Weapon, and below it a hold object carries the arms, the pieces and the
 * effects. Clips find the hold and its moving parts by the names in rig_parts, so those names and
 * the resting positions set here must agree with the clips. The numbers are copied first, and then
 * the handling decides whether a bare hand, a throwable or a gun is fitted.
 */
#include "content/templates/weapons/weapon_rig.h"

#include "content/effects/particle_kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition_models.h"
#include "content/models/weapons/arm_models.h"
#include "content/models/weapons/weapon_models.h"
#include "content/sounds/impact_sounds.h"
#include "content/templates/weapons/rig_parts.h"
#include "content/templates/weapons/weapon_catalogue.h"
#include "content/templates/weapons/weapon_clips.h"
#include "engine/animation/animator.h"

namespace vex {
namespace {

constexpr int kStartingBoxes = 2;
constexpr Vec3 kToElbow{0.45f, -0.6f, -0.75f};
constexpr Vec3 kToSupportingElbow{0.5f, -0.55f, -0.7f}; ///< Before it is mirrored.

/// Where the right hand rests, seen from the camera.
Vec3 HoldPosition(int slot)
{
    // These are positions under the root. AimShift subtracts them for scoped and sighted weapons,
    // so changing one moves the weapon at the hip but leaves its aimed position alone.
    switch (WeaponEntryOf(slot).handling) {
    case Handling::Slap: return {0.37f, -0.3f, 0.74f};
    case Handling::Throw: return {0.29f, -0.19f, 0.6f};
    case Handling::Rocket: return {0.36f, -0.32f, 0.52f};
    case Handling::Spin: return {0.36f, -0.36f, 0.52f};
    default: return WeaponModelOf(slot).foregrip ? Vec3{0.27f, -0.28f, 0.52f} : Vec3{0.26f, -0.225f, 0.58f};
    }
}

Object& AddArm(Object& parent, std::string name, HandPose pose, Vec3 toElbow, const MaterialPtr& skin)
{
    Object& arm = parent.AddChild(std::move(name));
    ShowMesh(arm, ArmMesh(pose, toElbow), skin);
    return arm;
}

void AddLeftArm(Object& parent, Vec3 position, const MaterialPtr& skin)
{
    MeshBuilder m;
    // The scale of -1 on x turns the right arm's mesh into a left one, with its elbow at x -0.5.
    // It is baked into the mesh, so clips can move the object with plain offsets.
    m.Push({}, {}, {-1, 1, 1}).Append(*ArmMesh(HandPose::Cupped, kToSupportingElbow)).Pop();
    // The resting place has to be the model's foregrip, since MagazineChange works out the hand's
    // way to the magazine from there.
    ShowMesh(parent.AddChild(rig::kLeftArm, position), m.Build(), skin);
}

Ref<Object> AddPiece(Object& hold, std::string name, const WeaponModel::Piece& piece)
{
    // A model without this piece yields null, which the caller may store in the weapon as it is.
    return piece.mesh ? &AttachMesh(hold, std::move(name), piece.mesh, piece.position) : nullptr;
}

Object& AddFlash(Object& hold, Vec3 muzzle, const WeaponEntry& entry)
{
    Object& flash = AttachMesh(hold, "Flash", MuzzleFlashMesh(), muzzle, Euler(0, -90, 0));
    flash.Get<MeshRenderer>()->tints[0] = entry.handling == Handling::Beam ? palette::kPink : palette::kOrange;
    // Harder hitting guns flash larger: a gunDamage of 15 gives 0.24, 50 lies a third of the way
    // along and gives about 0.33, and 120 gives 0.5.
    flash.SetLocalScale(Vec3(Lerp(0.24f, 0.5f, InverseLerp(15, 120, static_cast<float>(entry.gunDamage)))));
    flash.SetActive(false);
    return flash;
}

/// Thrown one way from a point on the gun. They stay with it, or a running player would meet them face first.
ParticleSystem& AddJet(Object& hold, std::string name, int count, Vec3 position, Quat direction)
{
    ParticleSystem& jet = effects::NewBurst(hold, std::move(name), count);
    jet.Owner().SetLocalPose(position, direction);
    jet.emitter = Emitter::Cone;
    jet.isLocal = true;
    return jet;
}

ParticleSystem& AddGunSmoke(Object& hold, Vec3 muzzle, const WeaponEntry& entry)
{
    // A Spin's shot clip lasts 0.08 seconds while its smoke lives for 0.3 to 0.5, so at that pace
    // the smoke of several shots hangs in the air at once. One particle a shot is enough there.
    ParticleSystem& smoke = AddJet(hold, "Smoke", entry.handling == Handling::Spin ? 1 : 3, muzzle, Euler(-35, 0, 0));
    smoke.shape = entry.handling == Handling::Beam ? ParticleShape::Star : ParticleShape::Puff;
    smoke.startColor = (entry.handling == Handling::Beam ? palette::kRose : palette::kSnow).WithAlpha(0.55f);
    smoke.lifetime = {0.3f, 0.5f};
    smoke.speed = {0.3f, 0.9f};
    smoke.drag = 2.0f;
    smoke.size = {0.04f, 0.07f};
    smoke.endSize = 2.6f;
    smoke.fadeOut = 0.8f;
    return smoke;
}

ParticleSystem& AddSpentCases(Object& hold, const WeaponEntry& entry)
{
    // A Break gun empties itself with a single Eject in its reload clip, so that one burst has to
    // hold the whole magazine: a magSize of 2 throws out 2 shells.
    const int count = entry.handling == Handling::Break ? entry.magSize : 1;
    ParticleSystem& cases = AddJet(hold, "Cases", count, {0.03f, 0.13f, 0.1f}, Euler(-52, 65, 0));
    cases.mesh = entry.type == WeaponType::ShotGun ? ShotgunShellMesh() : CartridgeMesh();
    cases.size = 1.0f;
    cases.coneAngle = 14;
    cases.lifetime = 0.5f;
    cases.speed = {1.5f, 2.1f};
    cases.spin = {500, 1100};
    cases.acceleration = {0, -7, 0};
    // With no fade a case stays solid until it vanishes after its half second.
    cases.fadeOut = 0;
    return cases;
}

void FitGun(Weapon& weapon, Object& hold, int slot, const MaterialPtr& skin)
{
    const WeaponEntry& entry = WeaponEntryOf(slot);
    const WeaponModel& model = WeaponModelOf(slot);
    AttachMesh(hold, "Gun", model.body);
    AddArm(hold, "Right arm", HandPose::Fist, kToElbow, skin);
    if (model.foregrip)
        AddLeftArm(hold, *model.foregrip, skin);
    const Ref<Object> action = AddPiece(hold, rig::kAction, model.action);
    const Ref<Object> magazine = AddPiece(hold, rig::kMagazine, model.magazine);
    // A Spin's clips leave the action piece alone, so nothing in them competes with the weapon for
    // turning it.
    if (entry.handling == Handling::Spin)
        weapon.rotator = action;
    // The magazine piece doubles as the loaded rocket. A Rocket model must have one, because
    // PushInRocket shows it without a test for null.
    if (entry.handling == Handling::Rocket)
        weapon.fakeRocket = magazine;
    // The clips of these two hold no DropShell event. A handling whose clips use Eject needs its
    // cases made here.
    if (entry.handling != Handling::Beam && entry.handling != Handling::Rocket)
        weapon.shell = AddSpentCases(hold, entry);
    weapon.muzzle = AddFlash(hold, model.muzzle, entry);
    weapon.smoke = AddGunSmoke(hold, model.muzzle, entry);
    weapon.bang = sounds::Shot(entry.sound);
    weapon.reload = sounds::Reload(entry.sound);
}

void FitThrowable(Weapon& weapon, Object& hold, int slot, const MaterialPtr& skin)
{
    // CopyNumbers has already run, so the weapon has its type and numbers when it is asked.
    const bool isMoney = weapon.Throws() == Throwable::Money;
    weapon.fakeGrenade = AttachMesh(hold, "Throwable", WeaponMesh(slot), kUp * (isMoney ? 0.045f : 0.05f));
    if (isMoney) {
        MeshBuilder m;
        // Two bundles lie crosswise: the lower at height 0 turned by -10 degrees, the upper one
        // thickness higher and turned by 16 - 10 = 6.
        for (const float layer : {0.0f, 1.0f})
            m.Push(kUp * (kBanknotesSize.y * layer), {0, 16 * layer - 10, 0}).Append(*BanknotesMesh()).Pop();
        // The stack is known by its place among the hold's children, not by its name, so take care
        // when adding or reordering children here. The arm comes later and goes behind it.
        AttachMesh(hold, "Stack", m.Build()).SetSiblingIndex(Weapon::kMoneyStackChild);
    }
    AddArm(hold, "Right arm", HandPose::Cupped, kToElbow, skin);
}

void FitBareHand(Weapon& weapon, Object& hold, const MaterialPtr& skin)
{
    AddArm(hold, "Right arm", HandPose::Open, {0.2f, -0.85f, -0.3f}, skin).SetLocalEulerAngles({22, -28, 10});
    // No reload sound is set for a hand or a throwable, as States gives neither of them a "Reload"
    // state.
    weapon.bang = sounds::Slap();
}

void CopyNumbers(const WeaponEntry& entry, Weapon& weapon)
{
    weapon.type = entry.type;
    weapon.IsLocked = entry.price > 0;
    weapon.timeGap = entry.timeGap;
    weapon.extraLoadTime = entry.extraLoadTime;
    weapon.explosionDelay = entry.explosionDelay;
    weapon.recoil = entry.recoil;
    weapon.spread = entry.spread;
    weapon.gunDamage = entry.gunDamage;
    weapon.damageForce = entry.damageForce;
    weapon.range = entry.range;
    weapon.throwPow = entry.throwPow;
    weapon.magSize = entry.magSize;
    weapon.shopAmmo = entry.shopAmmo;
    // With a magSize of 8 and a shopAmmo of 16 this comes to 8 + 2 x 16 = 40. A shopAmmo of 0
    // leaves one magazine.
    weapon.ammo = entry.magSize + kStartingBoxes * entry.shopAmmo;
}

} // namespace

Weapon& AddWeaponRig(Object& parent, int slot, const MaterialPtr& skin)
{
    const WeaponEntry& entry = WeaponEntryOf(slot);
    Object& root = parent.AddChild(RigName(slot));
    // Hidden before its components are added, so that the animator waits until the rig is shown
    // and the draw clip is not spent early.
    root.SetActive(false);
    root.Add<Animator>(WeaponStates(slot));
    auto& weapon = root.Add<Weapon>();
    CopyNumbers(entry, weapon);

    // Clips move this object and leave the root to the aiming clip. Moving the root from a
    // weapon's clip would set the two animators against each other.
    Object& hold = root.AddChild(rig::kHold, HoldPosition(slot));
    if (entry.handling == Handling::Slap)
        FitBareHand(weapon, hold, skin);
    else if (entry.handling == Handling::Throw)
        FitThrowable(weapon, hold, slot, skin);
    else
        FitGun(weapon, hold, slot, skin);
    // The root is inactive by now, and so is a gun's flash, so the search has to include inactive
    // objects to reach the renderers.
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->castsShadow = false;
    return weapon;
}

std::string RigName(int slot)
{
    // The view's aiming clip looks rigs up by this same string, so names in the catalogue must
    // differ from one another. An entry named "Pistol" gives "Pistol_Rig".
    return fmt::format("{}_Rig", WeaponEntryOf(slot).name);
}

Vec3 AimShift(int slot)
{
    constexpr Vec3 kBelowTheScope{0, -0.7f, 0.3f};
    constexpr float kEyeDistance = 0.6f;
    constexpr float kCrosshairClearance = 0.02f;
    const WeaponEntry& entry = WeaponEntryOf(slot);
    // A spread of 0 counts as a scope whatever the handling, and ChooseZoom applies the same test,
    // so position and zoom agree. The hold drops to 0.7 below the eye, out of the narrow view.
    // Spread defaults to 0, so an entry without a scope must state one.
    if (entry.HasScope())
        return kBelowTheScope - HoldPosition(slot);
    // These have no sights to line up, so they shift by a fixed step from wherever they are held.
    if (entry.handling == Handling::Slap || entry.handling == Handling::Throw || entry.handling == Handling::Rocket)
        return {-0.04f, 0.02f, 0.1f};
    // The shift is the wanted place less the hold's own. A gun with a foregrip and a sightHeight
    // of 0.1 should sit at (0, -0.12, 0.6) and is held at (0.27, -0.28, 0.52), so it moves by
    // (-0.27, 0.16, 0.08). Its sights then end 0.02 below the centre of the view.
    return Vec3{0, -WeaponModelOf(slot).sightHeight - kCrosshairClearance, kEyeDistance} - HoldPosition(slot);
}

} // namespace vex
