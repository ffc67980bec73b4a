#pragma once

#include "engine/ui/image.h"
#include "game/vehicles/vehicle_type.h"

namespace vex {

class Animator;
class Button;
class Camera;
class GearboxTransmission;
class Grabber;
class Label;
class MobileInput;
class MobileInputGet;
class Slider;
class StuntDetect;
class TextField;
class VehicleParent;

/// The single-player HUD: everything the city shows on the screen, and the buttons and keys that act on it.
///
/// It is one class in many files. Each group below names the file that holds its operations.
class UIManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<UIManager> Instance;

    /// Layout units for each world unit.
    static constexpr float kMapScale = 0.428f;
    static constexpr float kMiniMapScale = 1.285f;

    // The whole HUD: ui_manager.cpp.

    Ref<Animator> anim;
    Ref<Widget> group; ///< What HideUI fades. Pause, game over and the like stay outside it.
    Ref<Object> Hud;
    Ref<Object> logo;
    Ref<Object> selfieUi;
    Ref<Object> FPSControls;
    Ref<Object> CarControls;
    Ref<Object> HeliControls;
    Ref<Object> planeControls;
    std::vector<Ref<Object>> HideControls; ///< Of no use with a mouse and keyboard.
    Ref<Camera> cam;
    Ref<Label> dateTxt;
    Ref<Label> newsText;
    Ref<Label> fps;
    float fpsUpdateFrequency = 2.0f; ///< Times a second.
    int frames = 0;
    float currentFPS = 60.0f;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// At 0 the HUD is hidden and takes no input.
    void HideUI(float alpha_);
    /// Shows or hides the on-foot controls.
    void ShowFpsUI(bool show);
    void EnableSelfieUI(bool on);
    void UpdateFPS();
    void GetNews();

    // Messages, bars, counters and crosshairs: ui_manager_display.cpp.

    Ref<Label> taskCompleteTxt;
    Ref<Label> actionText;
    std::vector<std::string> actionMsgs; ///< Remarks on a kill.
    std::array<Ref<Widget>, 2> thumbs;
    Ref<Label> missionText;
    Ref<Label> timerTxt;
    Ref<Label> moneyText;
    Ref<Label> moneyAddedText;
    Ref<Label> bulletCountText;
    Ref<Object> weaponIcons; ///< The rack keeps the held weapon's picture in here.
    Ref<Label> carOfferTxt;
    Ref<Label> zombieTimerTxt;
    std::vector<Ref<Label>> shopPriceTxts;
    Ref<Image> healthBarImg;
    std::array<Ref<Image>, 5> stars;
    std::array<Sprite, 2> starSprites; ///< Unlit, lit.
    Ref<Image> starFill;               ///< The escape bar.
    Ref<Image> bustedFill;             ///< The arrest bar, inside `bustedTimer`.
    Ref<Image> bustedTimer;
    Ref<Image> SlowMoBTN;
    Ref<Image> freezeBtn;
    std::array<Ref<Object>, 2> powBtns; ///< By character.
    Ref<Image> slowMoSlider;            ///< The powers bar.
    Ref<Object> slowMoTxt;
    Ref<Object> ch_dot;
    Ref<Object> ch_zoom;
    Ref<Object> ch_spread;
    Ref<Object> ch_rocket;
    std::array<Ref<Image>, 3> crosshairs; ///< Dot, spread, zoom.
    Ref<Object> crouchBtn;
    Ref<Object> proneBtn;

    /// The centre message. One that holds "Comp" is celebrated as a completed mission, and one with "Fail" mourned.
    void ShowMessage(const std::string& msg);
    /// The centre message and nothing more, whatever it holds: for a refusal such as "Complete the quest first".
    void ShowNotice(const std::string& msg);
    void ShowOtherMessage(const std::string& s);
    void ShowActionMessage(bool headShot);
    void ShowNotification(bool show);
    void ShowMissionStatus(bool show);
    void UpdateMissionDescription(const std::string& title);
    void UpdateMissionCounter(const std::string& s);
    void Flash();
    void UpdateHealthBar(int h, int dmg);
    void UpdateWantedText(int wantedLvl, float escapeTimer);
    /// `t` runs from 0 to 100.
    void UpdatePowerBar(float t);
    void HighlightPowBtn(Ref<Image> btn, bool hl);
    void UpdateBulletCounterText(const std::string& s);
    void UpdateMoneyText(int amount, bool showCLT);
    void ShowEarnedText(int moneyEarned);
    void ResetRewardText();
    void BlinkCrossHair(Color c);
    void ResetCrosshairColor();
    void ColorCH(Color c);
    void UpdateSitProneButtons(bool sit, bool prone);
    /// The button's first child, its price, is hidden while the gun is on trial.
    void ShowWeaponBuyButton(bool show, bool tmpUnlock);
    void ShowGunPrice(int price);

