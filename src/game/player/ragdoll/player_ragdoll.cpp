/*
 * Runs the fallen character from the moment its object is shown until it is hidden. OnCreate
 * records the rest pose, OnEnable sets up the camera and the held item, and OnDisable undoes all
 * of it for the next fall. In between, each physics step moves the chase camera and carries the
 * hidden character along with the root body.
 */
#include "game/player/ragdoll/player_ragdoll.h"

#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/player/weapons/shooter.h"

namespace vex {
namespace {

constexpr float kFirstCameraDistance = 3.0f;
constexpr float kCameraDistance = 4.0f;
constexpr float kCameraMoveRate = 5.0f;
constexpr float kCameraTurnRate = 7.0f;
constexpr float kLongestTimeDown = 15.0f;
constexpr float kShockPeriod = 0.1f;

} // namespace

void PlayerRagdoll::OnCreate()
{
    bodies = Owner().GetAllInChildren<Body>();
    for (const Ref<Body>& body : bodies) {
        // Both lists share the index of `bodies`, and OnDisable relies on that.
        postions.push_back(body->Owner().LocalPosition());
        rots.push_back(body->Owner().LocalRotation());
    }
}

void PlayerRagdoll::OnEnable()
{
    const GameManager& hub = *GameManager::Instance;
    // Rotation comes first, because CameraSpot measures back along the camera's forward direction.
    cam->SetRotation(Rotation());
    cam->SetPosition(CameraSpot(kFirstCameraDistance));
    cam->SetActive(true);

    heldItem = UIManager::Instance->selfieUi->IsActiveSelf() ? HandyCam : weapons[hub.shooter->currGunId];
    if (heldItem)
        heldItem->SetActive(true);
    // A living character gets up after this time even if it is still moving.
    if (hub.player->health > 0)
        After(kLongestTimeDown, &PlayerRagdoll::ForceStand);
}

void PlayerRagdoll::OnDisable()
{
    // Otherwise the timer of this fall could cut the next one short.
    Cancel(&PlayerRagdoll::ForceStand);
    for (const Ref<Object>& shown : {cam, heldItem}) {
        if (shown)
            shown->SetActive(false);
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        bodies[i]->SetVelocity({});
        bodies[i]->Owner().SetLocalPose(postions[i], rots[i]);
    }
}

Vec3 PlayerRagdoll::CameraSpot(float distance) const
{
    return bodies.front()->Position() - cam->Forward() * distance + kUp;
}

void PlayerRagdoll::OnPhysicsStep()
{
    Object& character = GameManager::Instance->PlayerObject();
    // With a step of 0.02 s the camera covers 0.1 of the remaining distance.
    cam->SetPosition(Lerp(cam->Position(), CameraSpot(kCameraDistance), kCameraMoveRate * FrameTime()));
    const Quat facing = LookRotation(character.Position() - cam->Position());
    cam->SetRotation(Slerp(cam->Rotation(), facing, kCameraTurnRate * FrameTime()));
    // StandUp and the camera's aim both work from a character that has kept up with the ragdoll.
    character.SetPosition(bodies.front()->Position());
}

void PlayerRagdoll::GetShocks()
{
    const auto jolt = [] { return static_cast<float>(Random().Int(-5, 5)); };
    // A roll of 3, -2 and 5 at a shockForce of 10 gives an impulse of 30, -20 and 50.
    bodies.front()->AddForce(Vec3{jolt(), jolt(), jolt()} * shockForce, Push::Impulse);
    After(kShockPeriod, &PlayerRagdoll::GetShocks);
}

void PlayerRagdoll::ForceStand()
{
    GameManager::Instance->StandUp();
    LogInfo("forced stand");
}

} // namespace vex
