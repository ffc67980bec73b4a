#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

class Mission;

/// A checkpoint race against the clock. Its object stays off until the race is first started, and on after that.
class RaceManager : public Component {
public:
    static constexpr float kCountDownSeconds = 6.0f;
    static constexpr float kGateReach = 16.0f;
    static constexpr int kPenaltyBonus = 3;     ///< Seconds granted after each lost race...
    static constexpr int kMostBonusToGrow = 19; ///< ...while the bonus is at most this.

    std::vector<Ref<Object>> checkPoints; ///< In driving order.
    Ref<Object> car;
    Ref<Object> startCarPos;
    int tarPoint = 0;
    int timer = 0;     ///< Seconds left.
    int extraTime = 0; ///< Grows with each lost race.
    int raceTime = 60; ///< Seconds.
    Ref<Mission> myMission;
    Ref<Object> CDAnim; ///< The count-down display.
    SoundClip gogogo;
    Ref<Object> JumpOutBtn;

    void OnPhysicsStep() override;
    void OnFrame() override;

    void StartCountDown();
    void StartRace();
    void CheckRaceTime();
    void RaceCompleted(bool won);

    /// From the start until won or lost.
    bool IsRacing() const { return isRacing; }

private:
    void PassGate();
    void PlaceGate(const Object& checkPoint);

    bool isRacing = false;
};

} // namespace vex