    // Context buttons, and what the on-foot buttons do: ui_manager_actions.cpp.

    Ref<Object> moneyButton;
    Ref<Object> weaponBuyButton;
    Ref<Label> gunPriceText;
    Ref<Object> ammoButton;
    Ref<Object> driveButton;
    Ref<Object> grabBtn;
    Ref<Object> doorBtn;
    Ref<Object> garageBtn; ///< Buys the property.
    Ref<Object> interactBtn;
    Ref<Object> skipAdPopup;
    Ref<Grabber> grabber;

    void ShowMoneyButton(bool show) { moneyButton->SetActive(show); }
    void ShowAmmoBuyButton(bool show) { ammoButton->SetActive(show); }
    void ShowGrabButton(bool show) { grabBtn->SetActive(show); }
    void ShowDoorButton(bool show) { doorBtn->SetActive(show); }
    void ShowGarageButton(bool show) { garageBtn->SetActive(show); }
    void ShowInteractButton(bool show) { interactBtn->SetActive(show); }
    void ShowDriveButton(bool show) { driveButton->SetActive(show); }
    void ShowSkipAdPopup() { skipAdPopup->SetActive(true); }
    void CollectMoney();
    void BuyTryWeapon(bool buy);
    void BuyAmmo();
    void BuyProperty();
    void GrabStuff();
    void Interact();
    void OpenDoor();
    void Aim();
    void ChangeWeapon(bool next);

    // Vehicles: ui_manager_vehicles.cpp, and vehicles/entry for what acts on a ground vehicle.

    /// Of `HeliControls` and `planeControls`: the fire buttons, shown in an armed aircraft.
    static constexpr int kAircraftWeaponsChild = 0;

    VehicleType vType = VehicleType::Car; ///< What the drive button acts on.
    Ref<MobileInput> carMobileInput;
    Ref<Label> speedTxt;
    Ref<Label> gearBoxTxt;
    Ref<Widget> speedNeedle;
    Ref<Object> nosButton;
    Ref<Object> carShootBtn;
    Ref<Object> backViewCamBtn;
    Ref<Object> carJumpBtn;
    Ref<Object> jumpOutCarBtn;
    Ref<Object> driftBtn;
    Ref<Object> carResetBtn;
    Ref<Object> heightSlider; ///< The panel of `hoverSlider`.
    Ref<Slider> nosSlider;
    Ref<Slider> hoverSlider;
    Ref<Slider> camSLider;
    Ref<Slider> planeSpeed;
    Ref<Slider> planeTurn;
    Ref<Slider> planeHealth;
    float height = 0.0f; ///< At which a hover vehicle floats.
    bool planeSteered = false;
    bool shootRockets = false;
    bool shootBulletsH = false;
    Ref<StuntDetect> stunter; ///< Of the driven car, while stunt mode is on.
    Ref<Label> stuntTxt;
    Ref<Label> stuntScoreText;
    Ref<Image> stuntImg;
    Sprite stuntOn;
    Sprite stuntOff;
    Ref<Object> stuntHelp;
    float stuntEndTime = -1.0f;
    float lastScore = 0.0f;
    Ref<Label> riderTimerTxt;
    int riderTimer = 0; ///< Seconds left of a taxi ride.

    void ShowNosButton(bool show) { nosButton->SetActive(show); }
    void ShowCarReset() { carResetBtn->SetActive(true); }
    /// Swaps the on-foot controls for those that this vehicle has, and back.
    void ShowCarControls(const MobileInputGet& car);
    void HideCarControls();
    void UpdateNos(float n);
    void UpdateSpeedometer(const VehicleParent& vp, Ref<GearboxTransmission> gearBox);
    void SetSLiderHeight(int min, int max);
    void EnterExitCar();
    void ChangeCamAngle();
    void MakeCarJump();
    void ResetCar();
    void LookBack(bool back);
    void JumpFromCar();
    void CarShoot();
    void ShootFromPlane(bool shoot);
    void ShootFromHelicopter(bool shoot);
    void SetShootRockets(bool on) { shootRockets = on; }
    void SetShootBulletsH(bool on) { shootBulletsH = on; }
    void SetPlaneTurnerState(bool dragged) { planeSteered = dragged; }
    void OnHoverChanged();
    void TakeHoverKeyInput();
    void ActivateStuntMode();
    void HideStuntHelp();
    /// Shows a stunt score and pays for it.
    void UpdateScore(const std::string& score, float currScore);
    void SetRiderTimerTxt(Object& txt, int time);
    void UpdateRiderTimer();
    void StopRiderTimer();

