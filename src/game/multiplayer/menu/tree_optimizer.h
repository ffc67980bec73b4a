#pragma once

#include "engine/scene/object.h"
#include "services/device/device.h"

namespace vex {

class Label;
class MPMenuUI;
class MPShooter;

/// The loadout screen's list of weapons, and their unlocks, which a rewarded video grants for a number of minutes.
/// Each weapon's flag and expiry are stored under "g" + its gun id and "g" + its gun id + "t".
class TreeOptimizer : public Component {
public:
    /// Always unlocked, and never running out: the default primary and secondary weapons.
    static constexpr std::array<int, 2> kForeverGuns{1, 6};

    std::vector<Ref<Object>> trees; ///< By gun id; the first child of each shows the weapon's picture.
    std::vector<bool> treeStates;   ///< By gun id: unlocked.
    std::vector<WallTime> timeStamps;
    /// The avatar's template, at wake replaced by an inactive copy of its first child's first child, which carries the
    /// weapon rack.
    Ref<Object> temp;
    Ref<Object> Laalpatti; ///< The template of the badge on an unlocked weapon; its first child is the text.
    Ref<MPShooter> trunk;
    Ref<MPMenuUI> mpm;
    std::vector<Ref<Label>> texts; ///< By gun id: the badge's text.

    void OnCreate() override;

    void InitTrees();
    void UpdateTimers();
    void SpawnTimer(int id);

    static std::string FlagKey(int id) { return "g" + std::to_string(id); }
    static std::string ExpiryKey(int id) { return FlagKey(id) + "t"; }
    /// A stored expiry, to the second in local time. Nothing if the text is not one.
    static std::optional<WallTime> ReadExpiry(int id);
    static void StoreExpiry(int id, WallTime expiry);
    /// Hours, minutes and seconds of what remains, two digits each; whole days are dropped.
    static std::string TimeLeft(WallTime expiry, WallTime now);

private:
    static bool IsForever(int id) { return std::ranges::find(kForeverGuns, id) != kForeverGuns.end(); }
    Object& PlaceBadge(int id);
};

} // namespace vex
