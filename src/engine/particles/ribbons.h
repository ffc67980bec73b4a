#pragma once

#include <vector>

#include "engine/render/model_source.h"

namespace vex {

/// A band through points in the world that always turns its face to the camera.
class Ribbon : public ModelSource {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = kWhite;
    Color endColor = kWhite;
    Blend blend = Blend::Alpha;

    /// From start to end.
    virtual std::vector<Vec3> Path() const = 0;

    void AddModels(const View& view, std::vector<Model>& models) override;

private:
    Transient<MeshPtr> band;
};

/// A ribbon through given points: a laser, a rope.
class Line : public Ribbon {
public:
    std::vector<Vec3> points{Vec3{}, Vec3{}}; ///< In the world.

    std::vector<Vec3> Path() const override { return points; }
};

/// A ribbon that starts at its object and runs back along the way it came.
class Trail : public Ribbon {
public:
    float lifetime = 1.0f; ///< Seconds.
    float spacing = 0.2f;  ///< The least distance between two points.

    void Clear() { marks->clear(); }
    std::vector<Vec3> Path() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend void StepTrails(float seconds);

    struct Mark {
        Vec3 position;
        float age;
    };

    void Step(float seconds);

    Transient<std::vector<Mark>> marks; ///< Oldest first.
    RosterSeat trailSeat;
};

/// Lengthens and ages every trail. Once a frame, after everything has moved.
void StepTrails(float seconds);

} // namespace vex
