#include "content/animations/people_clips.h"

namespace vex::clips {
namespace {

/// Half of a dance; the other half is its mirror image.
struct Routine {
    float seconds;
    std::vector<Stance> steps;
    float turnRate = 0.0f; ///< Degrees a second, for a dancer with root motion.
};

Routine RoutineOf(int number)
{
    const Stance dip = Stance().Legs({26, 10, 50}).Mouth(0.5f);
    const Stance tall = Stance().Legs({4, 8, 8}).Mouth(0.2f);
    const Stance hipOut = tall.Hips(0, 0, 12).Legs({4, 20, 8}, {10, -2, 22}).Chest(0, 0, -18).Shift(0.08f);
    const Limb onHip{-12, 42, 88, -78};
    const Limb raised{10, 135, 15, 80};
    switch (number) {
    case 1: // Disco: point at the ceiling, then at the floor.
        return {2.0f,
                {hipOut.Arms(onHip, {20, 138, 4}).Head(-14, 20), dip.Arms(onHip, {40, -30, 14}).Chest(14, -18),
                 hipOut.Arms(onHip, {20, 138, 4}).Head(-14, 20), dip.Arms({30, 10, 100, -40})}};
    case 2: // Hands in the air.
        return {1.1f, {hipOut.Arms({10, 150, 24, 80}, {10, 112, 6, 80}).Head(-8, 0, -8), dip.Arms({10, 112, 56, 80})}};
    case 3: // The twist.
        return {0.62f, {dip.Hips(8, 32).Chest(8, -56).Head(-10, 24).Arms({10, 38, 84}, {30, 30, 74})}, 25.0f};
    case 4: // The chicken.
        return {1.0f,
                {dip.Hips(22).Head(-26, 20).Arms({-10, 22, 135, -30}),
                 tall.Hips(14).Arms({-10, 84, 135, -30}).Head(-4, 20), dip.Hips(22).Head(-26).Arms({-10, 22, 135, -30}),
                 tall.Legs({0, 4, 6}, {66, 8, 100}).Arms({-10, 84, 135, -30})},
                -40.0f};
    case 5: // The robot, which holds each stance for a beat.
    {
        const Stance angular = tall.Arms({0, 88, 90, -90}, {0, 88, 90, 90}).Head(0, 50);
        const Stance bowed = tall.Chest(28, 35).Arms({0, 6, 90}, {55, 6, 90});
        return {2.8f, {angular, angular, bowed, bowed}};
    }
    case 6: // Squat and kick.
    {
        const Stance folded = stances::ArmsFolded().Arms({84, 4, 95, -80}, {74, 4, 95, -80}).Mouth(0.6f);
        return {0.9f, {folded.Legs({88, 12, 128}, {84, 8, 4, 0, -70}), folded.Legs({58, 14, 104}).Shift(0, 0.08f)}};
    }
    case 7: // Star jumps.
        return {1.5f,
                {dip.Arms({0, 14, 10}), tall.Legs({0, 30}).Arms(raised).Shift(0, 0.25f).Head(-10, 0, 8).Mouth(1)},
                60.0f};
    case 8: // Running on the spot.
        return {0.8f,
                {tall.Legs({0, 3, 8}, {82, 3, 100, 0, 20}).Arms({-30, 14, 96}).Shift(0, 0.05f),
                 tall.Legs({-26, 3, 10, 0, 20}, {34, 3, 36}).Arms({66, 8, 40}).Chest(10)}};
    case 9: // Beatboxing, with one hand for a microphone.
        return {2.0f,
                {dip.Arms({50, 26, 40}, {70, -6, 116, -30}).Chest(14, 10).Head(8).Mouth(1),
                 tall.Arms({76, 40, 74}, {70, -6, 116, -30}).Head(-8).Mouth(0),
                 dip.Arms({50, -10, 40}, {70, -6, 116, -30}).Chest(14, -6).Head(8).Mouth(1),
                 tall.Arms({56, 8, 100, -20}).Head(-8).Mouth(0)}};
    case 10: // Straight arms swing against the hips.
        return {0.7f, {hipOut.Arms({24, 48, 0}, {30, -34, 0}).Chest(0, 0, -10)}};
    case 11: // Headbanging.
        return {0.8f,
                {tall.Legs({8, 20, 16}).Chest(-14).Head(-20).Arms({20, 20, 80}, {145, 26, 20}).Mouth(1),
                 dip.Legs({24, 20, 44}).Chest(28).Head(22).Arms({60, 20, 70}).Frown(1)}};
    case 12: // Shadow boxing.
        return {
            1.2f,
            {stances::Guard().Chest(10, -44).Head(-6, 26).RightArm({98, 22, 4}), dip.Arms({40, 6, 110, -16}).Frown(1)}};
    case 13: // A pirouette.
        return {2.4f,
                {tall.Legs({0, 0, 0, 0, 45}, {30, 52, 110, 40, 60}).Arms({15, 128, 48, 85}).Shift(0, 0.08f).Head(-10),
                 dip.Arms({15, 78, 16})},
                200.0f};
    case 14: // The can-can.
        return {1.1f,
                {tall.Hips(-8).Legs({-6, 3, 6}, {104, 4, 4, 0, -70}).Arms({0, 84, 10}).Shift(0, 0.08f),
                 dip.Arms({0, 72, 24})}};
    case 15: // The hula.
        return {
            1.3f,
            {hipOut.Arms({70, -30, 50, -70}, {10, 84, 14, 80}).Head(0, 24), dip.Hips(-8).Chest(10).Arms({70, 20, 30})}};
    default: // Stretching from side to side.
        return {
            3.6f,
            {tall.Legs({0, 16}).Chest(0, 0, 28).Arms(onHip, {10, 150, 40, 85}), tall.Legs({0, 16}).Arms({0, 88, 0})}};
    }
}

} // namespace

Clip Dance(int number)
{
    const Routine routine = RoutineOf(number);
    return MirroredCycle("Dance" + std::to_string(number), routine.seconds, routine.steps).Travel({}, routine.turnRate);
}

} // namespace vex::clips
