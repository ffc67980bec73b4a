// The spectator camera of the dead: it follows whoever took them out.

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "game/multiplayer/match/mp_game_manager.h"

#include <algorithm>

namespace vex {
namespace {

// Height above the target's position, in place of whatever height the chosen offset gives.
constexpr float kEyeHeight = 1.5f;
constexpr float kFollowRate = 10.0f;
constexpr float kTurnRate = 5.0f;
constexpr float kNeckTurnRate = 10.0f;
constexpr float kNeckTilt = -20.0f;
constexpr int kCameraModes = 3;
constexpr int kThroughTheirEyes = 2;

// The walk starts at the part itself, so an object counts as part of itself.
bool IsPartOf(const Object& part, const Object& whole)
{
    for (const Object* at = &part; at; at = at->Parent().Ptr())
        if (at == &whole)
            return true;
    return false;
}

} // namespace

void MPGameManager::UpdateDeathCamera()
{
    if (!deathCamTarget || !deathCam)
        return;
    const float step = FrameTime();
    Object& camera = *deathCam;
    // Mode 2 needs the neck; without one it falls through to the follow view below.
    if (deathCamId == kThroughTheirEyes && deathcamAvatarNeck) {
        const Object& neck = *deathcamAvatarNeck;
        camera.SetPosition(neck.Position() + neck.Forward() * neckOffset.z + neck.Up() * neckOffset.y +
                           neck.Right() * neckOffset.x);
        camera.SetRotation(glm::slerp(camera.Rotation(), neck.Rotation() * Euler(kNeckTilt, 0, 0),
                                      std::min(1.0f, step * kNeckTurnRate)));
        return;
    }
    Object& target = *deathCamTarget;
    // The remainder keeps the index in range when there are fewer offsets than modes: with two
    // offsets, mode 2 uses entry 0.
    const Vec3 offset = DeathCamOffsets.empty()
                            ? Vec3{}
                            : DeathCamOffsets[static_cast<std::size_t>(deathCamId) % DeathCamOffsets.size()];
    const Vec3 from = target.Position();
    Vec3 wanted = from + target.Forward() * offset.z + target.Up() * offset.y + target.Right() * offset.x;
    // This replaces the height just computed, so only the horizontal part of the offset survives.
    wanted.y = from.y + kEyeHeight;
    // A wall between the killer and the camera pulls the camera in; the killer's own body does not.
    const Vec3 line = wanted - from;
    for (const RayHit& hit : CastRayAll(from, line, glm::length(line), kAllLayers, Triggers::Ignore))
        if (!IsPartOf(hit.StruckObject(), target.Root())) {
            wanted = {hit.point.x, from.y + KillCamYPos, hit.point.z};
            break;
        }
    // Each frame covers a share of the remaining way: a step of 0.02 s moves 0.2 of it. The cap at
    // 1 stops a frame longer than 0.1 s from overshooting.
    camera.SetPosition(glm::mix(camera.Position(), wanted, std::min(1.0f, step * kFollowRate)));
    // Mode 1 looks the way the target faces; the others look back against it.
    const Vec3 look = deathCamId == 1 ? target.Forward() : -target.Forward();
    camera.SetRotation(glm::slerp(camera.Rotation(), LookRotation(look), std::min(1.0f, step * kTurnRate)));
}

void MPGameManager::ChangeSpectateCamera()
{
    // Steps through 0, 1, 2 and back to 0.
    deathCamId = (deathCamId + 1) % kCameraModes;
}

} // namespace vex
