#pragma once

#include "content/models/people/skeleton.h"
#include "engine/animation/state_machine.h"

namespace vex {

/// The angles of an arm or a leg, in degrees. They mean the same on both sides.
struct Limb {
    float forward = 0.0f; ///< From hanging: 90 points ahead, 180 up.
    float out = 0.0f;     ///< Away from the body; below 0 across it.
    float bend = 0.0f;    ///< Of the elbow or knee.
    float twist = 0.0f;   ///< Turns the bend outward.
    float tip = 0.0f;     ///< Tilts the fist down, or points the toes.
};

/// One pose of a person, written as a chain: `Stance().Arms({90}).Head(0, 30)`. The hips sink by themselves until the
/// lower foot is on the ground, and feet stay level with it.
class Stance {
public:
    /// These take pitch, yaw and roll: leaning forward, turning right, tilting left.
    Stance Hips(float pitch, float yaw = 0, float roll = 0) const { return With(&Stance::hips, {pitch, yaw, roll}); }
    Stance Chest(float pitch, float yaw = 0, float roll = 0) const { return With(&Stance::chest, {pitch, yaw, roll}); }
    Stance Head(float pitch, float yaw = 0, float roll = 0) const { return With(&Stance::head, {pitch, yaw, roll}); }

    Stance LeftArm(Limb limb) const { return With(&Stance::leftArm, limb); }
    Stance RightArm(Limb limb) const { return With(&Stance::rightArm, limb); }
    Stance Arms(Limb both) const { return Arms(both, both); }
    Stance Arms(Limb left, Limb right) const { return LeftArm(left).RightArm(right); }
    Stance Legs(Limb both) const { return Legs(both, both); }
    Stance Legs(Limb left, Limb right) const { return With(&Stance::leftLeg, left).With(&Stance::rightLeg, right); }

    /// Moves the whole body; `y` lifts it off the ground.
    Stance Shift(float x, float y = 0, float z = 0) const { return With(&Stance::shift, {x, y, z}); }

    /// Holds the hips at this height whatever the legs do: for sitting and lying.
    Stance HipsAt(float height) const { return With(&Stance::hipHeight, height); }

    /// From 0, shut, to 1.
    Stance Mouth(float open) const { return With(&Stance::mouth, open); }

    /// From -1, worried, to 1, furious.
    Stance Frown(float anger) const { return With(&Stance::frown, anger); }

    Stance Mirrored() const;

    /// Pitch, yaw and roll of each bone.
    std::array<Vec3, skeleton::kBoneCount> Angles() const;
    Vec3 HipsOffset() const;
    Vec3 MouthScale() const;

private:
    template <class T>
    Stance With(T Stance::*part, std::type_identity_t<T> value) const
    {
        Stance changed = *this;
        changed.*part = value;
        return changed;
    }

    Vec3 hips;
    Vec3 chest;
    Vec3 head;
    Limb leftArm{0, 8, 10};
    Limb rightArm{0, 8, 10};
    Limb leftLeg{0, 2};
    Limb rightLeg{0, 2};
    Vec3 shift;
    std::optional<float> hipHeight;
    float mouth = 0.0f;
    float frown = 0.0f;
};

struct TimedStance {
    float time;
    Stance stance;
};

/// Keys `clip` with stances at their times.
Clip Posed(Clip clip, const std::vector<TimedStance>& keys);

/// Goes round the stances at an even pace.
Clip Cycle(std::string name, float seconds, const std::vector<Stance>& stances);

/// Goes round the stances and then their mirror images: two steps from one.
Clip MirroredCycle(std::string name, float seconds, std::vector<Stance> stances);

/// Holds a stance, breathing.
Clip Hold(std::string name, const Stance& stance);

/// The clip from the waist up, for a layer that leaves the legs to another.
Clip UpperBody(Clip clip);

} // namespace vex
