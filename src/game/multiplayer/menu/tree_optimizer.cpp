/*
 * Shows which weapons are unlocked and for how long, and locks them again when their time is up.
 * OnCreate swaps the avatar template for a copy of its rack, renews the permanent weapons and only
 * then runs InitTrees, which turns the stored flags and expiries into states, time stamps and
 * badges. UpdateTimers then works from those lists once a second without reading the stored
 * expiries again. The lists and the rack's Guns share the gun id as their index.
 */
#include "game/multiplayer/menu/tree_optimizer.h"

#include "engine/base/log.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/extension_methods.h"
#include "game/multiplayer/menu/mp_menu_ui.h"
#include "game/multiplayer/weapons/mp_weapon.h"

#include <ctime>
#include <iomanip>
#include <sstream>

namespace vex {
namespace {

constexpr auto kForeverSpan = std::chrono::days(3); ///< Renewed at each visit, so it never runs out.
constexpr const char* kExpiryFormat = "%Y-%m-%d %H:%M:%S";

/// The slot of a weapon's class, with the weapon that it falls back to.
struct Fallback {
    int slot;
    int gun;
};

Fallback FallbackOf(LoadoutClass loadoutClass)
{
    switch (loadoutClass) {
    case LoadoutClass::melee: return {MPMenuUI::kMeleeSlot, 0};
    case LoadoutClass::primary: return {MPMenuUI::kPrimarySlot, 1};
    case LoadoutClass::secondary: return {MPMenuUI::kSecondarySlot, 6};
    case LoadoutClass::grenade: return {MPMenuUI::kGrenadeSlot, 2};
    }
    // Reached only by a value outside the enum, which is treated as a primary weapon.
    return {MPMenuUI::kPrimarySlot, 1};
}

} // namespace

std::optional<WallTime> TreeOptimizer::ReadExpiry(int id)
{
    const std::string text = Settings().GetString(ExpiryKey(id));
    std::tm local{};
    std::istringstream in(text);
    in >> std::get_time(&local, kExpiryFormat);
    // Text that does not match the format gives no expiry, which InitTrees treats as one that has
    // passed.
    if (in.fail())
        return std::nullopt;
    // Lets mktime work out whether daylight saving applies on that date; the zero from the
    // initialiser would claim that it does not, and a summer expiry could come out an hour off.
    local.tm_isdst = -1;
    const std::time_t time = std::mktime(&local);
    if (time == -1)
        return std::nullopt;
    return std::chrono::system_clock::from_time_t(time);
}

void TreeOptimizer::StoreExpiry(int id, WallTime expiry)
{
    const std::time_t time = std::chrono::system_clock::to_time_t(expiry);
    std::tm local{};
    localtime_r(&time, &local);
    std::ostringstream out;
    out << std::put_time(&local, kExpiryFormat);
    Settings().SetString(ExpiryKey(id), out.str());
}

std::string TreeOptimizer::TimeLeft(WallTime expiry, WallTime now)
{
    // An expiry in the past is raised to zero, so the text stops at 00:00:00 instead of going
    // negative. With 3725 seconds left, the divisions below give 1, 2 and 5, shown as 01:02:05.
    const long long left = ExtensionMethods::RemoveMilliSeconds(std::max(expiry - now, WallTime::duration{})).count();
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void TreeOptimizer::OnCreate()
{
    Object& rack = Clone(*temp->Child(0)->Child(0));
    rack.SetActive(false);
    temp = rack;
    trunk = rack.Get<MPShooter>();
    // Has to be stored before InitTrees runs, which would otherwise find an old expiry and lock
    // the default weapons.
    const WallTime forever = Now() + kForeverSpan;
    for (const int id : kForeverGuns) {
        Settings().SetInt(FlagKey(id), 1);
        StoreExpiry(id, forever);
    }
    InitTrees();
    Every(1.0f, 1.0f, &TreeOptimizer::UpdateTimers);
}

void TreeOptimizer::InitTrees()
{
    const WallTime now = Now();
    treeStates.assign(trees.size(), false);
    timeStamps.assign(trees.size(), WallTime{});
    texts.assign(trees.size(), Ref<Label>());
    for (int i = 0; i < std::ssize(trees); ++i) {
        if (Settings().GetInt(FlagKey(i)) != 1)
            continue;
        // An expiry that cannot be read has run out.
        const std::optional<WallTime> expiry = ReadExpiry(i);
        // The weapon's class decides what is equipped in its place: an expired secondary weapon
        // puts weapon 6 into the secondary slot. The cleared flag makes the next InitTrees skip
        // this weapon at once.
        if (!expiry || now >= *expiry) {
            Settings().SetInt(FlagKey(i), 0);
            const Ref<MPWeapon>& gun = trunk->Guns[static_cast<size_t>(i)];
            const Fallback fallback = FallbackOf(gun->loadoutClass);
            MPMenuUI::Equip(fallback.slot, fallback.gun);
            LogInfo("{} {} is locked again", i, gun->Owner().name);
            continue;
        }
        treeStates[static_cast<size_t>(i)] = true;
        timeStamps[static_cast<size_t>(i)] = *expiry;
        Label& text = *PlaceBadge(i).Child(0)->Get<Label>();
        text.text = IsForever(i) ? "Available" : TimeLeft(*expiry, now);
        texts[static_cast<size_t>(i)] = text;
    }
}

Object& TreeOptimizer::PlaceBadge(int id)
{
    Object& badge = Clone(*Laalpatti, trees[static_cast<size_t>(id)]);
    badge.name = "Badge";
    badge.SetActive(true);
    return badge;
}

void TreeOptimizer::UpdateTimers()
{
    const WallTime now = Now();
    for (int i = 0; i < std::ssize(trees); ++i) {
        const auto index = static_cast<size_t>(i);
        // The permanent weapons show a fixed word instead of a countdown, so their text must not
        // be overwritten here.
        if (!treeStates[index] || IsForever(i))
            continue;
        if (now <= timeStamps[index]) {
            texts[index]->text = TimeLeft(timeStamps[index], now);
            continue;
        }
        // Cleared first, so that later ticks skip this weapon and do not touch the text of the
        // destroyed badge. The stored flag stays as it is; the next InitTrees finds the expiry
        // passed and clears it.
        treeStates[index] = false;
        // The text is the badge's first child, so its parent is the whole badge.
        Destroy(texts[index]->Owner().Parent());
        const bool isPrimary = MPMenuUI::EquippedIn(MPMenuUI::kPrimarySlot) == i;
        if (isPrimary || MPMenuUI::EquippedIn(MPMenuUI::kSecondarySlot) == i) {
            const bool primaryClass = trunk->Guns[index]->loadoutClass == LoadoutClass::primary;
            // EquipHat takes no arguments, so the slot and the weapon are handed over in these two
            // fields and must be set before the call.
            mpm->gunClass = primaryClass ? MPMenuUI::kPrimarySlot : MPMenuUI::kSecondarySlot;
            mpm->gunToSelect = FallbackOf(primaryClass ? LoadoutClass::primary : LoadoutClass::secondary).gun;
            mpm->EquipHat();
            mpm->ShowGunDetails(mpm->gunToSelect);
        }
    }
}

void TreeOptimizer::SpawnTimer(int id)
{
    // With no readable expiry the current time stands in, and the badge shows 00:00:00.
    const WallTime expiry = ReadExpiry(id).value_or(Now());
    Label& text = *PlaceBadge(id).Child(0)->Get<Label>();
    text.text = TimeLeft(expiry, Now());
    texts[static_cast<size_t>(id)] = text;
}

} // namespace vex
