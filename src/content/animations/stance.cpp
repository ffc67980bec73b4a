/*
 * Turns stances into bone angles, a hips offset and a mouth scale, and keys clips with them.
 * Stance::Angles() is the base: HipsOffset() follows the leg bones through its result to find the
 * ground, and Posed() samples both for every key. Cycle(), MirroredCycle() and Hold() only prepare
 * lists of stances that end up in Posed(). UpperBody() works the other way, taking tracks out of a
 * finished clip. Several steps lean on the order of the Bone enum, so reordering it changes what
 * they select.
 */
#include "content/animations/stance.h"

namespace vex {
namespace {

using namespace skeleton;

constexpr float kFullFrown = 24.0f; ///< Degrees of each brow.
constexpr Vec3 kOpenMouthScale{0.85f, 1.9f, 1.0f};
constexpr float kBreathSeconds = 3.2f;
constexpr float kLeft = -1.0f;
constexpr float kRightSide = 1.0f;

// A mirror image across the body's middle keeps its pitch, while yaw and roll change sign.
Vec3 Reflected(Vec3 angles)
{
    return {angles.x, -angles.y, -angles.z};
}

/// Fills in a limb's three bones. An elbow bends forward (-1) and a knee back (1).
void SetLimb(Vec3* bones, const Limb& limb, float side, float bendSign)
{
    // Positive pitch leans an upright part forward but would swing a hanging limb back, hence the
    // minus. `side` flips the roll: 8 out gives -8 on the left and 8 on the right.
    bones[0] = {-limb.forward, 0.0f, limb.out * side};
    bones[1] = {limb.bend * bendSign, limb.twist * side, 0.0f};
    bones[2] = {limb.tip, 0.0f, 0.0f};
}

/// How far the sole or the knee, whichever is lower, hangs below the hips.
float Drop(const std::array<Vec3, kBoneCount>& angles, Bone thigh)
{
    // Chains the rotations from the hips down, with positions measured from the hips. The knee
    // counts too because in a kneeling pose it is lower than the ankle.
    const Quat hips = Euler(angles[Hips]);
    const Quat upper = hips * Euler(angles[thigh]);
    const Vec3 knee = hips * kBones[thigh].offset + upper * kBones[thigh + 1].offset;
    const Vec3 ankle = knee + upper * Euler(angles[thigh + 1]) * kBones[thigh + 2].offset;
    return kAnkleHeight - std::min(knee.y, ankle.y);
}

template <class ValueOf>
Keyframes KeysOf(const std::vector<TimedStance>& stances, ValueOf valueOf)
{
    Keyframes keys;
    for (const auto& [time, stance] : stances)
        keys.push_back({time, valueOf(stance)});
    return keys;
}

bool Departs(const Keyframes& keys, Vec3 rest)
{
    return std::ranges::any_of(keys, [&](const Keyframe& key) { return Vec3(key.value.numbers) != rest; });
}

} // namespace

Stance Stance::Mirrored() const
{
    // Limb angles are relative to their side, so swapping left and right is enough. Hip height,
    // mouth and frown come along in the copies that the chain makes.
    Stance other = Arms(rightArm, leftArm).Legs(rightLeg, leftLeg).Shift(-shift.x, shift.y, shift.z);
    other.hips = Reflected(hips);
    other.chest = Reflected(chest);
    other.head = Reflected(head);
    return other;
}

std::array<Vec3, kBoneCount> Stance::Angles() const
{
    std::array<Vec3, kBoneCount> angles;
    // Inside a member function, plain Hips, Chest, Head, LeftArm and RightArm would find Stance's
    // own methods, so these need `Bone::`.
    angles[Bone::Hips] = hips;
    angles[Bone::Chest] = chest;
    angles[Bone::Head] = head;
    SetLimb(&angles[Bone::LeftArm], leftArm, kLeft, -1.0f);
    SetLimb(&angles[Bone::RightArm], rightArm, kRightSide, -1.0f);
    SetLimb(&angles[LeftThigh], leftLeg, kLeft, 1.0f);
    SetLimb(&angles[RightThigh], rightLeg, kRightSide, 1.0f);
    if (!hipHeight) {
        // Takes the pitch and roll gathered down the leg back out of the foot, leaving `tip` on
        // top. A thigh 30 forward (-30) and a knee bent 50 sum to 20, so the foot turns by -20.
        // Stances with a fixed hip height skip this.
        for (const Bone thigh : {LeftThigh, RightThigh}) {
            const Vec3 tilt = hips + angles[thigh] + angles[thigh + 1];
            angles[thigh + 2] -= Vec3{tilt.x, 0.0f, tilt.z};
        }
    }
    angles[LeftBrow].z = -frown * kFullFrown;
    angles[RightBrow].z = frown * kFullFrown;
    return angles;
}

Vec3 Stance::HipsOffset() const
{
    const std::array<Vec3, kBoneCount> angles = Angles();
    // The leg that reaches lower carries the body and the other may hang in the air. If that leg
    // reaches 0.1 less than kHipHeight, the hips sink by 0.1.
    const float height = hipHeight.value_or(std::max(Drop(angles, LeftThigh), Drop(angles, RightThigh)));
    return shift + kUp * (height - kHipHeight);
}

Vec3 Stance::MouthScale() const
{
    return Lerp(kOne, kOpenMouthScale, mouth);
}

Clip Posed(Clip clip, const std::vector<TimedStance>& keys)
{
    clip.Move(std::string(kBones[Hips].name), KeysOf(keys, [](const Stance& stance) { return stance.HipsOffset(); }));
    for (int bone = 0; bone < kBoneCount; ++bone) {
        // Wrists and the face are keyed only where they act, which leaves them to other layers and to game code.
        const bool isDetail = bone == LeftHand || bone == RightHand || bone > Head;
        // One key away from rest is enough to give a detail bone a track for the whole clip.
        const Keyframes turns = KeysOf(keys, [bone](const Stance& stance) { return stance.Angles()[bone]; });
        if (!isDetail || Departs(turns, {}))
            clip.Turn(std::string(kBones[bone].name), turns);
    }
    const Keyframes mouth = KeysOf(keys, [](const Stance& stance) { return stance.MouthScale(); });
    if (Departs(mouth, kOne))
        clip.Scale(std::string(kMouth), mouth);
    return clip;
}

Clip Cycle(std::string name, float seconds, const std::vector<Stance>& stances)
{
    std::vector<TimedStance> keys;
    keys.reserve(stances.size());
    // keys.size() is the index of the key being added. Four stances over 2 s land at 0, 0.5, 1 and
    // 1.5, which leaves the last half second for the way back to the first.
    for (const Stance& stance : stances)
        keys.push_back({seconds * static_cast<float>(keys.size()) / static_cast<float>(stances.size()), stance});
    return Posed(Clip::Loop(std::move(name), seconds), keys);
}

Clip MirroredCycle(std::string name, float seconds, std::vector<Stance> stances)
{
    // The count is taken before the loop because the list grows inside it. {A, B} becomes A, B,
    // mirrored A, mirrored B, so each stance is half a cycle from its image.
    for (std::size_t i = 0, count = stances.size(); i < count; ++i)
        stances.push_back(stances[i].Mirrored());
    return Cycle(std::move(name), seconds, stances);
}

Clip Hold(std::string name, const Stance& stance)
{
    // Breathing is a second key halfway round, at 1.6 s, with the chest 2.5 degrees further back
    // and the head slightly tipped. The legs are the same in both, so the hips stay still.
    const std::array<Vec3, kBoneCount> angles = stance.Angles();
    const Vec3 chest = angles[Chest] + Vec3{-2.5f, 0, 0};
    const Vec3 head = angles[Head] + Vec3{1.5f, 0, 1.5f};
    return Cycle(std::move(name), kBreathSeconds,
                 {stance, stance.Chest(chest.x, chest.y, chest.z).Head(head.x, head.y, head.z)});
}

Clip UpperBody(Clip clip)
{
    // Takes the bones listed before Chest as the lower body. Tracks are matched by target name, so
    // both the hips' movement and their turning go.
    const std::span lowerBody(kBones.data(), Chest);
    std::erase_if(clip.tracks, [&](const Track& track) {
        return std::ranges::find(lowerBody, track.target, &BoneInfo::name) != lowerBody.end();
    });
    return clip;
}

} // namespace vex
