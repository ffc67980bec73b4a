#pragma once

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace vex {

class Animator;
class Button;
class Label;
class Slider;
class SoundSource;
class Toggle;

/// The main menu: the consent question, the settings, the choice of character, links, and a drifting camera.
class MenuUI : public Component {
public:
    /// The third face on the character screen, who only ever makes excuses.
    static constexpr int kJokeCharacter = 2;
    static constexpr std::array<std::string_view, 3> kJokeWords{"Gerald", "Asleep", "No."};

    /// Where the selector stands for each quality level, and so where the buttons must.
    static constexpr std::array<float, 4> kQualityButtonX{-186, -34, 116, 293};

    // The animator's switches.
    static constexpr const char* kShowConsent = "showConsent";
    static constexpr const char* kShowSettings = "ShowSettings";

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Starting a game.

    Ref<Object> CharacterScreen;
    Ref<Button> mikeButton;
    Ref<Object> lockedImg;
    Ref<Object> unLockedImg;
    Ref<Label> jokeLabel;
    Ref<SoundSource> menuMusic;

    void Click_ShowConsent();
    void Click_GiveConsent(bool consent);
    void OpenCharSelectionMenu();
    void Play(int characterId);
    /// Into the multiplayer menu, connecting first when need be.
    void PlayMultiplayer();
    void Exit();

    // Settings. Each Set operation applies the state of its toggle.

    Ref<Toggle> shadowTGL;
    Ref<Toggle> fpsToggle;
    Ref<Toggle> SMKToggle;
    Ref<Toggle> soundToggle;
    Ref<Toggle> gyroToggle;
    Ref<Toggle> bloodToggle;
    Ref<Slider> ResSlider;
    Ref<Slider> senSlider;
    Ref<Object> qualitySelecter;

    void LoadSettings();
    /// Closing applies the two sliders.
    void ShowSettings(bool show);
    /// A level outside 1 to 4 gives the device's default.
    void SetQuality(int id);
    void ApplyResolution(int opt);
    void ApplySensitivity(float value);
    void ApplyShadows(bool on);
    void ApplyGyro(bool on);
    void ApplyBlood(bool on);
    void ApplyFPS(bool on);
    void ApplySlowMoKills(bool on);
    void ApplySounds(bool on);
    void SetShadows();
    void SetGyro();
    void SetBlood();
    void SetFPS();
    void SetSlowMoKills();
    void SetSounds();
    /// Makes the window 16:9 at its present height.
    void DoMagic();

    // The window shown while the room service is being reached.

    Ref<Object> connectionWindow;
    Ref<Label> connectingTxt;
    Ref<Object> updateWindow; ///< Tells of a newer version; going online puts it away.

    void ShowConnectionProgress();
    void AnimateConnectingText();
    void FailedToConnect();
    void HideConnectionWindow();

    // Links, from the configuration.

    void OpenTwitter();
    void OpenYT();
    void OpenInstagram();
    void OpenDiscord();
    void OpenPrivacy();
    void OpenPlayStore();
    void PlayTundlehop();

    // Decoration.

    Ref<Object> zimbrel; ///< The seasonal banner, which replaces the first child of the menu's first child.
    Ref<Object> playpc;  ///< Shown on the PC platform.
    std::shared_ptr<Texture> cursorImage;
    MaterialPtr skyMat_;
    Color skyClr;
    Ref<Object> menuCam;
    float camShakeIntensity = 1.0f; ///< How far the camera drifts, in world units and in degrees.
    float camSpeed = 0.2f;
    float invokeTime = 1.0f; ///< Seconds before the drift begins.

    /// Picks where the camera drifts to next.
    void ShakeCam();

private:
    void GreetAdNetwork();
    void DressUp();
    void TellJoke();

    Ref<Animator> anim;
    int dots = 0;
    Vec3 camPos; ///< The camera's rest pose.
    Vec3 camRot;
    Vec3 tPos; ///< Offsets from it, each from -1 to 1.
    Vec3 tRot;
};

} // namespace vex
