#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace vex {

class DirectionMarker;
class MySceneManager;

/// The sandbox city's own singleton: its car spawn points, cash points and guide arrow. Online in another mode it
/// takes away what only the sandbox has.
class SandBoxManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<SandBoxManager> Instance;
    static constexpr float kStreamCheck = 0.5f;

    std::vector<Ref<Object>> spawnPoints; ///< Car spawn points, in the order that "RPC_SetSpawnPoint" counts them.
    std::vector<Ref<Object>> cashSpawnPoints;
    std::vector<Ref<Object>> sandboxObjectsToDestroy;
    Ref<DirectionMarker> directionMarker;
    Ref<MySceneManager> streaming; ///< The city's parts, streamed around the local avatar.

    void OnCreate() override;
    void OnDestroy() override;
    /// A uniformly random cash point; none when there are none.
    Ref<Object> GetRandomCashPoint() const;
    void OnBecamePolice() {}

private:
    void FollowAvatar();
};

/// On objects of the single-player city that the online city lacks.
class DestroySB : public Component {
public:
    void OnStart() override;
};

/// A door that stands open online.
class DoorSB : public Component {
public:
    void OnStart() override;
};

/// The gun shop's counter online: the local avatar buys ammunition there.
class GunShop : public Component {
public:
    float reach = 4.0f; ///< How close to the counter the avatar must stand for its button to show.
    Ref<Object> buyButton;

    void OnFrame() override;
    void BuyAmmo();
};

/// Reserved for the sandbox's timed events; it has none yet.
class MPEventManager : public Component {};

/// A cash object of the sandbox: it turns, and the local avatar that touches it collects it.
class MPCash : public Component {
public:
    static constexpr const char* kTemplate = "MPCash";
    static constexpr float kTurnRate = 90.0f; ///< Degrees a second.

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vex
