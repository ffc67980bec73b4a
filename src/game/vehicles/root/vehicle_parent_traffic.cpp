#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/vehicles/looks/mesh_randomizer.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/wheels/wheel.h"
#include "game/world/ai_manager.h"
#include "game/world/traffic/follow_ai.h"
#include "game/world/traffic/vehicle_linear_movement.h"

namespace vex {
namespace {

constexpr float kCullingPeriod = 0.033f;
constexpr float kNeverCulledWithin = 15.0f;
constexpr float kReturnSpeed = 20.0f;     ///< Of a traffic car that takes over from its stand-in.
constexpr int kReturnMargin = 30;         ///< Added to the render distance, so that it does not flicker at the edge,
constexpr float kReturnMarginTime = 3.0f; ///< for this many seconds.

// Whole seconds.
constexpr int kShortestFirstHonkDelay = 10;
constexpr int kShortestHonkGap = 5;
constexpr int kHonkGapEnd = 20;

std::shared_ptr<Texture>& SuitOf(const Object& figure)
{
    return figure.Child(0)->Get<MeshRenderer>()->OwnMaterial().texture;
}

} // namespace

void VehicleParent::OnEnable()
{
    // The first enabling may come before JoinTraffic sets IsNPC, so JoinTraffic schedules a honk
    // too; this one serves the returns from culling.
    if (IsNPC && !popoCar)
        ScheduleFirstHonk();
}

void VehicleParent::OnDisable()
{
    isResting = false;
    // Culling is left running, since it is what brings a switched-off vehicle back.
    Cancel(&VehicleParent::Honk);
}

void VehicleParent::JoinTraffic(FollowAI& ai)
{
    IsNPC = true;
    if (carLod) {
        auto& mover = carLod->Add<VehicleLinearMovement>();
        mover.ai = ai;
        vlm = mover;
    }
    ShowDriver(true);
    ScheduleFirstHonk();
}

void VehicleParent::ScheduleFirstHonk()
{
    After(static_cast<float>(Random().Int(kShortestFirstHonkDelay, kHonkGapEnd)), &VehicleParent::Honk);
}

void VehicleParent::Honk()
{
    if (crashSnd && AudioManager::Instance)
        crashSnd->PlayOneShot(Random().Pick(AudioManager::Instance->horns));
    // Reschedules itself, so a single start keeps the horn going until OnDisable cancels it.
    After(static_cast<float>(Random().Int(kShortestHonkGap, kHonkGapEnd)), &VehicleParent::Honk);
}

void VehicleParent::ShowDriver(bool show)
{
    // The figure is fetched once, at the first showing, and afterwards just switched on and off.
    if (show && !driver && driverPos && AIManager::Instance) {
        driver = AIManager::Instance->GetTimothy();
        SeatFigure(*driver, driverPos->LocalPosition());
    }
    if (driver)
        driver->SetActive(show);
}

void VehicleParent::ShowPassenger(bool show)
{
    if (show && !passenger && driverPos && AIManager::Instance) {
        passenger = AIManager::Instance->GetDavid();
        // Without a passenger marker the driver's seat is mirrored: x -0.6 becomes 0.6.
        SeatFigure(*passenger,
                   passengerPos ? passengerPos->LocalPosition() : driverPos->LocalPosition() * Vec3{-1, 1, 1});
        // The passenger is the driver who was moved over.
        if (driver)
            SuitOf(*passenger) = SuitOf(*driver);
    }
    if (passenger)
        passenger->SetActive(show);
}

void VehicleParent::SeatFigure(Object& figure, Vec3 position)
{
    figure.SetParent(Owner());
    figure.SetLocalPose(position, {});
    figure.SetLocalScale(driverPos->LocalScale());
}

void VehicleParent::PauseCulling()
{
    Cancel(&VehicleParent::Culling);
}

void VehicleParent::ResumeCulling()
{
    Every(kCullingPeriod, kCullingPeriod, &VehicleParent::Culling);
}

void VehicleParent::Culling()
{
    // A trailer comes and goes with the vehicle that tows it.
    if (!GameManager::Instance || !GameManager::Instance->player || inputInherit)
        return;
    const Object& player = GameManager::Instance->PlayerObject();
    const Vec3 fromPlayer = Position() - player.Position();
    const float distance = Length(fromPlayer);
    if (distance > static_cast<float>(renderDistance))
        return DisableMe();
    // Traffic is culled by distance alone, so it keeps driving behind the player's back.
    if (IsNPC)
        return EnableMe();

    const float angle = Angle(player.Forward(), fromPlayer);
    const bool isOutOfView = angle > visibilityAngle;
    if (debug)
        LogInfo("Angle: {}{}{}", angle, isOutOfView ? " is greater than " : " is less than ", visibilityAngle);
    // Out of view but within 15, the vehicle keeps whatever state it has, so one close by does not
    // vanish when the player turns away.
    if (!isOutOfView)
        EnableMe();
    else if (distance > kNeverCulledWithin)
        DisableMe();
}

void VehicleParent::DisableMe()
{
    if (!Owner().IsActiveSelf())
        return;
    Owner().SetActive(false);
    if (newTow)
        newTow->SetActive(false);
    if (carLod) {
        if (const Ref<MeshRandomizer> paint = carLod->Get<MeshRandomizer>())
            paint->ApplyMesh();
        carLod->SetParent({});
        carLod->SetActive(true);
    }
    if (vlm)
        vlm->SetEnabled(true);
}

void VehicleParent::EnableMe()
{
    if (Owner().IsActiveSelf())
        return;
    Owner().SetActive(true);
    if (newTow)
        newTow->SetActive(true);
    if (carLod)
        TakeOverFromLod();
    if (vlm)
        vlm->SetEnabled(false);
}

void VehicleParent::TakeOverFromLod()
{
    const Vec3 lodPosition = carLod->Position();
    Owner().SetRotation(carLod->Rotation());
    carLod->SetActive(false);
    carLod->SetParent(Owner().Child(0));
    carLod->SetLocalPose(LOD_ini_pos, Euler(LOD_ini_Rot));
    // Ends an earlier return's margin first. A range of 100 raised to 130 goes back to 100 and
    // then up to 130 again; otherwise it would reach 160.
    if (IsPending(&VehicleParent::DecreaseRD)) {
        Cancel(&VehicleParent::DecreaseRD);
        DecreaseRD();
    }
    if (IsNPC) {
        Owner().SetPosition(lodPosition + kUp * distanceFromGround);
        rb->SetVelocity(Forward() * kReturnSpeed);
        IncreaseRD();
    }
}

void VehicleParent::IncreaseRD()
{
    // The wheels' contact points are still where the vehicle was culled.
    ApplySpringsAtGround(false);
    renderDistance += kReturnMargin;
    After(kReturnMarginTime, &VehicleParent::DecreaseRD);
}

void VehicleParent::DecreaseRD()
{
    ApplySpringsAtGround(true);
    renderDistance -= kReturnMargin;
}

void VehicleParent::ApplySpringsAtGround(bool atGround)
{
    for (const Ref<Wheel>& wheel : wheels) {
        // A wreck has lost its wheels.
        if (wheel)
            wheel->suspensionParent->applyForceAtGroundContact = atGround;
    }
}

} // namespace vex
