#include "content/scenes/gameplay/car_camera.h"

#include "content/effects/effects.h"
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
    control.speedAirPs = effects::AddRushingAir(eye).Owner();
    control.carNameTxt = hud.CarControls->FindBelow("Vehicle name")->Get<Label>();
    control.camBtn = hud.CarControls->FindBelow("Camera");
    city.hub.carCam = control;
    city.hub.carCamInput = rig.Add<BasicCameraInput>();
    rig.SetActive(false);
}

} // namespace vex
