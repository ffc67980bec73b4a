#pragma once

#include "engine/scene/object.h"

namespace vex {

class Animator;
class Quest;

/// A thing to be carried somewhere: the task is done once it is near enough to its destination.
class QuestDelivery : public Component {
public:
    static constexpr float kReach = 3.0f; ///< World units.

    Ref<Object> destination;
    Ref<Object> objectToDeliver;
    Ref<Quest> myQuest;

    void OnEnable() override;
    void OnStart() override;

private:
    void CheckDelivery();
};

/// A pickup on the way of a quest, as a trigger: walking into it counts one thing fetched.
class ObjectDelivery : public Component {
public:
    Ref<Quest> myQuest;          ///< Of its parent.
    Ref<Object> collectedObject; ///< Shown once it is collected.
    Ref<Object> OBJECTtOdISABLE; ///< Hidden once it is collected.

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vex
