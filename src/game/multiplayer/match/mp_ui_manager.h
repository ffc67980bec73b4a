#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "game/multiplayer/match/player_score.h"

#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace vex {

class Animator;
class GearboxTransmission;
class Label;
class SandboxUI;
class Slider;
class StuntDetect;
class TextField;
class VehicleParent;

/// One kill that this client's feed showed, kept for the full feed of the result.
struct KillFeedInfo {
    std::string killer;
    int weaponId = 0;
    std::string target;
    bool IsHeadshot = false;
    bool IsKillerTM = false; ///< The killer is in the local player's team.
    int localTeamScore = 0;
    int enemyTeamScore = 0;
    int killerActor = 0; ///< Who they are, whatever their nicknames; 0 when unknown.
    int targetActor = 0;
};

/// On each row of the kill feed: its own animation hides it when it has been read.
class HideFeedBlock : public Component {
public:
    void HideMe();
};

/// The numbers that float up where this player's shots landed.
class UI_DamageIndicator : public Component {
public:
    std::vector<Ref<Animator>> damageText; ///< Each has a text at child 0 of child 0.
    int i = 0;

    void ShowDealtDamageInUI(int amount, Vec3 hitPos);
};

/// An arrow at the middle of the screen that points to whoever just hit the local player.
class UI_EnemyDirection : public Component {
public:
    static constexpr float kShowTime = 3.0f;

    Vec3 target;

    void OnEnable() override;
    void OnFrame() override { CalculateAngle(); }
    void CalculateAngle();
    void Disable();
};

/// Lets a control of the HUD be dragged while the layout editor is open.
class MoveRect : public Control {
public:
    static constexpr Color kTouchedColor{0, 0, 1, 1};

    bool IsTouched = false;
    Ref<Widget> parent;
    Ref<Widget> mytransform;
    Color def_clr;
    Vec2 touchOffset;

    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { IsTouched = false; }
    void OnFrame() override;
};

/// The four edges of a widget's box, as offsets from its anchors.
namespace RectTransformExtensions {
void SetLeft(Widget& rect, float value);
void SetRight(Widget& rect, float value);
void SetTop(Widget& rect, float value);
void SetBottom(Widget& rect, float value);
} // namespace RectTransformExtensions

