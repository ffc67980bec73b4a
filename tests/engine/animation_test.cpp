/*
 * Drives an Animator over a small tree of root, arm, forearm and hand, and reads the outcome from
 * the hand's position, the puppet's fields or the name of the state. Tests build clips and state
 * machines in code, hand them to Animate, then move time on with RunFrames, RunFor or Advance. The
 * first two tests sample tracks directly and need no animator.
 */
#include "engine/animation/animator.h"
#include "support/engine_test.h"

#include <array>
#include <bit>
#include <cstdint>

namespace vex {
namespace {

struct Puppet : Component {
    // The target of clip events. Appending makes a repeated, missing or misplaced event show in
    // the string.
    void Note(char letter) { notes += letter; }

    std::string notes;
    Color color = kBlack;
};

// Asks for a look and a reach with the same goal and weight on each IK pass, so a test only
// changes the fields and runs another frame.
struct Reacher : Component, IkUser {
    void OnIkPass(Ik& ik) override
    {
        ik.LookAt(goal, weight);
        ik.Reach(ik.rightArm, goal, weight);
    }

    Vec3 goal;
    float weight = 1.0f;
};

// A single key holds the hand at one x throughout, so the result of a blend is a plain weighted
// mean of such numbers.
Clip HandAt(std::string name, float x)
{
    return Clip::Loop(std::move(name), 1).Move("Hand", {{0, {x, 0, 0}}});
}

class AnimationTest : public EngineTest {
protected:
    Animator& Animate(const StateMachineBuilder& builder) { return root.Add<Animator>(builder.Build()); }
    float HandX() const { return hand.LocalPosition().x; }

