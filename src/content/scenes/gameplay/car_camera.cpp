/*
 * Builds the driving camera as a rig, an anchor and an eye, one inside the other, and hands its
 * control and input to the GameManager. The HUD must be built first, because the vehicle's name
 * label and the camera button are looked up by name beneath its car controls.
 */
#include "content/scenes/gameplay/car_camera.h"

#include "content/effects/particle_kit.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/templates/first_person.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/vehicles/cameras/camera_control.h"

namespace vex {
namespace {

/// Streaks that fly past the camera.
Object& AddRushingAir(Object& eye)
{
    ParticleSystem& air = effects::NewStream(eye, "Rushing air", 90.0f);
    // The stream starts 14 ahead and is turned to blow back at the eye. At 40 to 50 units a second
    // for 0.3 seconds, a streak covers 12 to 15, so it dies about where the eye is.
    air.Owner().SetLocalPose({0, 0, 14}, Euler(0, 180, 0));
    air.isLocal = true;
    air.emitter = Emitter::Box;
    air.boxSize = {16, 9, 2};
    air.lifetime = 0.3f;
    air.speed = {40.0f, 50.0f};
    air.size = 0.035f;
    air.startColor = kWhite.WithAlpha(0.55f);
    air.fadeIn = 0.5f;
    air.isLit = false;
    air.stretch = 0.06f;
    // Off apart from the rig, so that turning the rig on doesn't start the streaks.
    air.Owner().SetActive(false);
    return air.Owner();
}

} // namespace

void AddCarCamera(CityContext& city, UIManager& hud)
{
    Object& rig = NewObject("Car camera");
    Object& anchor = rig.AddChild("Anchor");
    Object& eye = anchor.AddChild("Car camera eye");
    AddCityCamera(eye).nearClip = 0.3f;
    AddPauseBlur(eye);

    auto& control = rig.Add<CameraControl>();
    control.camAnchor = anchor;
    control.castMask = mask::kCameraBlockers;
    control.stayFlat = true;
    control.speedAirPs = AddRushingAir(eye);
    control.carNameTxt = hud.CarControls->FindBelow("Vehicle name")->Get<Label>();
    control.camBtn = hud.CarControls->FindBelow("Camera");
    city.hub.carCam = control;
    city.hub.carCamInput = rig.Add<BasicCameraInput>();
    rig.SetActive(false);
}

} // namespace vex
