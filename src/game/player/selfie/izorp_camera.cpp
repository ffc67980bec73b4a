#include "game/player/phone/izorp.h"

#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/sharing/share_image.h"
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
    gm->player->selfieCam->fieldOfView = Lerp(kWidestView, kClosestView, UIManager::Instance->camSLider->Value());
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->tick);
}

void IZorp::CapturePhoto()
{
    UIManager::Instance->selfieUi->SetActive(false);
    UIManager::Instance->logo->SetActive(true);
    After(kShutterLag, &IZorp::TakePhotoNow);
}

void IZorp::TakePhotoNow()
{
    shareImg->CaptureScreenShot();
    After(0.0f, &IZorp::AnnouncePhoto);
    After(kButtonsReturnAfter, &IZorp::ShowSelfieUI);
}

void IZorp::AnnouncePhoto()
{
    UIManager::Instance->Flash();
    AudioManager::Instance->PlayGlobalAudio(AudioManager::Instance->shutter);
    if (MissionControl::Control)
        MissionControl::Control->PhotoTaken();
}

void IZorp::ShowSelfieUI()
{
    UIManager::Instance->selfieUi->SetActive(true);
    UIManager::Instance->logo->SetActive(false);
}

void IZorp::SharePhoto()
{
    shareImg->onClickShareSSBtn();
}

void IZorp::ShowShareScreen(bool show)
{
    viewPic->SetActive(show);
    // The preview's buttons want the pointer, and the camera wants it back.
    if (show) {
        SetTimeScale(0.0f);
        MouseCapture::DisableMouseCaptureGameScene();
    } else {
        UIManager::Instance->ResumeTime();
        UIManager::Instance->EnableMouseCapture();
    }
}

} // namespace vex
