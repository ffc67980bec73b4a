#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"

namespace vex {

class Animator;
class Body;
class Label;
class Widget;

/// The bowling lane: aim on one swinging meter, pick the power on another, then tap either side of the screen to spin
/// the rolling ball. Each frame of pins pays for itself.
class BowlingMGR : public Component {
public:
    enum State { Idle, Aiming, Powering, Rolling };

    Ref<Animator> player; ///< The bowler: integer "React" (0 waits, 1 cheers, 2 sulks), trigger "Throw".
    Ref<Animator> uiAnim; ///< The meters' panel, by its integer "state".
    Ref<Animator> cam;    ///< The lane camera: "throw" follows the ball, "Cheer" comes back.
    Ref<Body> ball;
    std::vector<Ref<Object>> pins;
    std::vector<Vec3> pinPositions;
    Vec3 playerPosIni;
    Quat playerRotini;
    Ref<Object> fakeBall;  ///< The ball in the bowler's hand.
    Ref<Object> showStuff; ///< Scenery in the way of the lane while it is played.
    Ref<Object> quitBtn;
    Ref<Object> spinTxts;
    std::vector<Ref<Object>> lights;
    Ref<Widget> angleSelector, powSelector;
    float difficulty = 2.0f; ///< How fast the meters swing.
    int gameState = Idle;
    SoundClip bowlThrow, strikeSound;
    Ref<Label> scoreTxt;

    float xPos = 0.0f, yPos = 0.0f;
    float t = 0.0f;
    float angle = 0.0f, power = 0.0f, spin = 0.0f;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void StartGame();
    void ShowGameUI();
    void ThrowBall();
    /// The bowler's release frame.
    void SpawnBall();
    void ThrowCam();
    void CheckHits();
    void CheckScore();
    void ResetPins();
    void QuitMiniGame();

private:
    void ReturnBowler();
    int PinsLeaning(float upright) const;
    std::string Comment() const;
};

/// On the bowler, to pass on its release frame, and on the ball, to tell the lane when it reaches the pins.
class BowlingZorp : public Component {
public:
    bool canHit = true;

    void OnContactEnter(const Contact& contact) override;

    void SpawnBall();
    void ResetHit() { canHit = true; }
};

} // namespace vex
