/*
 * Drives the lobby: map and mode, panels, the loadout, the camera and the preview figure. In the
 * loadout, gunToSelect and gunClass are a shared cursor: viewing a weapon sets them, and UpdateUI,
 * EquipHat and the video reward act on them. Equip writes a choice both to ProgressManager, where
 * the run reads it, and to the settings, from which OnStart restores it. Clicks and buttons only
 * set targets for the camera, which OnLateFrame approaches a little on each frame. OnCreate,
 * OnStart and the frame methods stop early when there is no lobby.
 */
#include "game/multiplayer/menu/mp_menu_ui.h"

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/core/ads/ad_manager.h"
#include "game/core/state/loader.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/costume/character_customiser.h"
#include "game/multiplayer/menu/dev_tools.h"
#include "game/multiplayer/menu/tree_optimizer.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/weapons/mp_weapon.h"

namespace vex {
namespace {

constexpr float kCameraPull = 5.0f;   ///< The share of the way to its station that the camera covers in a second.
constexpr float kPreviewPull = 12.0f; ///< The same for the preview figure's turn.
constexpr float kRaysSpeed = 10.0f;   ///< Degrees a second.
constexpr float kChestReach = 100.0f;
constexpr float kPreviewReach = 200.0f;
constexpr float kTabScale = 1.2f;
constexpr const char* kChestName = "Chest";

/// What each slot of the loadout keeps, where, and its default.
struct SlotStore {
    // A pointer to member, so that one table can read and write four different fields of
    // ProgressManager.
    int ProgressManager::*weapon;
    std::string_view key;
    int fallback;
    LoadoutClass loadoutClass;
};

// The rows must stay in the order of MPMenuUI::Slot, because StoreOf uses the slot as an index.
constexpr std::array<SlotStore, 4> kSlotStores{{
    {&ProgressManager::primaryWeapon, MyPlayerPrefs::primaryGun, 1, LoadoutClass::primary},
    {&ProgressManager::secondaryWeapon, MyPlayerPrefs::secondaryGun, 6, LoadoutClass::secondary},
    {&ProgressManager::grenadeWeapon, MyPlayerPrefs::grenadesMP, 2, LoadoutClass::grenade},
    {&ProgressManager::meleeWeapon, MyPlayerPrefs::meleeGun, 0, LoadoutClass::melee},
}};

const SlotStore& StoreOf(int slot)
{
    // Any slot past the grenade is the melee slot.
    return kSlotStores[static_cast<size_t>(std::clamp(slot, 0, 3))];
}

// Indexed by the numeric value of a weapon's type, so the order must match that enumeration, and a
// new type needs a name here.
constexpr std::array<std::string_view, 6> kTypeNames{"Rifle", "ShotGun", "Hand", "Pistol", "Grenade", "launcher"};

} // namespace

void MPMenuUI::OnCreate()
{
    LogInfo("{}", NetManager::Instance->GetNetAppVersion());
    anim = Get<Animator>();
    aud = Get<SoundSource>();
    // Comes before the lobby check, so that a menu without a set still hears from the room
    // service.
    AttachToService();
    if (!HasLobby())
        return;
    camTarget = camtargets[kMainStation];
    ProgressManager& progress = *ProgressManager::Instance;
    ++progress.multiplayerMenuLoaded;
    // ShowRewardedVideo only starts a video. What the player gets is decided by these receivers:
    // GetNewHat for a weapon, GiveKestleItem for the chest.
    AdManager::Instance->SetReceiver(Gift::MPGun, *this, [self = Ref(*this)] { self->GetNewHat(); });
    AdManager::Instance->SetReceiver(Gift::Kestle, *this, [self = Ref(*this)] { self->GiveKestleItem(); });
    // The flag is cleared before the ad is shown, so one raising of it gives one ad. While a
    // DevTools instance exists, the ad is held back and the flag stays set.
    if (progress.show_menu_ad && !DevTools::Instance) {
        progress.show_menu_ad = false;
        AdManager::Instance->ShowInterstitial(AdManager::MpMenu);
    }
}

void MPMenuUI::OnStart()
{
    StartConnection();
    if (!HasLobby())
        return;
    RestoreNormalSpeed();
    SetGravity(kDefaultGravity);
    Loader::Instance->IsLoading = false;
    Every(1.0f, 1.0f, &MPMenuUI::HandCam);
    // Dragging adds to yRot, so it must start from the figure's present angle, or the first drag
    // would swing the figure towards an unrelated one.
    yRot = leZorp->EulerAngles().y;
    SelectMap(NetManager::Instance->selectedMapId);
    EquipSlotsFromStore();
    gunDetails->SetActive(false);
    MakeStore();
    SelectGameMode(NetManager::Instance->selected_game_mode);
    AdManager::Instance->HideBannerTop();
}

void MPMenuUI::SelectMap(int mapId)
{
    NetManager& net = *NetManager::Instance;
    net.selectedMapId = mapId;
    const bool isSandbox = mapId == kSandboxMap;
    sandboxDetails->SetActive(isSandbox);
    mapRing->Parent()->SetActive(!isSandbox);
    if (!isSandbox) {
        const size_t column = static_cast<size_t>(std::clamp(mapId, 0, static_cast<int>(kMapRingX.size()) - 1));
        mapRing->SetLocalPosition({kMapRingX[column], kMapRingY, 0});
    }
    // The sandbox is a mode of its own, played on its own map only.
    if (isSandbox != (game_mode == kSandboxMode))
        SelectGameMode(isSandbox ? kSandboxMode : kFreeForAll);
}

void MPMenuUI::SelectGameMode(int mode)
{
    NetManager& net = *NetManager::Instance;
    game_mode = net.selected_game_mode = mode;
    // Mode 0 puts the frame at y = 250, mode 1 at 125 and mode 2 at 0.
    mode_selection_frame->SetLocalPosition({kModeFrameX, kModeFrameTop - kModeFrameStep * static_cast<float>(mode), 0});
    // Leaving the sandbox mode while its map is selected falls back to map 0.
    if ((mode == kSandboxMode) != (net.selectedMapId == kSandboxMap))
        SelectMap(mode == kSandboxMode ? kSandboxMap : 0);
}

// Equips all four slots through the same path as a click, so icons, run state and settings agree
// from the start. A default that replaces an unusable id is therefore also written back to the
// settings. Afterwards the cursor and the ring are left on the melee weapon, the last slot
// handled.
void MPMenuUI::EquipSlotsFromStore()
{
    const std::vector<Ref<MPWeapon>>& guns = to->trunk->Guns;
    for (int slot = kPrimarySlot; slot <= kMeleeSlot; ++slot) {
        const SlotStore& store = StoreOf(slot);
        int id = Settings().GetInt(store.key, store.fallback);
        // A stored weapon that this game lacks, or that cannot go in the slot, gives way to the default.
        if (id < 0 || id >= std::ssize(guns) || guns[static_cast<size_t>(id)]->loadoutClass != store.loadoutClass)
            id = store.fallback;
        // EquipHat takes no arguments and reads these two fields, so both must be set before the
        // call.
        gunClass = slot;
        gunToSelect = id;
        EquipHat();
    }
}

int MPMenuUI::EquippedIn(int slot)
{
    return (*ProgressManager::Instance).*StoreOf(slot).weapon;
}

void MPMenuUI::Equip(int slot, int id)
{
    const SlotStore& store = StoreOf(slot);
    (*ProgressManager::Instance).*store.weapon = id;
    Settings().SetInt(store.key, id);
}

Ref<Image> MPMenuUI::SlotImage(int slot) const
{
    const std::array<Ref<Image>, 4> images{primaryGunImg, secondaryGunImg, grenadeImg, meleeImg};
    // Clamped in the same way as StoreOf, so that a slot's icon and its stored weapon always
    // belong together.
    return images[static_cast<size_t>(std::clamp(slot, 0, 3))];
}

void MPMenuUI::Swoosh()
{
    aud->PlayOneShot(swoosh);
}

void MPMenuUI::ShowBasicMenu(bool show)
{
    anim->SetBool(kShowBasic, show);
}

void MPMenuUI::SetCamtarget(int i)
{
    // Only the target changes here; the camera gets there over the next frames. An index outside
    // camtargets throws.
    camTarget = camtargets.at(static_cast<size_t>(i));
}

void MPMenuUI::OpenLoadout(bool open)
{
    anim->SetBool(kShowLD, open);
    anim->SetBool(kShowBasic, !open);
    Swoosh();
}

void MPMenuUI::OpenKestle(bool open)
{
    anim->SetBool(kShowCC, open);
    anim->SetBool(kShowBasic, !open);
    Swoosh();
    SetCamtarget(open ? kCustomiserStation : kMainStation);
    if (!open)
        playerMaker->MakeAnimations();
}

void MPMenuUI::OpenChest()
{
    // The item itself arrives later, through the receiver that OnCreate registered.
    AdManager::Instance->ShowRewardedVideo(Gift::Kestle);
}

void MPMenuUI::CloseKestleChest()
{
    SetCamtarget(kMainStation);
    anim->SetBool(kShowChest, false);
    anim->SetBool(kShowBasic, true);
}

void MPMenuUI::GiveKestleItem()
{
    LogInfo("giving item");
    playerMaker->UnlockKestleItem();
}

void MPMenuUI::MakeStore()
{
    playerMaker->MakeKestleStore();
    playerMaker->GetAnimations();
    playerMaker->LoadCostume();
}

// The loadout.

void MPMenuUI::View(int id, int slot)
{
    // The id is a gun id, and it indexes trees, treeStates, timeStamps and the trunk's Guns alike.
    // These lists must keep the same order and length.
    gunToSelect = id;
    gunClass = slot;
    ShowGunDetails(id);
    viewRing->SetParent(to->trees.at(static_cast<size_t>(id)), Keep::LocalPose);
    viewRing->SetLocalPosition({});
}

void MPMenuUI::SelectPrimaryWeapon(int id)
{
    View(id, kPrimarySlot);
}

void MPMenuUI::SelectSecondaryWeapon(int id)
{
    View(id, kSecondarySlot);
}

void MPMenuUI::SelectGrenadeWeapon(int id)
{
    View(id, kGrenadeSlot);
}

void MPMenuUI::SelectMeleeWeapon(int id)
{
    View(id, kMeleeSlot);
    LogInfo("{}", to->trees.at(static_cast<size_t>(id))->name);
}

void MPMenuUI::ShowGunDetails(int id)
{
    gunDetails->SetActive(true);
    const MPWeapon& gun = *to->trunk->Guns.at(static_cast<size_t>(id));
    gunTexts[0]->text = gun.Owner().name;
    gunTexts[1]->text = kTypeNames[static_cast<size_t>(gun.type)];
    // Damage of a whole shot: a gun with 10 damage and 8 rays for each bullet shows 80.
    gunTexts[2]->text = std::to_string(gun.gunDamage * gun.raysPerBullet);
    gunTexts[3]->text = fmt::format("{}", gun.timeGap);
    gunTexts[4]->text = std::to_string(gun.magSize);
    gunTexts[5]->text = gun.anim ? GetAnimationLength(*gun.anim) : "clip not found";
    if (id == EquippedIn(kPrimarySlot))
        gunSelect->text = "Selected primary";
    else if (id == EquippedIn(kSecondarySlot))
        gunSelect->text = "Selected secondary";
    else
        gunSelect->text = to->treeStates.at(static_cast<size_t>(id)) ? "Select" : "Unlock";
}

std::string MPMenuUI::GetAnimationLength(const Animator& animator)
{
    // Stays as it is when there is no state machine or no clip with "Reload" in its name. The loop
    // does not stop at a match, so the last matching clip gives the length.
    std::string length = "clip not found";
    if (animator.Machine()) {
        for (const Clip* clip : animator.Machine()->Clips()) {
            if (clip->name.find("Reload") != std::string::npos)
                length = fmt::format("{} s", clip->length);
        }
    }
    return length;
}

void MPMenuUI::UpdateUI()
{
    // A weapon already held as primary or secondary needs neither equipping nor a video.
    if (gunToSelect == EquippedIn(kPrimarySlot) || gunToSelect == EquippedIn(kSecondarySlot))
        return;
    // An unlocked weapon is equipped at once. A locked one goes by way of the video, and GetNewHat
    // then reads gunToSelect afresh when the reward comes.
    if (to->treeStates.at(static_cast<size_t>(gunToSelect)))
        EquipHat();
    else
        AdManager::Instance->ShowRewardedVideo(Gift::MPGun);
}

void MPMenuUI::EquipHat()
{
    Equip(gunClass, gunToSelect);
    if (StoreOf(gunClass).loadoutClass == LoadoutClass::melee)
        LogInfo("melee weapon {}", gunToSelect);
    Object& entry = *to->trees.at(static_cast<size_t>(gunToSelect));
    // Every entry in trees needs a first child with an Image, because the slot's icon is copied
    // from it without a check.
    SlotImage(gunClass)->sprite = entry.Child(0)->Get<Image>()->sprite;
    gunRing->SetParent(entry, Keep::LocalPose);
    gunRing->SetLocalPosition({});
    gunSelect->text = "Selected";
}

void MPMenuUI::UpdateRIng(int slot)
{
    Object& entry = *to->trees.at(static_cast<size_t>(EquippedIn(slot)));
    gunRing->SetParent(entry, Keep::LocalPose);
    gunRing->SetLocalPosition({});
    // Every tab is set, not just the chosen one, so the tab enlarged before shrinks back to 1. The
    // clamp makes a slot such as 7 enlarge the melee tab, in line with EquippedIn.
    for (int other = kPrimarySlot; other <= kMeleeSlot; ++other)
        SlotImage(other)->Owner().Parent()->SetLocalScale(
            other == std::clamp(slot, 0, 3) ? Vec3{kTabScale, kTabScale, 1} : Vec3(1));
}

void MPMenuUI::GetNewHat()
{
    const size_t id = static_cast<size_t>(gunToSelect);
    Settings().SetInt(TreeOptimizer::FlagKey(gunToSelect), 1);
    // unlockTime counts minutes: 30 becomes 1800 seconds, which the cast below turns into the
    // clock's own ticks.
    const auto minutes = std::chrono::duration<float, std::ratio<60>>(to->trunk->Guns.at(id)->unlockTime);
    const WallTime expiry = Now() + std::chrono::duration_cast<WallTime::duration>(minutes);
    TreeOptimizer::StoreExpiry(gunToSelect, expiry);
    to->treeStates.at(id) = true;
    // Reads back what was just stored, so that memory holds the same value that later reads of the
    // store give. The computed time serves only if the read yields nothing.
    to->timeStamps.at(id) = TreeOptimizer::ReadExpiry(gunToSelect).value_or(expiry);
    EquipHat();
    to->SpawnTimer(gunToSelect);
}

// The camera and the preview.

void MPMenuUI::HandCam()
{
    // The draw excludes its upper bound, so every axis comes out as -1: the camera leans one way and stays there.
    const Vec3 direction{static_cast<float>(Random().Int(-1, 0)), static_cast<float>(Random().Int(-1, 0)),
                         static_cast<float>(Random().Int(-1, 0))};
    // Normalizing makes camdist the length of the offset, whatever the direction. OnLateFrame
    // eases camRoot towards it.
    camMotionPos = Normalized(direction) * camdist;
}

void MPMenuUI::OnFrame()
{
    if (!HasLobby())
        return;
    if (rays->IsActive())
        rays->Rotate({0, 0, kRaysSpeed * FrameTime()});
    TapChest();
}

void MPMenuUI::TapChest()
{
    if (!KeyPressed(Key::MouseLeft) || !Owner().Child(0)->IsActive() || !Camera::Main())
        return;
    const Ray ray = Camera::Main()->ScreenToRay(MousePosition());
    const std::optional<RayHit> hit = CastRay(ray.origin, ray.direction, kChestReach);
    // The ray returns a single hit, so the click counts only if that hit is the chest itself,
    // recognised by its object's name.
    if (!hit || hit->collider->Owner().name != kChestName)
        return;
    SetCamtarget(kChestStation);
    anim->SetBool(kShowChest, true);
    // The chest can be tapped from the basic panel or from the customiser, so whichever is open is
    // closed. CloseKestleChest leads back to the basic panel in both cases.
    if (anim->GetBool(kShowBasic))
        anim->SetBool(kShowBasic, false);
    else if (anim->GetBool(kShowCC))
        anim->SetBool(kShowCC, false);
}

void MPMenuUI::OnLateFrame()
{
    if (!HasLobby())
        return;
    // A share of the remaining way, so the camera slows as it arrives. A frame of 0.02 s covers a
    // tenth of it; from 0.2 s upwards the clamp gives 1, and the camera lands on its station
    // instead of passing it.
    const float pull = Clamp01(FrameTime() * kCameraPull);
    myCamera->SetPose(Lerp(myCamera->Position(), camTarget->Position(), pull),
                      Slerp(myCamera->Rotation(), camTarget->Rotation(), pull));
    camRoot->SetLocalPosition(Lerp(camRoot->LocalPosition(), camMotionPos, Clamp01(FrameTime() * camSpeed)));
    RotateZorp();
}

void MPMenuUI::RotateZorp()
{
    const float x = MousePosition().x;
    // A drag must begin on the figure, but may then leave it: zorpTouched stays set until the
    // button is released.
    if (KeyPressed(Key::MouseLeft) && Camera::Main()) {
        const Ray ray = Camera::Main()->ScreenToRay(MousePosition());
        const std::optional<RayHit> hit = CastRay(ray.origin, ray.direction, kPreviewReach, zorpmask);
        if (hit && hit->collider->Owner().IsWithin(*leZorp)) {
            zorpTouched = true;
            // Starting from the present position makes the first step zero, so the figure does not
            // jump by the distance from an earlier drag.
            lastXPos = x;
        }
    }
    if (KeyReleased(Key::MouseLeft))
        zorpTouched = false;
    if (!zorpTouched)
        return;
    // Moving the pointer right lowers the angle. At a speed of 10, a drag of 50 pixels to the left
    // within a frame of 0.02 s adds 10 degrees.
    yRot += FrameTime() * rotatespeed * (lastXPos - x);
    // The figure only eases towards yRot, and only during a drag, so on release it stops where it
    // is, even if short of that angle.
    leZorp->SetRotation(Slerp(leZorp->Rotation(), Euler(0, yRot, 0), Clamp01(FrameTime() * kPreviewPull)));
    lastXPos = x;
}

} // namespace vex
