/*
 * Sells guns, ammunition and properties against the bank balance, and keeps the locks on the guns
 * in line with what is owned. A purchase checks the price first and delivers nothing when the
 * money falls short; a trial takes no money at all. One slot number ties a gun in the shop to its
 * label and to the real weapon, so the three arrays must stay in the same order.
 */
#include "game/core/saves/inventory.h"

#include "engine/base/log.h"
#include "engine/math/saturating.h"
#include "engine/physics/collider.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/saves/property_dealer.h"
#include "game/core/state/progress_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/grabber.h"
#include "game/player/weapons/gun_id.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"

namespace vex {
namespace {

bool CanAfford(int price)
{
    // Having exactly the price is enough: 100 buys something at 100 and leaves 0.
    return Bank::Instance->MyMoney >= price;
}

/// Counts grenades that have just been bought, and puts one into an empty hand.
void StockGrenades(Shooter& shooter, Weapon& weapon)
{
    (IsBoogieFuse(weapon.explosionDelay) ? shooter.totalBoogieNades : shooter.totalGrenades) = weapon.ammo;
    // A hand that already holds one is left as it is.
    if (weapon.loadedBullets == 0) {
        weapon.LoadMagazine();
        weapon.HideHandGrenade(false);
    }
}

} // namespace

void Inventory::InitializaRealGuns()
{
    for (int slot = 0; slot < std::ssize(guns); ++slot) {
        RealGuns[slot]->IsLocked = !guns[slot]->bought;
        if (guns[slot]->bought)
            TakeOffSale(slot);
    }
}

void Inventory::TakeOffSale(int slot)
{
    // Without its collider the gun on show is no longer hit by rays, so the player cannot pick it
    // out to buy it again.
    Destroy(guns[slot]->Get<BoxCollider>());
    gunText[slot]->text = "SOLD";
    gunText[slot]->color = soldColor;
}

int Inventory::GetGunID(const GunId& gun) const
{
    // Compares addresses, so it finds this very object and not another gun with equal fields.
    const auto entry = std::ranges::find(guns, &gun, &Ref<GunId>::Ptr);
    return entry == guns.end() ? kNoSuchGun : static_cast<int>(entry - guns.begin());
}

void Inventory::BuyGun(GunId& gun)
{
    const int slot = GetGunID(gun);
    if (slot == kNoSuchGun)
        return;
    if (!CanAfford(gun.price))
        return UIManager::Instance->ShowOtherMessage("Not Enough Zorp Bucks");

    LogInfo("Buying Gun: {}", gun.Owner().name);
    // Both flags must change: SaveData writes `bought`, while `IsLocked` belongs to the weapon in
    // play.
    gun.bought = true;
    RealGuns[slot]->IsLocked = false;
    TakeOffSale(slot);
    Bank::Instance->DeductMoney(gun.price);
    ProgressManager::Instance->ReportGunPurchase(gun.Owner().name);
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->cash);
}

void Inventory::BuyAmmo()
{
    Shooter& shooter = *GameManager::Instance->shooter;
    Weapon& weapon = *shooter.CurrentGun;
    const bool isGrenade = weapon.IsThrown();
    // At the default prices, 120 in the bank buys ammunition once and leaves 20. A second try
    // changes nothing and shows no message, though the counter below is refreshed.
    if (const int price = isGrenade ? grenadePrice : ammoPrice; CanAfford(price)) {
        weapon.ammo = SaturatingSum(weapon.ammo, weapon.shopAmmo);
        // Follows the sum above, because the shooter's own count is copied from the raised
        // weapon.ammo.
        if (isGrenade)
            StockGrenades(shooter, weapon);
        Bank::Instance->DeductMoney(price);
    }
    weapon.UpdateBulletCounter();
}

void Inventory::BuyProperty()
{
    const Ref<Object> inView = GameManager::Instance->player->gb->GetObjectInView();
    // Looking at nothing, or at something that is not for sale, ends like a lack of money: no
    // charge and no message.
    const Ref<PropertyDealer> dealer = inView ? inView->Get<PropertyDealer>() : nullptr;
    if (!dealer || !CanAfford(dealer->price))
        return;
    Bank::Instance->DeductMoney(dealer->price);
    dealer->UnlockProperty();
}

void Inventory::TryGun()
{
    // Unlike the plain indexing above, at() throws on an id outside the array.
    RealGuns.at(gunToTry->id)->IsLocked = false;
    GameManager::Instance->shooter->SwitchWeaponDirectly(gunToTry->id);
    // `bought` stays false, so SaveData does not record a gun on trial as owned.
    gunToTry->tempUnlock = true;
}

} // namespace vex
