/*
 * Puts vehicles out on one spawn point and reads out the state of the latest. SpawnVehicle
 * replaces the whole set of references to the vehicle's components, and OnFrame reads the labels
 * and meters from them. The toggles are copied into plain flags in each frame, and most of a
 * vehicle's setup takes those flags only when it is spawned. A player's vehicle clears the spawn
 * point before it appears, while a chase car is refused if anything stands there.
 */
#include "game/vehicles/debug/vehicle_menu.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/layers.h"
#include "game/vehicles/assists/flip_control.h"
#include "game/vehicles/assists/vehicle_assist.h"
#include "game/vehicles/cameras/camera_control.h"
#include "game/vehicles/drivetrain/gearbox_transmission.h"
#include "game/vehicles/drivetrain/motor.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/stunts/stunt_detect.h"
#include "game/vehicles/suspension/property_toggles.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/traffic/follow_ai.h"

#include <fmt/format.h>

namespace vex {
namespace {

constexpr Vec3 kStuntFlipPower{10, 10, -10};
constexpr Vec3 kAssistedRotationCorrection{5, 1, 10};
constexpr float kSpawnClearance = 2.5f; ///< A vehicle within this of the spawn point stands on it.

void SetText(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

void Show(const Ref<Label>& label, bool show)
{
    if (label)
        label->Owner().SetActive(show);
}

} // namespace

// Rounds to a whole number first and groups the digits afterwards: 1234567 gives "1,234,567" and
// -1234.6 gives "-1,235". The sign is decided apart from the digits, so -0.4 gives "0" and not
// "-0".
std::string VehicleMenu::GroupDigits(float score)
{
    const std::string digits = fmt::format("{:.0f}", std::abs(score));
    std::string grouped = score <= -0.5f ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is still to come. The test on i
        // keeps one from leading a number such as 123456.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string VehicleMenu::GearText() const
{
    if (gearbox) {
        const int gear = gearbox->currentGear;
        // Gear 0 is reverse and 1 is neutral, so the forward gears are shown one lower: a
        // currentGear of 4 reads "Gear: 3".
        return "Gear: " + (gear == 0 ? std::string("R") : gear == 1 ? std::string("N") : std::to_string(gear - 1));
    }
    return varTrans ? fmt::format("Ratio: {:.2f}", varTrans->currentRatio) : "";
}

void VehicleMenu::OnFrame()
{
    // Comes before the test for a vehicle, so the switches already count for the first spawn.
    MirrorToggles();
    if (!vp)
        return;
    SetText(speedText, fmt::format("{:.0f} MPH", vp->velMag * kMphPerUnitASecond));
    SetText(gearText, GearText());
    if (engine) {
        if (rpmMeter)
            rpmMeter->SetValue(engine->targetPitch);
        // An engine without boost would divide by zero here, so its meter is left as it was.
        if (boostMeter && engine->maxBoost > 0.0f)
            boostMeter->SetValue(engine->boost / engine->maxBoost);
    }
    if (stuntMode)
        ShowStunts();
    if (propertySetter) {
        const std::size_t preset = propertySetter->currentPreset;
        SetText(propertySetterText, preset == 0 ? "Normal Steering" : preset == 1 ? "Skid Steering" : "Crab Steering");
    }
}

// A toggle that isn't set leaves its flag at the value it had. The camera takes its switch at
// once, and stuntMode also decides in the same frame whether ShowStunts runs.
void VehicleMenu::MirrorToggles()
{
    if (autoShiftToggle)
        autoShift = autoShiftToggle->IsOn();
    if (assistToggle)
        assist = assistToggle->IsOn();
    if (stuntModeToggle)
        stuntMode = stuntModeToggle->IsOn();
    if (camToggle && cam)
        cam->stayFlat = camToggle->IsOn();
}

void VehicleMenu::ShowStunts()
{
    if (!stunter)
        return;
    if (!stunter->stuntString.empty()) {
        SetText(stuntText, stunter->stuntString);
        // Pushed forward for as long as there is a stunt to show. If the last text is seen at 10
        // seconds, it stays until 12.
        stuntEndTime = GameTime() + kStuntTextLinger;
    } else if (GameTime() >= stuntEndTime)
        SetText(stuntText, "");
    SetText(scoreText, "分数: " + GroupDigits(stunter->score));
}

void VehicleMenu::SpawnVehicle(int vehicle)
{
    if (vehicle < 0 || vehicle >= std::ssize(vehicles) || !vehicles[vehicle])
        return;
    // The player leaves the last one where it is, unless it stands in the way of the new one, as others may.
    if (newVehicle)
        if (const Ref<MobileInputGet> input = newVehicle->Get<MobileInputGet>()) {
            // Reset before it is disabled, so the vehicle left behind isn't left holding the
            // player's last input.
            input->ResetDriveInput();
            input->SetEnabled(false);
        }
    // Has to run before the clone is made, or the new vehicle would be found on the spawn point
    // and destroyed too.
    for (const Ref<VehicleParent>& standing : VehiclesOnSpawnPoint())
        Destroy(standing->Owner());
    Object& car = Clone(*vehicles[vehicle], spawnPoint, LookRotation(spawnRot, kUp));
    newVehicle = car;
    // A component the vehicle lacks leaves its reference empty, which replaces the one from the
    // last vehicle. The readouts test for that, but vp is used below without a test, so each entry
    // of vehicles needs a VehicleParent.
    vp = car.Get<VehicleParent>();
    engine = car.GetInChildren<Motor>();
    trans = car.GetInChildren<Transmission>();
    gearbox = car.GetInChildren<GearboxTransmission>();
    varTrans = car.GetInChildren<ContinuousTransmission>();
    stunter = car.Get<StuntDetect>();
    propertySetter = car.GetInChildren<PropertyToggleSetter>();
    stuntEndTime = 0.0f;

    const Ref<MobileInputGet> input = car.Get<MobileInputGet>();
    if (cam) {
        cam->Owner().SetActive(true);
        cam->SetTargets(car, input ? input->firstPresonViewTarget : nullptr);
    }
    if (trans)
        trans->automatic = autoShift;
    // True with automatic shifting, and with a continuous transmission whatever the switch says.
    // Only a vehicle without one, shifted by hand, gets false.
    vp->brakeIsReverse = autoShift || (varTrans && !autoShift);
    if (const Ref<VehicleAssist> helper = car.Get<VehicleAssist>())
        helper->SetEnabled(assist);
    if (const Ref<FlipControl> flips = car.Get<FlipControl>()) {
        flips->SetEnabled(true);
        // Assist with stunts gives flip power and no correction, assist without stunts gives the
        // reverse, and without assist both are zero.
        flips->flipPower = stuntMode && assist ? kStuntFlipPower : Vec3{};
        flips->rotationCorrection = assist && !stuntMode ? kAssistedRotationCorrection : Vec3{};
        flips->stopFlip = assist;
    }
    if (stunter)
        stunter->SetEnabled(stuntMode);
    Show(stuntText, stuntMode);
    Show(scoreText, stuntMode);
    // Emptied even when hidden, so that words about the last vehicle don't come back with the
    // label.
    SetText(stuntText, "");
    SetText(propertySetterText, "");
    Show(propertySetterText, static_cast<bool>(propertySetter));

    if (input && controls) {
        input->setter = controls;
        input->useAccelerometer = stuntMode;
        input->ShowDriver(true);
        input->SetEnabled(true);
    }
}

void VehicleMenu::SpawnChaseVehicle()
{
    if (chaseVehicle)
        SpawnChaser(*chaseVehicle);
}

void VehicleMenu::SpawnChaseVehicleDamage()
{
    if (chaseVehicleDamage)
        SpawnChaser(*chaseVehicleDamage);
}

void VehicleMenu::SpawnChaser(const Object& original)
{
    // chaseCarSpawnTime starts one period below zero, so a chase car can come even at time 0.
    if (GameTime() - chaseCarSpawnTime < kChaseCarPeriod || !newVehicle)
        return;
    // Nothing is cleared away here, since the vehicle in the way may be the player's own. A
    // refusal doesn't touch the spawn time, so the next try needn't wait.
    if (!VehiclesOnSpawnPoint().empty()) {
        LogInfo("Drive off the spawn point before a chase car comes");
        return;
    }
    chaseCarSpawnTime = GameTime();
    Object& car = Clone(original, spawnPoint, LookRotation(spawnRot, kUp));
    // A model without a driver is given one, so any vehicle can be set to chase.
    Ref<FollowAI> driver = car.Get<FollowAI>();
    if (!driver)
        driver = car.Add<FollowAI>();
    driver->target = newVehicle;
    driver->SetEnabled(true);
}

std::vector<Ref<VehicleParent>> VehicleMenu::VehiclesOnSpawnPoint() const
{
    std::vector<Ref<VehicleParent>> standing;
    // A vehicle can have several colliders in the sphere, and each leads up to the same topmost
    // parent, so one already listed is passed over.
    for (const Ref<Collider>& part : CollidersInSphere(spawnPoint, kSpawnClearance, mask::kVehicles, Triggers::Ignore))
        if (const Ref<VehicleParent> vehicle = F::GetTopmostParentComponent<VehicleParent>(part->Owner());
            vehicle && std::ranges::find(standing, vehicle) == standing.end())
            standing.push_back(vehicle);
    return standing;
}

} // namespace vex
