/*
 * Moves the player between being on foot and flying a helicopter or a plane. Entering marks the
 * player as aboard, clears the references to other kinds of vehicle, and swaps the camera and
 * on-screen controls; leaving undoes this and sets the player down beside the aircraft. Both
 * directions share InTheCar with the cars, so the reference that is set tells which vehicle it
 * means.
 */
#include "game/core/game_manager.h"

#include "engine/ui/slider.h"
#include "game/core/figure.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/airplane/airplane_controls.h"
#include "game/vehicles/airplane/camera_controller_planes.h"
#include "game/vehicles/helicopter/camera_smooth_follow.h"
#include "game/vehicles/helicopter/heli_controller.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

constexpr float kExitDistance = 2.0f;

void ShowAircraftControls(Object& controls, bool show)
{
    UIManager& hud = *UIManager::Instance;
    controls.SetActive(show);
    hud.FPSControls->SetActive(!show);
    // On the way out, the door offers the aircraft again if it is still at hand.
    (show ? hud.PlayMG_Btn : hud.driveButton)->SetActive(false);
}

Vec3 ExitPoint(const Object& aircraft)
{
    // Two units out on the aircraft's left, as its right vector is subtracted.
    return aircraft.Position() - aircraft.Right() * kExitDistance;
}

} // namespace

void GameManager::EnterExitHeli()
{
    if (InTheCar)
        return ExitHeli();
    EnterHeli();
    player->ResetFov();
}

void GameManager::EnterHeli()
{
    InTheCar = true;
    // The code that carries the player along and the code that leaves a vehicle both test the car
    // first, so a car still on offer here would be taken for the one in use.
    carToDrive = {};
    planeToDrive = {};
    heliToDrive->EnableControls = true;
    heliCam->target = heliToDrive->camTarget;
    // The camera starts right at its target, so it does not sweep in from wherever it was last
    // used.
    heliCam->Owner().SetPose(heliCam->target->Position(), heliCam->target->Rotation());
    heliCam->Owner().SetActive(true);
    heliCam->Owner().Child(0)->SetActive(true); // A death on board switches the lens itself off.
    PlayerObject().SetActive(false);

    Object& controls = *UIManager::Instance->HeliControls;
    ShowAircraftControls(controls, true);
    controls.Child(UIManager::kAircraftWeaponsChild)->SetActive(heliToDrive->IsArmed());
}

void GameManager::ExitHeli()
{
    UIManager& hud = *UIManager::Instance;
    InTheCar = false;
    heliToDrive->EnableControls = false;
    // Once heliToDrive is cleared, letting go of the fire button no longer reaches this
    // helicopter, so its guns must be stopped here.
    heliToDrive->StopShooting();
    hud.shootBulletsH = hud.shootRockets = false;
    heliCam->Owner().SetActive(false);
    ShowAircraftControls(*hud.HeliControls, false);
    AIManager::Instance->ResetDist();
    StepOut(ExitPoint(heliToDrive->Owner()), heliToDrive->Rotation());
    // Cleared last, because the exit point and rotation above are still read from it.
    heliToDrive = {};
}

void GameManager::EnterExitPlane()
{
    if (InTheCar)
        return ExitPlane();
    EnterPlane();
    player->ResetFov();
}

void GameManager::EnterPlane()
{
    InTheCar = true;
    carToDrive = {};
    heliToDrive = {};
    AirplaneControls& plane = *planeToDrive->Get<AirplaneControls>();
    plane.ActivatePlane(true);
    plane.pilot->Get<Figure>()->Wear(selectedZorp == kVarora ? player->mikeTex : player->jackTex);
    planeCam->Owner().SetActive(true);
    ShowAircraftControls(*UIManager::Instance->planeControls, true);
    PlayerObject().SetActive(false);
}

void GameManager::ExitPlane()
{
    UIManager& hud = *UIManager::Instance;
    InTheCar = false;
    planeToDrive->Get<AirplaneControls>()->ActivatePlane(false);
    planeCam->Owner().SetActive(false);
    hud.planeSpeed->SetValue(0.0f);
    ShowAircraftControls(*hud.planeControls, false);
    // The plane flies toward its negative forward axis, so half a turn makes the player face the
    // way its nose points: a yaw of 90 becomes -90.
    StepOut(ExitPoint(*planeToDrive), Euler(planeToDrive->EulerAngles() - kUp * 180.0f));
    planeToDrive = {};
}

} // namespace vex
