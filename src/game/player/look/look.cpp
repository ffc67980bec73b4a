/*
 * Turns touch, mouse and gyroscope input into target angles, then eases the camera and the body
 * toward them. OnStart copies the player's settings. After that OnLateFrame reads the input,
 * limits the pitch, turns both objects and lets the recoil fade, in that order. Input changes only
 * the targets pitch and yaw, so a caller can redirect the view by setting them and the easing
 * follows.
 */
#include "game/player/look/look.h"

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/player/capture/google_device_utilities.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/phone/izorp.h"

namespace vex {
namespace {

constexpr float kSteepestPitch = 89.0f;
constexpr float kRecoilRecovery = 2.0f; ///< Degrees a second.
constexpr float kSmoothing = 20.0f;
/// A match on a phone turns more briskly, to keep up with thumbs.
constexpr float kMatchOnPhoneSmoothing = 60.0f;

} // namespace

void Look::OnStart()
{
    InitializeSensitivity();
    const bool isMatch = ProgressManager::Instance && ProgressManager::Instance->OnlineMode;
    smoothing = isMatch && !GoogleDeviceUtilities::IsGooglePlayGames() ? kMatchOnPhoneSmoothing : kSmoothing;
}

void Look::InitializeSensitivity()
{
    // Starting from the camera's present heading keeps the first frame from swinging the body
    // toward yaw 0.
    yaw = Owner().EulerAngles().y;
    if (const Ref<ProgressManager> run = ProgressManager::Instance) {
        sensitivity = run->sensitivity;
        sniperSensitivity = run->sniperSensitivity;
        gyroSensitivity = run->gyro_sensitivity;
    }
    // Kept so that ResetSensitivity can undo a later change.
    iniSensitivity = sensitivity;
    inigyroSensitivity = gyroSensitivity;
}

void Look::ResetSensitivity()
{
    sensitivity = iniSensitivity;
    gyroSensitivity = inigyroSensitivity;
}

void Look::SetPitchYaw(float newPitch, float newYaw)
{
    pitch = fPitch = newPitch;
    yaw = fYaw = newYaw;
}

void Look::OnLateFrame()
{
    // TurnCameraAndBody divides by the time scale, so a stopped clock must not get that far.
    if (TimeScale() == 0.0f)
        return;
    // While the hub is switching, input is ignored and the view holds still, but the recoil below
    // goes on fading.
    if (!GameManager::Instance || !GameManager::Instance->IsSwitching) {
        ReadInput();
        pitch = Clamp(pitch, -kSteepestPitch, kSteepestPitch) - recoil;
        TurnCameraAndBody();
    }
    recoil = MoveTowards(recoil, 0.0f, kRecoilRecovery * FrameTime());
}

void Look::ReadInput()
{
    // The left third of the screen is the joystick's.
    const float joystickEdge = std::floor(ScreenSize().x / 3.0f);
    // On a screen 1920 pixels wide the edge is 640: a touch at 640 is ignored, one at 641 turns
    // the view.
    for (const Touch& touch : Touches()) {
        if (touch.position.x > joystickEdge)
            Drag(touch.delta);
    }
    // In a match there is no city HUD, and the mouse always looks.
    const bool isPhoneOut = UIManager::Instance && UIManager::Instance->mobileActive;
    const bool isSelfie = IZorp::instance && IZorp::instance->isSelfie;
    if (GoogleDeviceUtilities::IsGooglePlayGames() && (!isPhoneOut || isSelfie))
        Drag(MouseCapture::GetMouseDelta());
    if (ProgressManager::Instance->enableGyro) {
        pitch -= GyroRate().x * gyroSensitivity * invertPitch;
        yaw -= GyroRate().y * gyroSensitivity;
    }
}

void Look::Drag(Vec2 pixels)
{
    // At a sensitivity of 10, a drag of 192 pixels on a display 1920 wide turns 1 degree.
    const Vec2 turn = pixels * sensitivity / Display::Current()->MonitorSize();
    pitch -= turn.y * invertPitch;
    yaw += turn.x;
}

void Look::TurnCameraAndBody()
{
    // Dividing by the time scale keeps the turn as quick in slow motion. At full speed, a 0.016 s
    // frame with a smoothing of 20 covers 0.32 of what is left.
    const float fraction = FrameTime() * smoothing / TimeScale();
    fPitch = pitch;
    fYaw = yaw;
    recoilRot = Euler(recoil, 0, 0);
    Owner().SetLocalRotation(Slerp(Owner().LocalRotation(), Euler(fPitch, 0, 0) * recoilRot, fraction));

    // Only the holder's yaw counts: a camera shake tilts it, and the body must stay upright.
    Object& holder = *Owner().Parent();
    holder.Parent()->SetRotation(Euler(0, LerpAngle(YawOf(holder.Forward()), fYaw, fraction), 0));
}

} // namespace vex
