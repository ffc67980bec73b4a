#pragma once

#include "engine/input/key.h"
#include "engine/scene/object.h"

namespace vex {

class Body;
class Slider;

/// A camera that flies anywhere: the mouse turns it, six keys push it, and it glides to a stop.
class FreeCam : public Component {
public:
    float AccelerationMod = 1.0f; ///< Added to the speed each frame a key is held, in units a frame.
    float XAxisSensitivity = 1.0f;
    float YAxisSensitivity = 1.0f;
    float DecelerationMod = 1.0f;      ///< Taken off each idle axis each frame.
    float MaxXAngle = 60.0f;           ///< Degrees up or down.
    float MaximumMovementSpeed = 1.0f; ///< Units a frame.
    Key Forwards = Key::W;
    Key Backwards = Key::S;
    Key Left = Key::A;
    Key Right = Key::D;
    Key Up = Key::Q;
    Key Down = Key::E;

    void OnStart() override { _moveSpeed = {}; }
    void OnFrame() override;

private:
    void Look();
    Vec3 KeyDirection() const;

    Vec3 _moveSpeed;
    Vec3 smoothSpeed;
    float _rotationX = 0.0f;
    float rotationHorizontal = 0.0f;
};

/// Drives its object like a toy tank from the arrow keys: turns on the spot and rolls forward, by a physics step's
/// worth each frame.
class CamMove : public Component {
public:
    void OnFrame() override;
};

/// A paper plane for trying out flight: the arrows tip it, a slider sets its speed, and a camera trails it.
class PlaneController : public Component {
public:
    Ref<Object> cam;
    float camDist = 20.0f;
    Ref<Slider> speedSlider;
    float speed = 20.0f;
    float up = 100.0f; ///< Degrees a step at a full key, unscaled by time.

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<Body> rb;
};

} // namespace vex