    // Members are initialised in the order of declaration, so each parent must stand above its
    // child. The two halves of the arm are 0.5 long each, which gives a reach of 1 from a shoulder
    // at height 1.
    Object& root = NewObject("Root");
    Object& arm = root.AddChild("Arm", {0, 1, 0});
    Object& forearm = arm.AddChild("Forearm", {0, -0.5f, 0});
    Object& hand = forearm.AddChild("Hand", {0, -0.5f, 0});
    Puppet& puppet = root.Add<Puppet>();
};

TEST_F(AnimationTest, LoopPassesThroughItsKeysAndClosesWithoutOvershoot)
{
    // The rise of 9 within 0.1 s, followed by 1 within 0.9 s, is where a careless smooth curve
    // would swing past 10.
    const Track track = Clip::Loop("Bob", 2).Move("", {{0.5f, 0}, {0.6f, 9}, {1.5f, 10}}).tracks[0];
    EXPECT_FLOAT_EQ(track.Sample(0.6f).x, 9);
    // Both ends of the loop lie between the last key and the first, so they agree only if the
    // curve runs on across the seam.
    EXPECT_FLOAT_EQ(track.Sample(0).x, track.Sample(2).x);
    for (float time = 0; time < 2; time += 0.01f) {
        EXPECT_GE(track.Sample(time).x, 0);
        EXPECT_LE(track.Sample(time).x, 10);
    }
}

TEST_F(AnimationTest, TracksThatHoldStillBlendAsIfSampledAtEveryMoment)
{
    // Such tracks are worked out once. A zero of negative sign comes back positive between keys, so it must not count.
    const Clip clip = Clip::Loop("Keys", 1)
                          .Turn("Arm", {{0, {30, 0, -0.0f}}})
                          .Turn("Hand", {{0, {0, 20, 0}}, {0.5f, {0, 20, 0}}})
                          .Move("Forearm", {{0, {-0.0f, 1, 0}}, {0.5f, {-0.0f, 1, 0}}})
                          .Move("Hand", {{0, {1, 2, 3}}, {0.4f, {1, 2, 3}}, {0.7f, {1, 2, 4}}});
    // Compares bit patterns, because == holds 0 and -0 to be equal.
    const auto bits = [](Vec4 value) {
        return std::array{std::bit_cast<std::uint32_t>(value.x), std::bit_cast<std::uint32_t>(value.y),
                          std::bit_cast<std::uint32_t>(value.z), std::bit_cast<std::uint32_t>(value.w)};
    };
    for (const Track& track : clip.tracks) {
        for (float time = 0; time <= 1; time += 0.05f) {
            const Vec4 sample = track.Sample(time);
            const bool isTurn = track.property.kind == Property::Kind::Rotation;
            // Sample gives a turn as Euler angles, BlendSample as a packed rotation, so the former
            // is converted before comparing.
            const Vec4 blended = isTurn ? PackRotation(Euler(Vec3(sample))) : sample;
            EXPECT_EQ(bits(track.BlendSample(time)), bits(blended)) << track.target << " at " << time;
        }
    }
}

TEST_F(AnimationTest, EventsComeOnceAndInOrderWhateverTheFrameLength)
{
    // The events are added in reverse order of time. Draw gives a and b by 0.5 s. Fire then starts
    // with c, gives d and c at 0.75 s and again at 1 s, and the run ends at 1.125 s: "abcdcdc".
    const Clip draw = Clip::Once("Draw", 0.5f).Event(0.5f, &Puppet::Note, 'b').Event(0, &Puppet::Note, 'a');
    const Clip fire = Clip::Loop("Fire", 0.25f).Event(0, &Puppet::Note, 'c').Event(0.25f, &Puppet::Note, 'd');
    Animator& animator = Animate(StateMachineBuilder().State(draw).Then("Fire").State(fire));
    for (const int frames : {1, 2, 9, 500}) {
        // Nine frames of 0.125 s land exactly on the event times, and this run also shows that
        // events come while the animator is unseen.
        animator.isSeen = frames != 9;
        animator.Restart();
        for (int i = 0; i < frames; ++i)
            animator.Advance(1.125f / static_cast<float>(frames));
        EXPECT_EQ(std::exchange(puppet.notes, ""), "abcdcdc") << frames << " frames";
    }
}

TEST_F(AnimationTest, TriggerWaitsForAnUninterruptedStateAndIsUsedUp)
{
    StateMachineBuilder builder;
    builder.State(Clip::Once("Throw", 1)).Uninterrupted().Then("Idle").Empty("Idle");
    Animator& animator = Animate(builder.State(Clip::Once("Reload", 1)).FromAny(When::Fired("Reload")).Then("Idle"));
    animator.SetTrigger("Reload");
    // A trigger that no transition names must do no harm.
    animator.SetTrigger("Unknown");
    RunFor(0.9f);
    EXPECT_EQ(animator.StateName(), "Throw");
    RunFor(0.3f);
    // Throw lasts 1 s, so at 0.9 s the trigger still waits and at 1.2 s it has taken effect.
    EXPECT_EQ(animator.StateName(), "Reload");
    RunFor(1);
    // If the trigger were not used up, the transition from any state would lead straight back to
    // Reload.
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimationTest, BlendsFadesAndLayersMix)
{
    StateMachineBuilder builder;
    builder.Blend("Move", "speed", {{0, HandAt("Idle", 0)}, {1, HandAt("Walk", 2)}, {3, HandAt("Run", 10)}});
    builder.While("Aim", HandAt("Aim", 20), 1).Layer(0, Layering::Additive).State(HandAt("Sway", 4));
    Animator& animator = Animate(builder);
    // Speeds beyond the ends hold the end clips. Between them the blend is linear: 2 lies halfway
    // from 1 to 3, so x lies halfway from 2 to 10, at 6.
    for (const auto& [speed, x] : {std::pair{-1.0f, 0}, {0.5f, 1}, {2.0f, 6}, {9.0f, 10}}) {
        animator.SetFloat("speed", speed);
        RunFrames();
        EXPECT_NEAR(HandX(), x, 1e-4);
    }
    animator.SetBool("Aim", true);
    RunFrames(30);
    // Half of the one-second fade has passed: halfway from 10 to 20.
    EXPECT_NEAR(HandX(), 15, 0.01);

    animator.SetBool("Aim", false);
    RunFrames();
    EXPECT_NEAR(HandX(), 15, 0.5) << "an interrupted fade must not jump";
    animator.SetLayerWeight(2, 0.5f);
    RunFor(1.1f);
    // The fade back to 10 is over, and the additive layer adds 4 at half weight.
    EXPECT_NEAR(HandX(), 12, 1e-4);
}

TEST_F(AnimationTest, DrivenValuesReturnToRestAndAreThenLeftAloneEvenInAPause)
{
    // Hidden before the animator is added, so that hidden is the state of rest to return to.
    hand.SetActive(false);
    const Clip flash = Clip::Once("Flash", 0.5f).Drive<&Puppet::color>("", {{0, kWhite}}).Show("Hand", {{0, true}});
    Animator& animator = Animate(StateMachineBuilder().State(Clip::Loop("Idle", 1)).OneShot("Flash", flash));
    animator.usesRealTime = true;
    // With game time at a standstill, only real time can carry the flash to its end.
    SetTimeScale(0);
    animator.SetTrigger("Flash");
    RunFrames();
    EXPECT_EQ(puppet.color, kWhite);
    EXPECT_TRUE(hand.IsActive());
    RunFor(0.6f);
    EXPECT_EQ(puppet.color, kBlack);
    EXPECT_FALSE(hand.IsActive());
    // Set once the flash is over: an animator that went on writing the rest value would turn it
    // black again.
    puppet.color = kClear;
    RunFrames();
    EXPECT_EQ(puppet.color, kClear);
}

TEST_F(AnimationTest, CloneOfAPosedTreeStartsAfreshAndMovesOnlyItself)
{
    Animator& animator = Animate(StateMachineBuilder().State(HandAt("Idle", 1)).State(HandAt("Wave", 5)));
    animator.Play("Wave");
    RunFrames();
    const Object& copy = Clone(root);
    RunFrames();
    // The copy begins in the first state, at x = 1, though it was taken from a tree posed at 5.
    EXPECT_FLOAT_EQ(copy.FindBelow("Hand")->LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(HandX(), 5);

    // Switching the component off and on keeps the state, while deactivating its object goes back
    // to the first one.
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    EXPECT_EQ(animator.StateName(), "Wave");
    root.SetActive(false);
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimationTest, IkReachesAndLooksThenLetsGo)
{
    Object& head = root.AddChild("Head", {0, 1.5f, 0});
    Ik& ik = Animate(StateMachineBuilder().Empty("Idle")).ik;
    ik.chest = root;
    ik.head = head;
    ik.rightArm = {arm, forearm, hand};
    Reacher& reacher = root.Add<Reacher>();
    // About 0.68 from the shoulder, so the arm has to bend to touch it.
    reacher.goal = {0.3f, 1.1f, 0.6f};
    RunFrames(2);
    EXPECT_LT(Distance(hand.Position(), reacher.goal), 0.005f);
    EXPECT_LT(Angle(head.Forward(), reacher.goal - head.Position()), 0.5f);

    reacher.goal = {0, 1, 9};
    RunFrames();
    // The goal is 9 ahead of the shoulder, so the arm stretches towards it and ends at its full
    // length of 1.
    EXPECT_LT(Distance(hand.Position(), {0, 1, 1}), 0.005f);

    reacher.weight = 0;
    RunFrames();
    // At rest the arm hangs from height 1 and puts the hand at the origin, so its length is the
    // distance from rest.
    EXPECT_LT(Length(hand.Position()), 1e-4f);
}

} // namespace
} // namespace vex
