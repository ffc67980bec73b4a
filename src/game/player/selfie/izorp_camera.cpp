#include "game/player/phone/izorp.h"

#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/sharing/share_image.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/player/capture/mouse_capture.h"
#include "game/player/character/first_person_controller.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"
#include "game/player/selfie/selfie.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

// Fields of view, in degrees.
constexpr float kWidestView = 70.0f;
constexpr float kClosestView = 25.0f;
constexpr float kViewAfterFlip = 60.0f;

// Seconds.
constexpr float kShutterLag = 0.05f;
constexpr float kButtonsReturnAfter = 0.1f;

/// The local avatar, which a match's camera app films.
MPPlayerController* Avatar()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    return hub ? hub->playerAvatar.Ptr() : nullptr;
}

/// Down, dead or at the wheel, an avatar has no hand free for the phone.
bool CanHoldPhone(const MPPlayerController* avatar)
{
    return avatar && avatar->IsAlive && avatar->lookCamera && avatar->lookCamera->IsActive();
}

/// The selfie camera of whichever world is running: the character's, or the local avatar's.
Camera* SelfieCamera(const IZorp& phone)
{
    if (phone.gm)
        return phone.gm->player->selfieCam.Ptr();
    const MPPlayerController* avatar = Avatar();
    return avatar ? avatar->selfieCam.Ptr() : nullptr;
}

Slider& ZoomSlider(const IZorp& phone)
{
    return phone.gm ? *UIManager::Instance->camSLider : *MPUIManager::Instance->camSLider;
}

void PlayClip(SoundClip AudioManager::*single, SoundClip MPAudioManager::*match)
{
    if (AudioManager* sounds = AudioManager::Instance.Ptr())
        sounds->PlayGlobalAudio(sounds->*single);
    else if (MPAudioManager* sounds = MPAudioManager::Instance.Ptr())
        sounds->PlayGlobalAudio(sounds->*match);
}

/// The camera's controls, or the photo with its logo and no buttons.
void ShowCameraControls(const IZorp& phone, bool show)
{
    const Ref<Object> controls = phone.gm ? UIManager::Instance->selfieUi : MPUIManager::Instance->selfieUi;
    const Ref<Object> logo = phone.gm ? UIManager::Instance->logo : MPUIManager::Instance->logo;
    controls->SetActive(show);
    logo->SetActive(!show);
}

} // namespace

void IZorp::OpenSelfieCamera(bool open)
{
    PlayerController& player = *gm->player;
    // The phone can be out while the character drives or lies on the ground, but then there is nobody to hold it.
    if (open && !player.Owner().IsActive())
        return;
    if (!Selfie::FacesCharacter(*player.selfieCam))
        SwitchCameraMode();
    player.EnableSelfieMode(open);
    UIManager::Instance->EnableSelfieUI(open);
    player.look->invertPitch = open ? -1.0f : 1.0f;
    isSelfie = open;
    if (open)
        MouseCapture::EnableMouseCaptureGameScene();
}

void IZorp::SwitchCameraMode()
{
    PlayerController& player = *gm->player;
    const bool toCharacter = !Selfie::FacesCharacter(*player.selfieCam);
    player.selfieCam->Owner().SetLocalEulerAngles({0, toCharacter ? 180 : 0, 0});
    player.controller->inverseDirection = player.look->invertPitch = toCharacter ? -1.0f : 1.0f;
    // The slider goes first, because moving it sets the field of view.
    UIManager::Instance->camSLider->SetValue(0.0f);
    player.selfieCam->fieldOfView = kViewAfterFlip;
}

void IZorp::SwitchAperture()
{
    const bool isBlurred = selfieApp->SwitchAperture();
    apertureBtns[0]->SetActive(!isBlurred);
    apertureBtns[1]->SetActive(isBlurred);
}

void IZorp::SetCamZoom()
{
    if (Camera* camera = SelfieCamera(*this))
        camera->fieldOfView = Lerp(kWidestView, kClosestView, ZoomSlider(*this).Value());
    PlayClip(&AudioManager::tick, &MPAudioManager::tick);
}

void IZorp::CapturePhoto()
{
    ShowCameraControls(*this, false);
    After(kShutterLag, &IZorp::TakePhotoNow);
}

void IZorp::MP_OpenSelfieCamera(bool open)
{
    MPPlayerController* avatar = Avatar();
    if (open && !CanHoldPhone(avatar))
        return;
    // The avatar may be gone already when the camera closes.
    if (avatar) {
        if (!Selfie::FacesCharacter(*avatar->selfieCam))
            MP_SwitchCameraMode();
        avatar->EnableSelfieMode(open);
        avatar->look->invertPitch = open ? -1.0f : 1.0f;
    }
    MPUIManager::Instance->EnableSelfieUI(open);
    isSelfie = open;
    if (open)
        MouseCapture::EnableMouseCaptureGameScene();
}

void IZorp::OnLateFrame()
{
    // In a match the camera closes by itself once the avatar cannot hold the phone up any longer.
    if (!gm && isSelfie && !CanHoldPhone(Avatar()))
        MP_OpenSelfieCamera(false);
}

void IZorp::MP_SwitchCameraMode()
{
    MPPlayerController* avatar = Avatar();
    if (!avatar)
        return;
    const bool toCharacter = !Selfie::FacesCharacter(*avatar->selfieCam);
    avatar->selfieCam->Owner().SetLocalEulerAngles({0, toCharacter ? 180 : 0, 0});
    avatar->walker->inverseDirection = avatar->look->invertPitch = toCharacter ? -1.0f : 1.0f;
    MPUIManager::Instance->camSLider->SetValue(0.0f);
    avatar->selfieCam->fieldOfView = kViewAfterFlip;
}

void IZorp::MPCapturePhoto()
{
    CapturePhoto();
}

void IZorp::TakePhotoNow()
{
    shareImg->CaptureScreenShot();
    After(0.0f, &IZorp::AnnouncePhoto);
    After(kButtonsReturnAfter, &IZorp::ShowSelfieUI);
}

void IZorp::AnnouncePhoto()
{
    PlayClip(&AudioManager::shutter, &MPAudioManager::shutter);
    if (!gm) {
        MPUIManager::Instance->Flash();
        return;
    }
    UIManager::Instance->Flash();
    if (MissionControl::Control)
        MissionControl::Control->PhotoTaken();
}

void IZorp::ShowSelfieUI()
{
    ShowCameraControls(*this, true);
}

void IZorp::SharePhoto()
{
    shareImg->onClickShareSSBtn();
}

void IZorp::ShowShareScreen(bool show)
{
    viewPic->SetActive(show);
    // The preview's buttons want the pointer, and the camera wants it back.
    if (show)
        MouseCapture::DisableMouseCaptureGameScene();
    else
        MouseCapture::EnableMouseCaptureGameScene();
    // A match goes on for everyone else, so its clock cannot stop for one player's photo.
    if (!gm)
        return;
    if (show)
        SetTimeScale(0.0f);
    else
        UIManager::Instance->ResumeTime();
}

} // namespace vex
