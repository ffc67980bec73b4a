/*
 * Builds the clips for getting about from a few key stances each. Several of them start from four
 * shared stances, restate the body parts in which they differ and go through MirroredCycle, which
 * follows the given half with its mirror image, so that one foot's step is enough. A change to a
 * shared stance therefore reaches several clips at once. Jump, Stumble and the two ways of getting
 * up have no such symmetry: they play once, from keys with times of their own.
 */
#include "content/animations/people_clips.h"

namespace vex::clips {
namespace {

// A gait is one step, from the left foot's landing to the moment the right leg passes it.

Stance WalkLanding()
{
    // The arms swing against the legs: the left leg is 30 forward while the left arm is 28 back.
    // The chest likewise turns 13 against the hips' 7, or the whole body would swing round with
    // the step.
    return Stance()
        .Legs({30, 2, 6, 0, -16}, {-22, 2, 20, 0, 26})
        .Arms({-28, 9, 14}, {26, 9, 34})
        .Hips(2, 7)
        .Chest(2, -13);
}

Stance WalkPassing()
{
    // The right knee bends 58 so that its foot clears the ground while the left leg carries the
    // weight.
    return Stance().Legs({0, 2, 4}, {24, 2, 58, 0, 14}).Arms({0, 10, 18}).Hips(2, 0, 2).Chest(1, 0, -3).Head(0, 0, 2);
}

Stance RunLanding()
{
    // Shift lifts the body by 0.14 here but not in RunPassing, and that difference is the bounce
    // of the run. The head tilts back 14 against a lean of 12 + 6 to keep the face forward.
    return Stance()
        .Hips(12, 8)
        .Legs({62, 2, 26, 0, -14}, {-26, 2, 62, 0, 75})
        .Chest(6, -18)
        .Head(-14, 10)
        .Arms({-52, 14, 72}, {58, 8, 92})
        .Shift(0, 0.14f);
}

Stance RunPassing()
{
    return Stance().Hips(12).Legs({30, 2, 42}, {42, 2, 112, 0, 55}).Chest(9).Head(-14).Arms({5, 12, 85});
}

} // namespace

Clip Idle()
{
    // The weight rests 0.015 to one side, and the mirrored half carries it over to the other.
    const Stance easy = Stance().Hips(0, 0, 2).Legs({0, 6}, {5, 2, 10}).Chest(0, 0, -3).Shift(0.015f);
    return MirroredCycle("Idle", 7, {easy.Head(0, 14, 2), easy.Chest(-3, 0, -2).Arms({2, 11, 16}).Head(-2, 4)});
}

Clip Walk()
{
    return MirroredCycle("Walk", 0.76f, {WalkLanding().Head(0, 6), WalkPassing()});
}

Clip Skip()
{
    const Stance hop = Stance().Legs({-8, 2, 8, 0, 35}, {68, 2, 84, 0, 25}).Arms({62, 16, 40}, {-48, 20, 14});
    return MirroredCycle("Skip", 0.84f,
                         {WalkLanding().Legs({26, 2, 34}, {-12, 2, 50, 0, 30}).Arms({0, 18, 24}).Mouth(0.2f),
                          hop.Shift(0, 0.17f).Head(-8, 0, 9).Chest(-4, 10).Mouth(0.7f)});
}

Clip Strut()
{
    return MirroredCycle("Strut", 0.8f,
                         {WalkLanding().Chest(-7, -24, 4).Head(-4, 16).Arms({-34, 22, 34}, {30, 16, 76, -30}),
                          WalkPassing().Chest(-5, 0, -6).Head(8, 0, 5).Arms({0, 24, 44, -20})});
}

Clip Sidestep(bool toTheRight)
{
    // A mirrored second half would carry the feet back again, so all four stances are written out
    // for Cycle. Going left mirrors each of them; the leading leg's sideways angle runs 0, 26, 22,
    // 2 in both directions.
    const auto facing = [&](const Stance& stance) { return toTheRight ? stance : stance.Mirrored(); };
    return Cycle("Sidestep", 0.42f,
                 {facing(Stance().Legs({8, 0, 16})), facing(Stance().Legs({4, 12, 8}, {24, 26, 40}).Shift(0, 0.04f)),
                  facing(Stance().Legs({8, 22, 16})), facing(Stance().Legs({24, 14, 44}, {4, 2, 8}).Shift(0, 0.04f))});
}

Clip Run()
{
    return MirroredCycle("Run", 0.52f, {RunLanding(), RunPassing()});
}

Clip Charge()
{
    return MirroredCycle("Charge", 0.5f, {RunLanding().Frown(1).Mouth(0.6f), RunPassing().Frown(1).Mouth(0.3f)});
}

Clip Flee()
{
    return MirroredCycle(
        "Flee", 0.48f,
        {RunLanding().Chest(-16, 0, 6).Head(-10, 14).Arms({15, 138, 12, 80}, {15, 100, 62, 80}).Mouth(1).Frown(-1),
         RunPassing().Chest(-12).Head(-12).Arms({20, 120, 34, 80}).Mouth(0.8f).Frown(-1)});
}

Clip Scurry()
{
    const Limb overHead{125, 34, 84, -24};
    return MirroredCycle("Scurry", 0.44f,
                         {RunLanding().Chest(18, -8).Head(0, 18).Arms(overHead).Mouth(0.7f).Frown(-1),
                          RunPassing().Chest(22).Head(0).Arms(overHead).Mouth(1).Frown(-1)});
}

Clip Dash()
{
    const Limb trailing{-62, 16, 0};
    // Hips and chest lean 12 + 32 together, so the head needs -38, far more than in Run, to look
    // ahead.
    return MirroredCycle("Dash", 0.42f,
                         {RunLanding().Chest(32, -5).Head(-38).Arms(trailing).Frown(1),
                          RunPassing().Chest(35).Head(-38).Arms(trailing).Frown(1)});
}

Clip Shamble()
{
    return MirroredCycle(
        "Shamble", 0.7f,
        {WalkLanding().Chest(12, -6, 9).Head(-8, 0, 16).Arms({112, 4, 8, 0, 40}, {90, 6, 14, 0, 40}).Mouth(1).Frown(1),
         WalkPassing().Chest(16, 0, 2).Head(-4, 0, 8).Arms({100, 4, 10, 0, 25}).Mouth(0.4f).Frown(1)});
}

Clip CrouchWalk()
{
    // Only the legs are restated below, so the lean and the arms stay those of Crouching.
    const Stance low = stances::Crouching();
    return MirroredCycle("CrouchWalk", 0.8f,
                         {low.Legs({98, 8, 84}, {44, 8, 92, 0, 35}), low.Legs({76, 8, 100}, {88, 8, 130, 0, 20})});
}

Clip Crawl()
{
    // One stance is enough: its mirror image draws up the other leg and reaches with the other
    // arm.
    return MirroredCycle("Crawl", 1.0f,
                         {stances::Prone()
                              .Chest(-22, 0, 8)
                              .Legs({0, 40, 55, 80, 40}, {0, 6, 6, 0, 50})
                              .Arms({80, 24, 90, -20}, {135, 10, 35, -20})});
}

Clip Jump()
{
    const Stance bent = Stance().Legs({38, 4, 66}).Chest(14).Arms({-30, 14, 24});
    // The hips stay at kHipHeight although the knees are bent, so the feet hang clear of the
    // ground.
    const Stance flying = Stance().HipsAt(skeleton::kHipHeight).Legs({62, 4, 88, 0, 20}, {8, 4, 56, 0, 30});
    return Posed(Clip::Once("Jump", 0.8f),
                 {{0, bent}, {0.2f, flying.Arms({40, 70, 40, 40})}, {0.5f, flying.Arms({20, 52, 30})}, {0.8f, bent}});
}

Clip Stumble()
{
    const Stance tripped = WalkLanding().Hips(22).Chest(20).Head(-26).Frown(-1).Mouth(1);
    // The first key is already thrown back, so a fade has to lead into it. Two lurching steps
    // follow, the left leg forward at 0.25 and the right at 0.55, and the last key is a walking
    // stance from which a gait can carry on.
    return Posed(Clip::Once("Stumble", 0.9f),
                 {{0, Stance().Chest(-16).Head(-14).Arms({50, 40, 30}).Frown(-1).Mouth(1)},
                  {0.25f, tripped.Legs({62, 4, 46}, {-26, 4, 40, 0, 50}).Arms({130, 40, 20}, {-50, 50, 20})},
                  {0.55f, tripped.Legs({-10, 4, 44, 0, 40}, {56, 4, 50}).Arms({-40, 55, 20}, {110, 45, 20})},
                  {0.9f, WalkPassing().Frown(-1)}});
}

Clip GetUpFromBack()
{
    const Stance sitting = Stance().HipsAt(0.16f).Hips(-18).Chest(24).Legs({92, 8, 62}).Arms({-42, 18, 8});
    // Starts exactly in Lying, so that it can follow that stance without a jump.
    return Posed(Clip::Once("GetUpFromBack", 1.6f),
                 {{0, stances::Lying()}, {0.55f, sitting}, {1.1f, stances::Crouching().Chest(30)}, {1.6f, Stance()}});
}

Clip GetUpFromFront()
{
    // Prone looks ahead with a raised chest; here the chest is level and the head is turned 50
    // aside. From 1.1 s on the keys are those of GetUpFromBack.
    const Stance flat = stances::Prone().Chest(0).Head(-10, 50).Arms({10, 50, 110});
    const Stance kneeling = Stance().HipsAt(0.48f).Hips(78).Head(-35).Legs({80, 6, 92, 0, 30}).Arms({78, 8, 10});
    return Posed(Clip::Once("GetUpFromFront", 1.6f),
                 {{0, flat}, {0.55f, kneeling}, {1.1f, stances::Crouching().Chest(30)}, {1.6f, Stance()}});
}

} // namespace vex::clips
