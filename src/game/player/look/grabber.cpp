/*
 * Finds what the player looks at by casting rays and, ten times a second, shows the HUD button
 * that fits. CheckPickup takes the first object hit, OfferOf turns its tag and the held weapon
 * into a single Offer, and the buttons are set from that value, so one probe offers at most one
 * action. The Offer serves the HUD alone: a grab calls GetObjectInView for a fresh look.
 * IsGrabbing, set by the player controller, bypasses the probe.
 */
#include "game/player/look/grabber.h"

#include "engine/physics/joints.h"
#include "engine/physics/queries.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/weapons/gun_id.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"

namespace vex {
namespace {

constexpr float kProbePeriod = 0.1f;
constexpr float kFocusReach = 200.0f;
/// How far ahead of the eyes the buttons start to look: they see that much further than a grab reaches, and miss
/// what is nearer.
constexpr float kProbeLead = 1.0f;

enum class Offer { Nothing, Money, Gun, Ammo, Grab, Door, Property, Interact };

Ref<Object> FirstObjectAlong(Vec3 origin, Vec3 direction, float reach, LayerMask layers)
{
    const auto hit = CastRay(origin, direction, reach, layers);
    // Only the nearest hit counts, so an object in these layers hides what lies behind it.
    return hit ? &hit->collider->Owner() : nullptr;
}

Offer OfferOfLooseThing(const Object& thing, const Weapon& held)
{
    // The held rig is recognized by its object's name, so renaming either rig would take away the
    // offer to pick things up.
    const bool hasFreeHand = held.Owner().name == named::kHandRig || held.Owner().name == named::kMoneyRig;
    if (!hasFreeHand)
        return Offer::Nothing;
    // Thrown money is tagged as a loose thing, so it has to be told apart by name before the
    // general grab offer.
    if (thing.name == named::kThrownMoney)
        return Offer::Money;
    // Grab holds such things by a spring joint, so one that has a spring is already tied and is
    // not offered.
    return thing.Get<SpringJoint>() ? Offer::Nothing : Offer::Grab;
}

Offer OfferOf(const Object& seen, const Weapon& held)
{
    // The first matching tag decides, and what follows is not looked at.
    if (seen.HasTag(tag::kMoney))
        return Offer::Money;
    if (seen.HasTag(tag::kShopGun))
        return Offer::Gun;
    if (seen.HasTag(tag::kShopAmmo))
        return held.type == WeaponType::Hand || held.IsThrown() ? Offer::Nothing : Offer::Ammo;
    // Shop grenades are offered as ammo only to a player who holds grenades. Holding snowballs or
    // money offers nothing.
    if (seen.HasTag(tag::kShopGrenades))
        return held.IsThrown() && held.Throws() == Throwable::Grenade ? Offer::Ammo : Offer::Nothing;
    if (seen.HasTag(tag::kLooseObject) || seen.HasTag(tag::kRagdollPart))
        return OfferOfLooseThing(seen, held);
    if (seen.HasTag(tag::kHouseDoor))
        return Offer::Door;
    if (seen.HasTag(tag::kProperty))
        return Offer::Property;
    return seen.HasTag(tag::kInteractive) ? Offer::Interact : Offer::Nothing;
}

} // namespace

void Grabber::OnStart()
{
    // A grabber without buttons starts no timer and only answers the two view queries.
    if (offersButtons)
        Every(kProbePeriod, kProbePeriod, &Grabber::CheckPickup);
}

Ref<Object> Grabber::GetObjectInView() const
{
    return FirstObjectAlong(Position(), Forward(), static_cast<float>(grabDistance), grabLayer);
}

Ref<Object> Grabber::GetObjecttoFocus() const
{
    return FirstObjectAlong(Position(), Forward(), kFocusReach, focusLayer);
}

void Grabber::CheckPickup()
{
    UIManager& hud = *UIManager::Instance;
    if (IsGrabbing) {
        // The other buttons keep the state that the last probe gave them.
        hud.ShowGrabButton(true);
        return;
    }
    // The timer goes on while the character is hidden in a vehicle or down, when it can use nothing.
    const Ref<Object> seen = IsRunning() ? FirstObjectAlong(Position() + Forward() * kProbeLead, Forward(),
                                                            static_cast<float>(grabDistance), grabLayer)
                                         : nullptr;
    // The current gun is read only when something is in view.
    const Offer offer = seen ? OfferOf(*seen, *GameManager::Instance->shooter->CurrentGun) : Offer::Nothing;

    // Each button is set on every full probe, also for Nothing, because that is what hides it when
    // the player looks away.
    hud.ShowMoneyButton(offer == Offer::Money);
    // A shop gun without a GunId still gets its buy button, but not as a temporary unlock, and no
    // price is sent.
    const Ref<GunId> gun = offer == Offer::Gun ? seen->Get<GunId>() : nullptr;
    hud.ShowWeaponBuyButton(offer == Offer::Gun, gun && gun->tempUnlock);
    if (gun)
        hud.ShowGunPrice(gun->price);
    hud.ShowAmmoBuyButton(offer == Offer::Ammo);
    hud.ShowGrabButton(offer == Offer::Grab);
    hud.ShowDoorButton(offer == Offer::Door);
    hud.ShowInteractButton(offer == Offer::Interact);
    hud.ShowGarageButton(offer == Offer::Property);
}

} // namespace vex
