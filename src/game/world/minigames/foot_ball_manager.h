#pragma once

#include "engine/scene/object.h"

namespace vex {

class Body;
class FootBallerAI;
class Label;

/// The football pitch: one ball, the player's footballer and the AI's, and a goal at each end whose trigger is on
/// this object. A goal pauses play for three seconds and sets everyone back on their marks.
class FootBallManager : public Component {
public:
    float kickForce = 10.0f; ///< The ball's speed off the boot.
    Ref<Body> ball;
    Ref<FootBallerAI> player; ///< The footballer the user plays; it signs itself in.
    int redScore = 0, blueScore = 0;
    Ref<Label> scoreTxt;
    bool IsPlaying = true;          ///< Whether a goal counts.
    std::vector<Ref<Object>> stuff; ///< Whatever a goal sets back.
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    /// The kick button.
    void PlayerKick();
    void ResetGame();
    void KickTheBall(Object& kicker, const Object& goal);
};

} // namespace vex
