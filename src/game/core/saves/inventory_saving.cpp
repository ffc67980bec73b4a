/*
 * Moves guns, ammunition, money, properties and the story's step between the live objects and
 * storage. On creation the saved values are read first, and only then are guns locked or taken off
 * sale, because that step goes by what was loaded. Guns, money and properties have a record file
 * each, while grenades and the story go into the settings and each garage saves its own car.
 * Arrays are matched by position, so the order of guns and dealers is part of the save format.
 */
#include "game/core/saves/inventory.h"

#include "engine/base/log.h"
#include "engine/math/saturating.h"
#include "engine/storage/storage.h"
#include "game/core/game_manager.h"
#include "game/core/saves/bank.h"
#include "game/core/saves/property_dealer.h"
#include "game/core/saves/save_file.h"
#include "game/core/state/my_player_prefs.h"
#include "game/player/weapons/gun_id.h"
#include "game/player/weapons/shooter.h"
#include "game/player/weapons/weapon.h"
#include "game/vehicles/garage/garage.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

constexpr SaveFile kGunFile{"/GunSave.trelm", "GunSave"};
constexpr SaveFile kBankFile{"/BankSave.trelm", "Money"};
constexpr SaveFile kPropertyFile{"/PDealer.trelm", "Property"};

constexpr const char* kBoughtGuns = "boughtGuns";
constexpr const char* kAmmo = "ammo";
constexpr const char* kTotalMoney = "TotalMoney";
constexpr const char* kRealEstate = "RealEstate";

// The files' arrays are never shorter than these.
constexpr size_t kFewestGuns = 15;
constexpr size_t kFewestProperties = 10;

} // namespace

void Inventory::OnCreate()
{
    Instance = this;
    LoadData();
    LoadMoney();
    LoadProperty();
    InitializaRealGuns();
}

void Inventory::LoadData()
{
    kGunFile.Read([this](const Record& record) {
        const auto* bought = record.Find<std::vector<bool>>(kBoughtGuns);
        const auto* ammo = record.Find<std::vector<int>>(kAmmo);
        // Both arrays must be present before either is used, so a record that lacks one changes no
        // gun.
        if (!bought || !ammo)
            return false;
        // The shortest array sets the bound. A save of 15 slots read with 12 guns fills those 12,
        // and a gun beyond the end of the save keeps the state it had.
        for (size_t slot = 0; slot < std::min({bought->size(), ammo->size(), guns.size()}); ++slot) {
            guns[slot]->bought = (*bought)[slot];
            // Each load throws in a free magazine.
            if (guns[slot]->bought)
                RealGuns[slot]->ammo = SaturatingSum((*ammo)[slot], RealGuns[slot]->magSize);
        }
        return true;
    });
}

void Inventory::LoadMoney()
{
    kBankFile.Read([](const Record& record) {
        const int* total = record.Find<int>(kTotalMoney);
        if (total)
            Bank::Instance->MyMoney = *total;
        // Without the field the balance stays as it was, and the reader reports failure.
        return total != nullptr;
    });
}

void Inventory::LoadProperty()
{
    const LoadResult result = kPropertyFile.Read([this](const Record& record) {
        const auto* owned = record.Find<std::vector<bool>>(kRealEstate);
        if (!owned)
            return false;
        // A dealer added after the save was written lies past its end and keeps its own state.
        for (size_t index = 0; index < std::min(owned->size(), Dealers.size()); ++index)
            Dealers[index]->bought = (*owned)[index];
        return true;
    });
    if (result == LoadResult::Absent)
        LogInfo("No save game for Property found");
}

bool Inventory::SaveGameAll()
{
    // The array runs all five saves, in this order, before any result is looked at. Joining them
    // with && would skip the rest after the first failure.
    const std::array results{SaveData(), SaveMoney(), SaveProperty(), SaveExtra(), SaveStory()};
    return std::ranges::count(results, false) == 0;
}

bool Inventory::SaveData()
{
    // Slots past the last gun stay false and 0: with 12 guns, 15 entries are written.
    std::vector<bool> bought(std::max(guns.size(), kFewestGuns));
    std::vector<int> ammo(bought.size());
    for (size_t slot = 0; slot < guns.size(); ++slot) {
        bought[slot] = guns[slot]->bought;
        // The file has no field for the rounds in the magazine, so they join the reserve. With 90
        // spare and 12 loaded, 102 is stored, and LoadData makes that 132 for a magazine of 30.
        ammo[slot] = SaturatingSum(RealGuns[slot]->ammo, RealGuns[slot]->loadedBullets);
    }
    return kGunFile.Write({{kBoughtGuns, bought}, {kAmmo, ammo}});
}

bool Inventory::SaveMoney()
{
    return kBankFile.Write({{kTotalMoney, Bank::Instance->MyMoney}});
}

bool Inventory::SaveProperty()
{
    // Padded in the same way as the guns, with false for places that have no dealer.
    std::vector<bool> owned(std::max(Dealers.size(), kFewestProperties));
    for (size_t index = 0; index < Dealers.size(); ++index)
        owned[index] = Dealers[index]->bought;
    return kPropertyFile.Write({{kRealEstate, owned}});
}

bool Inventory::SaveExtra()
{
    // The counts leave out the grenade that is in the hand.
    const Shooter& shooter = *GameManager::Instance->shooter;
    // Each result gets its own name so that both counts are written even when the first write
    // fails.
    const bool hasGrenades = Settings().SetInt(MyPlayerPrefs::grenades, SaturatingSum(shooter.totalGrenades, 1));
    const bool hasBombs = Settings().SetInt(MyPlayerPrefs::boogieNade, SaturatingSum(shooter.totalBoogieNades, 1));
    bool hasCars = true;
    // The &= calls SaveParkedCar for each garage, even after one has failed.
    for (const Ref<Garage>& garage : garages)
        hasCars &= garage->SaveParkedCar();
    return hasGrenades && hasBombs && hasCars;
}

bool Inventory::SaveStory()
{
    const Ref<Mission> giver = MissionControl::Control ? MissionControl::Control->Giver() : nullptr;
    // Having no giver counts as success, so SaveGameAll does not report a failure once the story
    // is over.
    return !giver || Settings().SetInt(MyPlayerPrefs::Story, giver->currDlg);
}

} // namespace vex
