#pragma once

#include "engine/scene/object.h"

#include <vector>

namespace vex {

class NetView;

/// A player's avatar in a match. Every client holds a copy of each: the owner's takes input and plays; the others
/// follow the owner's stream and stand among the hub's `otherPlayers`.
class MPPlayerController : public Component {
public:
    static constexpr int kMaxHealth = 100;

    Ref<NetView> pv;
    Ref<Object> lookCamera;                 ///< The eyes, with the camera of the owner's copy.
    std::vector<Ref<Component>> ownerOnly;  ///< Walking, looking and the camera: off on others' copies.
    std::vector<Ref<Object>> ownerObjects;  ///< The first-person rig: hidden on others' copies.
    std::vector<Ref<Object>> othersObjects; ///< The body that others see: hidden on the owner's copy.
    int myteamId = 0;
    int health = kMaxHealth;
    bool isDead = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    bool IsMine() const;
    /// Places the avatar at the hub's spawn point and revives it.
    void Respawn();
};

} // namespace vex
