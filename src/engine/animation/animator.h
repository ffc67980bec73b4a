#pragma once

#include "engine/animation/ik.h"
#include "engine/animation/pose_mixer.h"

namespace vex {

/// Plays a StateMachine on its object's tree.
///
/// Disabling it holds the pose and the state. Deactivating its object starts it afresh, parameters and all.
/// Unknown parameters and states are ignored. A clone starts afresh too.
class Animator : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    explicit Animator(StateMachinePtr machine = {}) : machine(std::move(machine)) {}

    float speed = 1.0f;
    bool usesRealTime = false; ///< Goes on, at its own pace, when the game is slowed or paused.
    bool keepsStateWhenHidden = false;
    bool rootMotion = false; ///< Lets clips that travel move the object.
    bool isSeen = true;      ///< While false, states and events go on but nothing is posed.
    Ik ik;

    /// May be null.
    const StateMachinePtr& Machine() const { return machine; }
    void SetMachine(StateMachinePtr next);

    void SetTrigger(std::string_view name) { SetFloat(name, 1.0f); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0.0f); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);

    /// Takes one step of `elapsed` seconds toward `value`, on an approach that needs about `dampTime` seconds.
    void SetFloat(std::string_view name, float value, float dampTime, float elapsed);

    bool GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// These enter the state on the first layer that has one of that name.
    void Play(std::string_view state, float normalizedTime = 0.0f) { Enter(state, 0.0f, normalizedTime); }
    void CrossFade(std::string_view state, float seconds) { Enter(state, seconds, 0.0f); }

    /// The state that is playing or fading in.
    std::string_view StateName(int layer = 0) const;
    bool IsIn(std::string_view state, int layer = 0) const { return StateName(layer) == state; }

    /// 1 at the end of the state's clip. It counts on through laps and past the end.
    float NormalizedTime(int layer = 0) const;
    void SetLayerWeight(int layer, float weight);

    /// Back to the first states, with every parameter cleared.
    void Restart();

    /// Plays on by `seconds` now, even on an inactive object. The frame loop does this for every running animator.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void UpdateAnimators();

    struct Progress {
        std::vector<float> parameters;
        std::vector<LayerPlayer> layers;
        bool isPoseStale = true;
        bool hasSoughtIkUser = false;
        Ref<Component> ikUser;
        IkUser* ikUserSide = nullptr; ///< The same component seen as an IkUser; good while `ikUser` is not empty.
    };

    Progress& Started() const;
    const LayerPlayer* FindLayer(int layer) const;
    void Enter(std::string_view state, float fade, float normalizedTime);
    void Travel(float seconds);
    void WritePose();
    void RunIkPass();

    StateMachinePtr machine;
    PoseMixer mixer;
    mutable Transient<Progress> progress;
    RosterSeat seat;
};

/// The animation pass of the frame.
void UpdateAnimators();

} // namespace vex
