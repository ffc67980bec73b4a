#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace vex {

class Garage;
class GunId;
class Label;
class PropertyDealer;
class Weapon;

/// Sells guns, ammunition and properties, and keeps the single-player save. Nothing is saved automatically.
class Inventory : public Component {
public:
    /// After the bank, whose balance it loads.
    static constexpr int kOrder = kManagerOrder + 1;
    static inline Ref<Inventory> Instance;

    static constexpr int kNoSuchGun = 999;

    int ammoPrice = 100;
    int grenadePrice = 50;
    Ref<GunId> gunToTry; ///< The gun whose trial the next rewarded video pays for.

    // These three are equally long, and go by weapon slot.
    std::vector<Ref<GunId>> guns;
    std::vector<Ref<Label>> gunText;
    std::vector<Ref<Weapon>> RealGuns;
    Color soldColor = Color::Hex(0xFF4D4D);

    std::vector<Ref<PropertyDealer>> Dealers; ///< In the order of the property file.
    std::vector<Ref<Garage>> garages;

    void OnCreate() override;

    void LoadData();
    void LoadMoney();
    void LoadProperty();
    /// Locks the guns that are not owned, and takes the others off sale.
    void InitializaRealGuns();

    /// False if any of it could not be written; the rest is saved all the same.
    bool SaveGameAll();
    bool SaveData();
    bool SaveMoney();
    bool SaveProperty();
    bool SaveExtra();
    /// The story's step. Once the finished story has cleared its giver away, the stored step stands.
    bool SaveStory();

    /// The gun's index in `guns`, or kNoSuchGun.
    int GetGunID(const GunId& gun) const;
    void BuyGun(GunId& gun);
    /// For the weapon in hand.
    void BuyAmmo();
    /// The one that the player is looking at.
    void BuyProperty();
    /// Lends `gunToTry` until the city is next loaded.
    void TryGun();

private:
    void TakeOffSale(int slot);
};

} // namespace vex
