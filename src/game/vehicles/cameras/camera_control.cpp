/*
 * Drives the car's camera in its three angles. Physics steps follow the car and feed the
 * speedometer; late frames then set the rig, and choose between orbit, boost and cruise to move,
 * turn and zoom the camera within it. An arrest takes over the late frame. Drift music and rushing
 * air depend on the same drift state, and BasicCameraInput changes the angle and passes on the
 * look input.
 */
#include "game/vehicles/cameras/camera_control.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/drivetrain/gearbox_transmission.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/stunts/stunt_detect.h"
#include "game/vehicles/taxi/taxi_fx.h"

namespace vex {
namespace {

// The view starts askew, and straightens as the driver settles in.
constexpr float kEntryPitch = -10.0f;
constexpr int kWidestEntryRoll = 10;

constexpr float kNearClip = 0.3f;
// Closer than the usual plane, so that the parts of the car right by the driver's eye are not cut
// away.
constexpr float kFirstPersonNearClip = 0.12f;
constexpr float kDriftFieldOfView = 45.0f;
constexpr float kRollPerSteer = -1.5f;
constexpr float kRushingAirSpeed = 30.0f;
constexpr Vec3 kArrestAngles{0, 0, 10};

// Shares of the remaining way in a second.
constexpr float kZoomRate = 2.0f;
constexpr float kDriftZoomRate = 12.0f;
constexpr float kShakeSlideRate = 20.0f;
constexpr float kShakeTurnRate = 10.0f;
constexpr float kDriftShakeRate = 30.0f;
constexpr float kSettleRate = 5.0f;
constexpr float kArrestSlideRate = 0.2f;
constexpr float kArrestTurnRate = 0.6f;

} // namespace

void CameraControl::SetTargets(Object& car, Ref<Object> fpv)
{
    const auto roll = static_cast<float>(Random().Int(-kWidestEntryRoll, kWidestEntryRoll));
    camAnchor->SetLocalEulerAngles({kEntryPitch, 0.0f, roll});
    ChaseCamera::SetTargets(car, fpv);
    // A death at the wheel leaves it switched off.
    cam->Owner().SetActive(true);
}

void CameraControl::Initialize()
{
    // Must come first: vp is read just below and is not set here.
    ChaseCamera::Initialize();
    if (target) {
        gearBox = target->GetInChildren<GearboxTransmission>();
        // The framing comes from the car, so it is taken anew for each target.
        height = vp->cameraHeightChange;
        distance = vp->cameraDistanceChange;
        xRotation = vp->cameraXRotation;
        AttachRotater();
        if (carNameTxt)
            carNameTxt->text = vp->carName;
    }
    if (camBtn)
        camBtn->SetActive(true);
}

void CameraControl::SetNearClipping(float clipDist)
{
    // Inactive cameras are included, so the distance can also be set while the camera is switched
    // off.
    Owner().GetInChildren<Camera>(Inactive::Include)->nearClip = clipDist;
}

void CameraControl::OnDisable()
{
    ResetCamRotater();
    // A delayed end of a touch would otherwise still be pending for a camera that has been
    // disabled.
    Cancel(&CameraControl::EndTouchRotate);
}

bool CameraControl::RidesAsPassenger() const
{
    const Ref<NetCar> car = target ? target->Get<NetCar>() : nullptr;
    return car && car->playerIsPassenger;
}

void CameraControl::FollowChase()
{
    // First person is left out, since SitAtEyeInFirstPerson places that view in the late frame.
    if (angle != CameraAngle::FirstPerson) {
        Follow();
        smoothFinalRot = Owner().EulerAngles();
    }
}

void CameraControl::OnPhysicsStep()
{
    // A passenger's copy of the car moves with the stream, between physics steps, and has no speedometer.
    if (RidesAsPassenger())
        return;
    // A driver's camera follows here and a passenger's in OnLateFrame, so the two never both move
    // it.
    FollowChase();
    if (vp && UIManager::Instance)
        UIManager::Instance->UpdateSpeedometer(*vp, gearBox);
    else if (vp && MPUIManager::Instance)
        MPUIManager::Instance->UpdateSpeedometer(*vp, gearBox);
}

void CameraControl::OnFrame()
{
    if (KeyPressed(Key::LeftCtrl))
        ToggleOrbit();
}

void CameraControl::OnLateFrame()
{
    // Returns before everything else, so boost, drift and orbit cannot pull against the slow move
    // of the arrest.
    if (GameManager::Instance && GameManager::Instance->busted)
        return ZoomOnArrest();
    if (RidesAsPassenger())
        FollowChase();
    // The other angles get no drag, so fingers and mouse cannot turn them.
    const Vec2 drag = angle == CameraAngle::Far ? ReadOrbitFinger() + ReadOrbitMouse() : Vec2{};
    // The rig is placed first, since an orbiting camera is placed within it.
    TiltIntoDrift();
    SitAtEyeInFirstPerson();
    if (motor) {
        // An orbit hides both boost and cruise, so the player's own view is not shaken or pulled
        // back.
        if (rotateCam)
            Orbit(drag);
        else if (motor->boosting)
            ShowBoost();
        else
            ShowCruise();
    }
    PlayDriftMusic();
}

void CameraControl::ZoomOnArrest()
{
    // Creeps towards one unit ahead of the camera's usual place while it rolls towards 10 degrees.
    SlideCamera(kForward, kArrestSlideRate);
    TurnCamera(kArrestAngles, kArrestTurnRate);
}

void CameraControl::ZoomWithBoost()
{
    Zoom(motor->boosting ? maxFOV : kFieldOfView, kZoomRate);
}

void CameraControl::ShowBoost()
{
    ZoomWithBoost();
    // From above, only the zoom shows a boost; the camera keeps its place and angles.
    if (angle != CameraAngle::TopDown) {
        SlideCamera(tarPos, kShakeSlideRate);
        TurnCamera({xRotation / 2, 0.0f, tarZRot}, kShakeTurnRate);
    }
    // Only switches the air on. Slowing down during a boost leaves it blowing until ShowCruise or
    // the end of the drift music stops it.
    if (targetBody->Speed() > kRushingAirSpeed)
        ShowRushingAir(true);
}

void CameraControl::ShowCruise()
{
    const bool isTopDown = angle == CameraAngle::TopDown;
    // A taxi's rider enjoys a long drift.
    if (const Ref<TaxiFx> taxi = vp->crazyTaxi ? vp->Get<TaxiFx>() : nullptr; taxi && taxi->passenger)
        taxi->passenger->SetBool("Dance", IsInLongDrift());
    if (IsInLongDrift()) {
        Zoom(kDriftFieldOfView, kDriftZoomRate);
        if (!isTopDown)
            TurnCamera({0.0f, 0.0f, tarZRot}, kDriftShakeRate);
        // Going on would zoom back out of the drift, settle the shake and switch off the rushing
        // air that PlayDriftMusic started.
        return;
    }
    // OnLateFrame comes here only without a boost, so this eases back to the normal field of view.
    ZoomWithBoost();
    // An orbit or an arrest leaves the camera out of its place.
    SlideCamera(isTopDown ? kTopDownPosition : Vec3{}, kSettleRate);
    // Full steering rolls the view by 1.5 degrees, against the sign of the input.
    TurnCamera(isTopDown ? kTopDownAngles : Vec3{xRotation, 0.0f, kRollPerSteer * vp->steerInput}, kSettleRate);
    ShowRushingAir(false);
}

bool CameraControl::IsInLongDrift() const
{
    return stunt && stunt->dejaVu;
}

void CameraControl::ShowRushingAir(bool show)
{
    if (speedAirPs)
        speedAirPs->SetActive(show);
}

void CameraControl::PlayDriftMusic()
{
    // The city's sound bank, or the match's online.
    const Ref<SoundSource> source = AudioManager::Instance     ? AudioManager::Instance->driftMusic
                                    : MPAudioManager::Instance ? MPAudioManager::Instance->driftMusic
                                                               : Ref<SoundSource>();
    if (!source)
        return;
    SoundSource& music = *source;
    // Starting needs a long drift, but stopping waits for the drift itself to end, so the music
    // does not cut out if only the long-drift flag drops. The IsPlaying checks keep it from
    // restarting each frame.
    if (IsDrifting() && IsInLongDrift() && !music.IsPlaying()) {
        music.Play();
        ShowRushingAir(true);
    } else if (!IsDrifting() && music.IsPlaying()) {
        music.Stop();
        ShowRushingAir(false);
    }
}

void BasicCameraInput::ChangeCameraAngle()
{
    using enum CameraAngle;
    CameraControl& rig = *Get<CameraControl>();
    // Goes round from far to first person to top down and back to far.
    rig.angle = rig.angle == Far ? FirstPerson : (rig.angle == FirstPerson ? TopDown : Far);
    Object& eye = *rig.camAnchor->Child(0);
    // Sets the pose at once, without a slide. It is the same top-down pose that ShowCruise settles
    // towards, so the camera stays put afterwards.
    if (rig.angle == TopDown)
        eye.SetLocalPose(CameraControl::kTopDownPosition, Euler(CameraControl::kTopDownAngles));
    else
        eye.SetLocalPose({}, {});
    // Set at every change, so that leaving first person brings back the usual plane.
    rig.SetNearClipping(rig.angle == FirstPerson ? kFirstPersonNearClip : kNearClip);
}

void BasicCameraInput::OnPhysicsStep()
{
    const Ref<CameraControl> camera = Get<CameraControl>();
    if (!camera || xInputAxis.empty() || yInputAxis.empty())
        return;
    // The axes only switch it on: the look is the look-back button's.
    camera->SetInput(lookRotX, lookRotY);
}

} // namespace vex
