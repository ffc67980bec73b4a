#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"
#include "game/multiplayer/net/room_service.h"

namespace vex {

class Animator;
class CharacterCustomiser;
class Image;
class Label;
class SoundSource;
class TextField;
class TreeOptimizer;

/// The multiplayer menu: map and mode, the avatar's name, costume, voice quote and weapons, the prize chest, and the
/// way into a room. Its camera glides between stations in the set.
class MPMenuUI : public Component, public RoomCallbacks {
public:
    // The animator's switches, one for each panel.
    static constexpr const char* kShowBasic = "ShowBasic";
    static constexpr const char* kShowCC = "ShowCC"; ///< The customiser.
    static constexpr const char* kShowLD = "ShowLD"; ///< The loadout.
    static constexpr const char* kShowChest = "ShowChest";
    static constexpr const char* kShowPM = "ShowPM"; ///< The private match.

    /// Camera stations, as indices of `camtargets`.
    enum Station { kMainStation, kCustomiserStation, kLoadoutStation, kQuoteStation, kRoomStation, kChestStation };

    /// The slots of the loadout screen, in the order of its tabs.
    enum Slot { kPrimarySlot, kSecondarySlot, kGrenadeSlot, kMeleeSlot };

    /// The map that is a mode of its own.
    static constexpr int kSandboxMap = 3;
    /// Where the ring stands over each map's button, by map id; every map after the second shares the last.
    static constexpr std::array<float, 3> kMapRingX{23, 252, 485};
    static constexpr float kMapRingY = 132;
    /// The mode frame stands at y = kModeFrameTop - kModeFrameStep x mode.
    static constexpr float kModeFrameX = 15;
    static constexpr float kModeFrameTop = 250;
    static constexpr float kModeFrameStep = 125;

    Ref<Animator> anim;
    Ref<CharacterCustomiser> playerMaker;
    Ref<TextField> namefield;
    Ref<TextField> privateRoomName;
    bool Create_Private = false;

    Ref<Object> disconnectWIndow;
    Ref<Object> errorWindow;
    Ref<Object> privateMatch;
    Ref<Object> sandboxDetails;
    Ref<Object> joinProg;
    Ref<Label> joinProgText;
    Ref<Object> serverLoadingBar;
    Ref<Label> connectingTxt;
    Ref<Label> pingTxt;

    Ref<Image> primaryGunImg;
    Ref<Image> secondaryGunImg;
    Ref<Image> grenadeImg;
    Ref<Image> meleeImg;
    Ref<Object> mapRing;
    Ref<Object> mode_selection_frame;

    Ref<Object> leZorp; ///< The preview figure, which a drag turns round.
    Ref<Object> myCamera;
    Ref<Object> camRoot; ///< The camera's hand-held sway.
    std::vector<Ref<Object>> camtargets;
    Ref<Object> camTarget;
    Vec3 camMotionPos;
    SoundClip swoosh;
    Ref<Object> rays;     ///< Turning light rays behind the title.
    float camdist = 1.0f; ///< World units of sway.
    float camSpeed = 0.5f;
    float rotatespeed = 10.0f; ///< Degrees of the preview's turn for each pixel dragged, each second.
    LayerMask zorpmask = kAllLayers;

    Ref<Object> gunDetails;
    Ref<Label> gunSelect;               ///< The select or unlock button's words.
    std::array<Ref<Label>, 6> gunTexts; ///< Name, type, damage, fire interval, magazine, reload time.
    Ref<TreeOptimizer> to;
    int gunToSelect = 0;
    int gunClass = kPrimarySlot;
    Ref<Object> gunRing;  ///< On the equipped weapon of the slot on view.
    Ref<Object> viewRing; ///< On the weapon on view.
    int game_mode = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // The way into a room.

    /// Registers for the service's callbacks, and with the connection manager.
    void AttachToService();
    /// The nickname, the ping read-out, and the connection check.
    void StartConnection();
    /// Play.
    void JoinRoomRandom();
    void CreatePrivateRoom();
    /// Quick join.
    void JoinRandomMap();
    /// Join by code.
    void JoinPrivateRoom();
    void SetPrivateRoomFlag(bool isPrivate);
    void ShowPrivateMatchOptions();
    /// The name field's end of editing.
    void SetNetName();
    void TryReconnecting();
    void GoToMainMenu();
    void CheckConnection();
    void AnimateConnectingText();
    /// The progress panel, with these words.
    void ShowProgress(std::string_view text);
    /// The error window, for a join that cannot go on.
    void ShowError();

    // The service's callbacks.

    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnJoinRoomFailed(JoinFailure failure, const std::string& message) override;
    void OnCreateRoomFailed(JoinFailure failure, const std::string& message) override;

    // Map and mode.

    /// The sandbox map takes the sandbox mode with it, and any other map a mode of its own.
    void SelectMap(int mapId);
    void SelectGameMode(int mode);

    // Panels.

    void ShowBasicMenu(bool show);
    void OpenLoadout(bool open);
    void OpenKestle(bool open);
    void OpenChest();
    void CloseKestleChest();
    void SetCamtarget(int i);

    // The loadout.

    void SelectPrimaryWeapon(int id);
    void SelectSecondaryWeapon(int id);
    void SelectGrenadeWeapon(int id);
    void SelectMeleeWeapon(int id);
    /// The select or unlock button.
    void UpdateUI();
    /// The slot tabs.
    void UpdateRIng(int slot);
    /// Equips the weapon on view into the slot on view.
    void EquipHat();
    void ShowGunDetails(int id);
    /// The length of the reload clip, as "<seconds> s".
    static std::string GetAnimationLength(const Animator& animator);

    // Rewards of the videos.

    /// A weapon unlocked for its time.
    void GetNewHat();
    void GiveKestleItem();

    /// Builds the wardrobe, reads the saved costume and puts it on.
    void MakeStore();

    /// The gun id that a slot holds now.
    static int EquippedIn(int slot);
    /// Puts a weapon in a slot of the run's loadout, and stores it.
    static void Equip(int slot, int id);

private:
    /// Whether the menu has its set, panels and loadout. Without them it is only the way into a room, which is all
    /// that some tests of the room service build.
    bool HasLobby() const { return static_cast<bool>(to); }

    void View(int id, int slot);
    void Swoosh();
    void HandCam();
    void RotateZorp();
    void TapChest();
    void EquipSlotsFromStore();
    Ref<Image> SlotImage(int slot) const;

    Ref<SoundSource> aud;
    float yRot = 0.0f;
    float lastXPos = 0.0f;
    bool zorpTouched = false;
    int dots = 0;
    bool isPrivateMatchShown = false;
};

} // namespace vex