    // The minimap and the full map: ui_manager_map.cpp.

    Ref<Widget> miniMap;
    Ref<Object> miniMapRotAnchor;
    Ref<Object> Map;
    Ref<Widget> mapImage;
    Ref<Object> mapPlayerPos;
    Ref<Widget> marker;
    Ref<Slider> mapZSlider;
    Ref<Object> policeLocater; ///< Templates of the icons of an officer and of a police car.
    Ref<Object> popoCarLocator;
    std::vector<Ref<Object>> mapPoliceLocations;
    std::vector<Ref<Object>> attentionMarkers;
    bool enableMarkers = false;
    float markerTime = 0.0f;
    int loopC = 0;

    void UpdateMiniMap();
    void OpenMap(bool open);
    void LocatePlayerOnMap();
    void OnMapZoomed();
    /// For a point of the screen on the full map.
    void PlaceMarkerOnWorld(Vec2 markerCanvasPos);
    void PlaceMarkerOnWorld(Vec3 position);
    void RemoveMarker();
    void ActivateAttentionMarkers();

    // Keys, pause, game over, the phone, the tutorial and the prompts: ui_manager_flow.cpp.

    Ref<Label> gameOverTxt;
    std::vector<std::string> gameOverMsgs;
    Ref<Object> Tutorial;
    std::vector<Ref<Object>> tutPages;
    int pgid = 0;
    bool mobileActive = false; ///< The phone is out.
    bool mouseDown = false;
    Ref<TextField> cheatInput;
    std::vector<Ref<Object>> MiniGames;
    Ref<Object> currentMiniGame;
    Ref<Object> PlayMG_Btn;
    Ref<Object> wanted_msg;
    Ref<Object> sleepBtn;

    void GetKeyboardInput();
    void PauseGame();
    void ResumeGame();
    /// Lets game time run again, as slowly as before if slow motion is on.
    void ResumeTime();
    void GameOver(bool show);
    void TryRevive();
    void Restart();
    void GoToMenu();
    void GoToSleep();
    void SaveGame();
    void ShowMobile(bool show);
    void ShowTutorial(bool show);
    void NavTutorial(int next);
    void CheckNearMiniGame();
    void StartMiniGame(bool start);
    void EnableMouseCapture();
    void DigitalButtonSound();
    void OpenTH();
    void OpenXRKT();

    // Dialogue and the character picker: ui_manager_characters.cpp.

    Ref<Label> dlgText;
    std::vector<std::string> dialogues;
    int currDlg = 0;
    Ref<Label> policeStatusTxt; ///< The status line: the character's name.
    std::array<Ref<Object>, 3> charButtons;
    std::array<Ref<Object>, 2> otherChars;
    Ref<Button> VaroraBtn;
    Ref<Object> vitals; ///< The name and bars beside the picker, which make way for it.
    bool showingChars = false;

    void ShowDialogue(bool show);
    void NextDialouge();
    void ShowZorpName();
    /// Shows the power button of that character, and hides the other's.
    void ShowPowerOf(int id);
    void EnableVaroraButton();
    void SwitchZorp(int id);
    void ShowZorpSelection();
    void DisableOtherChars();
    void ChangeZorpUI(int id);

private:
    void UpdateClock();
    void UpdateStuntText();
    void CenterPlaneTurner();
    /// A stunt with a fare aboard delights the rider.
    void CheerFromBackSeat();
    void UpdateAttentionMarkers();
    void SlideCharacterButtons();
    /// After a side quest's dialogue: the quest is paid for if its task is done, and otherwise set going.
    void EndQuestDialogue();
    void PressContextButton();
    void PressDrivingKeys();
    void PressEscape();
    void PressPlayKeys();
    void ShowPoliceOnMap();
    void TogglePhone();

    float framesSince = 0.0f; ///< The real time at which `frames` was last 0.
};

} // namespace vex