/// The head-up display of a match: the clock, scoreboard, kill feed, badges and result; the respawn menu, health,
/// crosshairs and weapon bar; the minimap, chat and the editor of the controls' layout; the keyboard, the on-screen
/// buttons and the messages.
class MPUIManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<MPUIManager> Instance;

    static constexpr int kKillFeedRows = 6;
    static constexpr int kArenaMaps = 3;
    static constexpr float kMiniMapScale = 1.285f; ///< Units of the minimap a world unit.
    static constexpr int kWeaponSlots = 4;         ///< Melee, primary, secondary, grenade.
    static constexpr std::size_t kMaxChatLength = 80;
    static constexpr Color blueDefault{0.3f, 0.3f, 1, 1};
    static constexpr Color redDefault{1, 0.3f, 0.3f, 1};

    // Texts.
    Ref<Label> taskCompleteTxt; ///< The big message.
    Ref<Label> notifText;
    Ref<Label> actionText;
    Ref<Label> respawnText;
    Ref<Label> eliminatedTxt;
    Ref<Label> gameOverTxt;
    std::vector<std::string> gameOverMsgs;
    Ref<Label> killerText;
    Ref<Label> matchStatusTxt;
    Ref<Label> timerTxt;
    Ref<Label> rankTxt;
    Ref<Label> scoreTxt;
    Ref<Label> pingtxt;
    Ref<Label> fps;
    Ref<Label> localTeamScoreTxt;
    Ref<Label> enemyTeamScoreTxt;
    Ref<Label> touchSText;
    Ref<Label> GyroSText;

    // Buttons and panels.
    Ref<Object> driveButton;
    Ref<Object> grabBtn; ///< Offered while the avatar's probe sees a loose thing, or holds one.
    Ref<Object> switchBtn;
    Ref<Object> FPSControls;   ///< On foot.
    Ref<Object> CarControls;   ///< At the wheel.
    Ref<Object> nosButton;     ///< Shown for a car that can boost,
    Ref<Object> driftBtn;      ///< one with more than three wheels,
    Ref<Object> carJumpBtn;    ///< and one that can hop.
    Ref<Object> carShootBtn;   ///< For a car that carries a rocket.
    Ref<Object> carResetBtn;   ///< Puts the driven car back on its wheels.
    Ref<Slider> nosSlider;     ///< The nitro tank.
    Ref<Widget> speedNeedle;   ///< The speedometer's,
    Ref<Label> speedTxt;       ///< and the figure under it.
    Ref<Slider> hoverSlider;   ///< A hover car's height,
    Ref<Object> heightSlider;  ///< on this panel.
    Ref<Image> stuntImg;       ///< Whether tilt steering and stunts are on.
    Ref<StuntDetect> stunter;  ///< The driven car's, while stunt mode is on.
    Ref<Label> stuntTxt;       ///< What it is doing,
    Ref<Label> stuntScoreText; ///< and the score of the last stunt.
    float stuntEndTime = -1.0f;
    Sprite stuntOn;
    Sprite stuntOff;
    Ref<Object> HeliControls; ///< At a helicopter's controls.
    Ref<Object> planeControls;
    Ref<Object> Hud;
    Ref<Object> respawnMenu; ///< Its child 0 is the respawn button, whose child 1 is its count.
    Ref<Object> stats;
    Ref<Object> privateMatchSettings;
    Ref<Object> tapToShow;
    Ref<Object> msgBlock;
    Ref<Object> crimeArea;    ///< The template of a crime circle.
    Ref<SandboxUI> sandBoxUI; ///< Shown in sandbox matches only.
    Ref<Object> unreadMsg;
    Ref<Object> chatPanel;
    Ref<Object> layoutEditor;
    Ref<Object> sizePanel; ///< Its child 0 is the size text.
    Ref<Object> powUI;
    Ref<Object> powerUpIcon; ///< Shown while the power-up's buff lasts.
    Ref<Object> slowMoTxt;
    Ref<Object> noobTownMap;
    Ref<Object> JackStreetMap;
    Ref<Object> ppGroundMap;
    Ref<Object> SandboxMap;   ///< The city under the minimap, in a sandbox room.
    Ref<Object> enemyLocater; ///< The template of another player's marker on the minimap; its child 0 marks a death.
    Ref<Object> Map;          ///< The full map of the arena.
    Ref<Object> selfieUi;     ///< The selfie camera's controls.
    Ref<Object> logo;         ///< Shown only while a photo is taken.
    Ref<Slider> camSLider;    ///< The selfie camera's zoom.
    Ref<Widget> mapImage;     ///< The full map; its children 0 to 2 are the arenas' pictures, by map id.
    Ref<Widget> mapPlayerPos; ///< The local player's arrow on it.
    Ref<Slider> mapZSlider;
    std::vector<Ref<Object>> mapPins; ///< The other players' markers as the full map shows them.
    std::vector<Ref<Object>> HideControls;

    // Crosshair and bars.
    Ref<Object> ch_dot;
    Ref<Object> ch_zoom;
    Ref<Object> ch_spread;
    Ref<Image> ch_rocket;
    std::array<Ref<Image>, 4> crosshairBars; ///< Up, down, right, left.
    std::vector<Ref<Image>> crosshairs;      ///< Dot, spread and zoom, at start.
    Ref<Image> redDOtCross;
    Ref<Image> healthBarImg;
    Ref<Image> slowMoSlider;
    Ref<Image> killerGun;

    Ref<Slider> touchS;
    Ref<Slider> gyroS;
    Ref<Slider> buttonScaler;

    // Containers and templates.
    Ref<Object> scoreBoardContainer;
    Ref<Object> scoreboard; ///< The panel around the rows, at wake.
    Ref<Object> playerScoreBlock;
    Ref<Object> killFeedContainer;
    Ref<Object> killFeedBlock;
    Ref<Object> matchResultContainer;
    Ref<Object> resultScoreBlock;
    Ref<Object> fullKillFeedRoot;
    Ref<Object> chatContainer;
    Ref<Object> InventoryBar;
    Ref<Object> KillBadges;
    Ref<TextField> chatInput;

    Ref<Image> pGun, sGun, gGun, mGun;
    Ref<Label> pGunAmmo, sGunAmmo, gGunAmmo;
    Ref<Widget> miniMap;
    Ref<Widget> miniMapRotAnchor;

    Ref<UI_DamageIndicator> damageUI;
    std::vector<Ref<UI_EnemyDirection>> enemyDirMarkers;
    Ref<Animator> anim;
    Ref<Animator> chatBoxAnim;

    std::vector<Ref<Widget>> movableControls; ///< Entry 3 the crouch button, entry 4 the prone button.
    std::vector<Vec2> controlsDefaultPositions;
    std::vector<Vec2> myControlsPositions;
    Ref<MoveRect> buttonToScale;

    Color myNameColor = Color::Hex(0xFFD23F);
    Color myTeamColor = Color::Hex(0x3D9BF5, 0.8f);
    Color enemyTeamColor = Color::Hex(0xF2504B, 0.8f);
    Color blue = blueDefault;
    Color red = redDefault;

    std::vector<Sprite> gunLogos;
    std::vector<std::string> actionMsgs;
    SoundClip badgeSound;

    std::vector<Ref<Object>> scoreBlocks;
    std::vector<Ref<Object>> killFeedBlocks;
    std::vector<KillFeedInfo> killFeedInfos;
    std::deque<int> badgesToShow;
    std::map<int, bool> playerColors;

    int respawnTimer = 3;
    int scoresToShow = 8;
    int currWeapon = 1;
    int selectedWeapon = 1;
    float sitScale = 1.0f;
    float proneScale = 1.0f;
    float mapOffset = 0.0f;
    int currbadgeId = 0;
    int currentStreak = 0;
    int kfActiveBlocks = 0;
    int frames = 0;
    bool showFullScores = false;
    bool settingIsOpen = false;
    bool mobileActive = false; ///< The sandbox phone is out.
    bool mouseDown = false;    ///< The right mouse button, as last seen: each press toggles the aim once.
    int vType = 0;
    std::string myname;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Messages and the hub (mp_ui_manager.cpp).
    void ShowMessage(const std::string& msg);
    void ShowNotification(const std::string& msg);
    /// Words in quotes are a notification, never the timer's flag.
    void ShowNotification(const char* msg) { ShowNotification(std::string(msg)); }
    /// The notification's timer: shown, or run to its end.
    void ShowNotification(bool show);
    void ShowMissionStatus(bool show);
    void ShowOtherMessage(const std::string& s);
    void ShowActionMessage(bool headShot);
    void Flash();
    /// The game-over panel, with a random line of `gameOverMsgs`.
    void GameOver(bool show);
    void HideUI(float alpha);
    void ShowFpsUI(bool show);
    void ShowDriveButton(bool show);
    void DigitalButtonSound();
    /// The sandbox phone, out or away; others see it in this player's hand while it is out. Put away, it gives the
    /// pointer back to the game.
    void ShowMobile(bool show);
    /// The phone's key and button: the pointer is free while the phone is out.
    void TogglePhone();
    // The driven car's own controls.
    void ShowCarReset();
    void ResetCar();
    void CarShoot();
    void OnHoverChanged();
    void UpdateNos(float n);
    /// A finished stunt: its score is shown, and one worth money rings the till. A match has no bank to pay it into.
    void UpdateScore(const std::string& score, float currScore);
    /// The caption of the stunt under way.
    void UpdateStuntText();
    /// The driven car's speed on the speedometer. The match's dial shows no gear.
    void UpdateSpeedometer(const VehicleParent& vp, Ref<GearboxTransmission> transmission);
    /// The stunt button: tilt steering and stunts on or off, and its picture with them.
    void ActivateStuntMode();
    void DisableSwitchButton();
    void PauseGame();
    void ResumeGame();
    void ChangeWeapon(int next);
    void EnterExitCar();
    /// The pause menu's way out: the multiplayer menu loads, then the room is left.
    void GoToMenu();
    void GoToMainMenu();
    /// The result's way out, the same as the pause menu's.
    void LeaveRoom() { GoToMenu(); }
    void UpdateFPS();
    void GetKeyboardInput();

    // Clock, scoreboard, kill feed and result (hud/match_scores.cpp).
    void DisplayRoundTime(double timeLeft);
    static std::string ClockText(double timeLeft);
    void AddScoreBlock(const std::string& playerName, int playerScore, int actorNum);
    void UpdateScoreBoard(const std::string& playerName, int playerScore, int index, int actorNum, int killStreak);
    void SetBlockColor(int blockNum, bool myTeam);
    void RemoveOtherPlayerScoreBlock(const std::string& blockName);
    void UpdatePlayerWantedLevel(int actorNum, int lvl);
    void ShowAllScoreBoard();
    void ResetSB();
    void UpdateTDMScore();
    /// The players' numbers, where known, tell the local player and a suicide apart from a namesake.
    void ShowKillFeed(const std::string& killer, const std::string& target, int gunId, bool IsKillerTM, bool headshot,
                      int killerActor = 0, int targetActor = 0);
    void HideKillFeedBlock();
    void ShowKillUI(const std::string& enemyName);
    void ShowKillBadge();
    void ShowMatchResult(const std::vector<PlayerScore>& playerScores);
    void ShowFinalScoreBoard();
    void CreateFullKillFeed();

    // Respawn, health, crosshairs and weapon bar (hud/combat_hud.cpp).
    void ShowRespawnMenu();
    void RespawnCountdown();
    void RespawnNow();
    void ShowDeadUI(const std::string& killer, int weaponId);
    void UpdateHealthBar(float h, int dmg);
    void UpdateSpreadCrosshair(float spread);
    void BlinkCrossHair(Color c);
    void ResetCrosshairColor();
    void ColorCH(Color c);
    void InitMyInventory(int pGunId, int mag1, int ammo1, int sGunId, int mag2, int ammo2, int gGunId, int nadeAmmo,
                         int mGunId);
    void UpdateBulletCounterText(int weaponId, const std::string& s);
    void SelectWeapon(int weaponId);
    void HighlightPowBtn(Image& btn, bool hl);
    void UpdatePowerBar(float t);
    void ShowPowerUpIcon(bool show);
    void UpdateSitProneButtons(bool sit, bool prone);
    // The posture, aim and reload buttons and keys, ignored while the layout editor is open.
    void Crouch();
    void GoProne();
    void Aim();
    void ReloadGun();
    void Dance();
    // The grab offer (hud/grab_offer.cpp): grabs what the avatar looks at, or drops what it holds.
    void GrabStuff();
    void ShowGrabButton(bool show);
    // The selfie camera (hud/selfie_ui.cpp): its controls take the place of the rest of the HUD.
    void EnableSelfieUI(bool on);
    Ref<UI_EnemyDirection> GetEnemyDirectionMarker() const;

    // Minimap, chat and the controls' layout (hud/chat_and_layout.cpp).
    void UpdateMiniMap();
    Vec2 WorldPositionToMapPosition(Vec3 position) const;
    /// A circle on the minimap that marks a wanted player only roughly.
    Ref<Object> MakeCrimeArea();
    void UpdateCrimeArea(Object& crimeArea, Vec3 pos);
    void SendChatMessage();
    void AddChatMessage(const std::string& sender, const std::string& msg, bool mine);
    void WobbleChat();
    void ShowChat();
    void EnableControlCustomisation(bool enable);
    void SaveControlsLayout();
    void LoadMyLayout();
    void LoadDefaultLayout();
    void ResetControls() { LoadMyLayout(); }
    void ScaleButton();
    void SetPos();
    void UpdateSensitivityValues();
    void ApplySensitivity();

    // The full map, the team switch and the quote (hud/full_map.cpp).
    static constexpr float kOpeningZoom = 4.0f;
    static constexpr float kLeastZoom = 2.0f;
    static constexpr float kMostZoom = 8.0f;
    void OpenMap(bool open);
    void LocatePlayerOnMap();
    void OnMapZoomed();
    /// Shows or hides the arena's picture on the minimap, leaving the markers there.
    void SpawnIslandonMiniMap(bool show);
    void Switchteam();
    void SpeakMyQuote();

private:
    void UpdateGrabOffer();
    Ref<Object> RowOf(int actorNum) const;
    void ColourRow(Object& row, int actorNum) const;
    void PaintFeedRow(Object& row, const KillFeedInfo& kill, bool fullFeed) const;
    void PressFirstOffer();
    bool IsLocal(const std::string& name, int actorNum) const;
    void ShowLoadoutLogos(int pGunId, int sGunId, int gGunId, int mGunId);
    /// The picture of the chosen arena on the minimap, and what its size of room asks of the HUD.
    void StartMap();
    void UpdateFullMap();
    /// The full map shows the chosen arena's picture, as the minimap does.
    void ShowArenaOnFullMap(int map);
};

} // namespace vex
