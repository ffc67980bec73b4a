/*
 * Builds the clips of gesture and combat: everyday ones as loops, greetings, blows and shots as
 * single plays. Each is a short list of stances, often copies of one base stance with a few parts
 * changed. Two helpers set the timing of the blows and shots, so that they fall at kImpactTime,
 * where the users of the clips attach their events. Another lays mouth movement over a finished
 * clip, and has to come last because it fills the clip's length.
 */
#include "content/animations/people_clips.h"

namespace vex::clips {
namespace {

constexpr float kGreetingSeconds = 1.5f;
constexpr float kSyllableSeconds = 0.23f;

/// Makes the mouth chatter for the whole clip.
Clip Chattering(Clip clip)
{
    // The uneven openings are used in turn and repeat after 5 * 0.23 = 1.15 s.
    constexpr std::array kOpenings{0.9f, 0.5f, 1.0f, 0.35f, 0.7f};
    Keyframes keys;
    // Only syllables that fit whole are added, so no key falls past the end. Speak, at 0.5 s, gets
    // two: the mouth is at rest at 0 and 0.23, and open at 0.115 and 0.345.
    for (int syllable = 0; (syllable + 1) * kSyllableSeconds <= clip.length; ++syllable) {
        keys.push_back({syllable * kSyllableSeconds, kOne});
        keys.push_back({(syllable + 0.5f) * kSyllableSeconds,
                        Stance().Mouth(kOpenings[syllable % kOpenings.size()]).MouthScale()});
    }
    // Brings the mouth to rest at the end, whatever time was left over, so that a looping clip
    // meets its first key without a jump.
    keys.push_back({clip.length, kOne});
    return clip.Scale(std::string(skeleton::kMouth), keys);
}

/// Winds up, lands the blow at kImpactTime, and recovers.
Clip Blow(std::string name, float seconds, const Stance& ready, const Stance& woundUp, const Stance& landed)
{
    // The keys must rise in time, so `seconds` has to exceed 0.45. The blow takes 0.12 s from the
    // wind-up at 0.23 to its landing at 0.35, and `landed` is given twice to hold it for a moment.
    // Ending in `ready` lets the clip be looped.
    return Posed(Clip::Once(std::move(name), seconds), {{0, ready},
                                                        {kImpactTime - 0.12f, woundUp},
                                                        {kImpactTime, landed},
                                                        {kImpactTime + 0.1f, landed},
                                                        {seconds, ready}});
}

Clip Shot(std::string name, float seconds, const Stance& aiming, const Stance& kicked)
{
    // The aim holds still until the shot, recoils 0.05 s later and is restored at 0.6, so a shot
    // must last at least that long. FireRifle ends right there; FirePistol has another 0.5 s,
    // which spaces its shots out when it loops.
    return Posed(Clip::Once(std::move(name), seconds),
                 {{0, aiming}, {kImpactTime, aiming}, {kImpactTime + 0.05f, kicked}, {kImpactTime + 0.25f, aiming}});
}

} // namespace

Clip Talk()
{
    const Stance open = Stance().Arms({20, 14, 72, 30}).Head(-4, 0, 4).Frown(-0.4f);
    return Chattering(Cycle("Talk", 3.2f,
                            {open, Stance().RightArm({38, 6, 84, -12}).Head(6, 8).Chest(3, -8), open.Head(4, 0, -5),
                             stances::HandsOnHips().LeftArm({32, 18, 66, 35}).Head(-3, -8).Chest(-2, 8)}));
}

Clip Rant()
{
    const Stance cross = stances::HandsOnHips().Frown(1);
    const Stance raised = cross.RightArm({78, 18, 92}).Chest(2, -10).Head(-6, 8);
    const Stance shaken = cross.RightArm({62, 14, 52}).Chest(12, -14).Head(0, 12);
    return Chattering(Cycle("Rant", 2.1f,
                            {raised, shaken, raised, shaken, cross.Arms({40, 70, 60, 60}).Chest(-8).Head(-14),
                             cross.Arms({30, 40, 40, 40}).Chest(8)}));
}

Clip UsePhone()
{
    const Stance reading =
        Stance().Arms({26, -4, 84, -34}, {34, -6, 84, -26}).Head(22).Chest(4).Legs({0, 5}, {6, 3, 12});
    const Stance tapping = reading.LeftArm({34, -8, 88, -42}).Head(24, 4);
    // The list both begins and ends with `reading`, so the figure rests on the phone across the
    // seam of the loop.
    return Cycle("UsePhone", 3.6f,
                 {reading, tapping, reading, tapping, reading, reading.Head(8, 0, 6).Chest(-4).Mouth(0.8f), reading});
}

Clip Cheer()
{
    return Cycle("Cheer", 0.55f,
                 {Stance().Legs({28, 6, 54}).Chest(6).Arms({20, 80, 95, 80}).Mouth(0.5f),
                  Stance().Legs({0, 8, 8, 0, 35}).Shift(0, 0.22f).Head(-14).Arms({10, 138, 10, 80}).Mouth(1)});
}

Clip Cower()
{
    const Stance low = Stance().Hips(24).Legs({104, 12, 122}).Arms({125, 34, 84, -24}).Frown(-1).Mouth(0.5f);
    // The mirror image differs only in the slight turn of chest and head, 2 and 3 to either side,
    // so swinging between the two in 0.24 s looks like trembling.
    return MirroredCycle("Cower", 0.24f, {low.Chest(18, 2).Head(6, 3)});
}

Clip Spar()
{
    return Cycle("Spar", 0.55f, {stances::Guard(), stances::Guard().Legs({34, 8, 44}, {6, 9, 44}).Chest(10)});
}

Clip Sway()
{
    const Stance slack = Stance().Legs({8, 6, 18}).Hips(0, 0, -4).Chest(14, 0, 10).Head(0, 8, 14).Frown(0.6f);
    return MirroredCycle("Sway", 2.2f, {slack.Arms({46, 8, 14, 0, 40}, {20, 14, 20, 0, 30}).Mouth(0.7f)});
}

Clip SitAndAim()
{
    const Stance seated = Stance().HipsAt(0.15f).Hips(-12).Legs({78, 14, 4}, {112, 10, 84}).LeftArm({-36, 16, 6});
    // The mirrored half swaps the arms: the figure aims with one hand while the other is behind
    // it, then changes over.
    return MirroredCycle("SitAndAim", 9, {seated.RightArm({86, 0, 4}).Chest(6, 18).Head(4, 6, -8).Frown(0.7f)});
}

Clip Greeting(int index)
{
    // Each greeting swings between two stances: a wave, both hands, a salute, a bow, finger guns and a fist pump.
    const Stance glad = Stance().Head(-4, 0, 7).Frown(-0.3f);
    // One row for each index from 0. A missing row would still compile and leave two default
    // stances, so kGreetingCount and the rows must change together.
    const std::array<std::array<Stance, 2>, kGreetingCount> greetings{{
        {glad.RightArm({15, 104, 62, 85}), glad.RightArm({15, 112, 8, 85})},
        {glad.Arms({15, 104, 60, 85}), glad.Arms({15, 116, 8, 85}).Head(-4, 0, -7)},
        {Stance().RightArm({48, 84, 112, 35}).Chest(-6), Stance().RightArm({48, 80, 84, 35}).Chest(-6).Head(-6)},
        {Stance().Chest(34).Head(10).Arms({-30, 20, 10}, {36, 0, 92, -70}),
         Stance().Chest(26).Head(-12).Arms({-30, 30, 10}, {36, 0, 92, -70})},
        {glad.Chest(-8, 10).Arms({62, 8, 26}, {24, 8, 84}), glad.Chest(-8, -10).Arms({24, 8, 84}, {62, 8, 26})},
        {glad.RightArm({135, 24, 16}).Chest(-6), glad.RightArm({70, 24, 100}).Chest(4)},
    }};
    // The index picks the row directly, so it must lie between 0 and kGreetingCount - 1.
    const auto& [one, other] = greetings[index];
    // The stances keep 0.25 s clear of both ends, which leaves room to fade the greeting in and
    // out.
    return Chattering(Posed(Clip::Once("Greeting" + std::to_string(index), kGreetingSeconds),
                            {{0.25f, one}, {0.5f, other}, {0.75f, one}, {1.0f, other}, {1.25f, one}}));
}

Clip Flinch()
{
    // Thrown back within 0.07 s, with the remaining 0.28 s for recovery: the sudden start is what
    // reads as a hit.
    return Posed(Clip::Once("Flinch", 0.35f),
                 {{0, Stance()},
                  {0.07f, Stance().Chest(-16, 8).Head(-14).Arms({30, 28, 50}).Mouth(1).Frown(-1)},
                  {0.35f, Stance()}});
}

Clip Speak()
{
    return Chattering(Clip::Once("Speak", 0.5f));
}

Clip Punch()
{
    const Stance guard = stances::Guard();
    // The head turns against the body to keep the face on the opponent. Guard has the hips at 18;
    // the wind-up adds 24 and the head takes off 38, which leaves 4, and on landing 18 - 46 + 28
    // leaves 0. The other blows from Guard are balanced in much the same way.
    return Blow("Punch", 0.9f, guard, guard.Chest(0, 24).Head(-4, -38).RightArm({-10, 30, 120}),
                guard.Chest(14, -46)
                    .Head(-10, 28)
                    .RightArm({100, 22, 4})
                    .LeftArm({20, 10, 110})
                    .Shift(0, 0, 0.16f)
                    .Mouth(0.8f));
}

Clip Slap()
{
    const Stance guard = stances::Guard();
    return Blow("Slap", 0.8f, guard, guard.Chest(-4, 30).Head(0, -42).RightArm({40, 95, 50, 50}),
                guard.Chest(10, -50).Head(-6, 30).RightArm({104, -16, 18, -60}).Mouth(0.6f));
}

Clip Claw()
{
    const Stance lurching = Stance().Legs({24, 8, 26}, {-8, 8, 20}).Frown(1).Chest(12).Arms({96, 8, 14, 0, 35});
    return Blow("Claw", 0.9f, lurching, lurching.Chest(-16).Head(-14).Arms({150, 34, 36, 0, 35}).Mouth(1),
                lurching.Chest(34).Head(-20).Arms({84, -10, 8, 0, 45}).Shift(0, 0, 0.18f).Mouth(0.6f));
}

Clip SwingBat()
{
    const Stance ready = stances::Guard().RightArm({40, 16, 84});
    return Blow("SwingBat", 1.0f, ready, ready.Chest(-14, 26).Head(6, -40).RightArm({140, 36, 64}),
                ready.Chest(24, -40).Head(-16, 24).RightArm({84, 12, 6, 0, 62}).Shift(0, 0, 0.14f).Mouth(0.8f));
}

Clip Kick()
{
    // The right leg swings from 42 back to 72 forward while its knee opens from 76 to 6, and the
    // arms trade places against it for balance.
    return Blow("Kick", 0.8f, Stance(),
                Stance().Legs({14, 3, 22}, {-42, 4, 76, 0, 70}).Chest(10).Arms({-20, 44, 20}, {36, 30, 20}),
                Stance().Hips(-10).Legs({-4, 3, 12}, {72, 0, 6, 0, -40}).Chest(6).Arms({50, 36, 20}, {-36, 36, 14}));
}

Clip Throw()
{
    const Stance guard = stances::Guard();
    return Blow("Throw", 0.9f, guard, guard.Chest(-16, 30).Head(4, -44).Arms({92, 0, 10}, {150, 50, 84}),
                guard.Chest(22, -44).Head(-16, 26).Arms({-20, 20, 50}, {122, 22, 8}).Mouth(0.6f));
}

Clip FirePistol()
{
    const Stance aiming = stances::AimingPistol();
    return Shot("FirePistol", 1.1f, aiming, aiming.Chest(-5, 12).Arms({90, -26, 28, -40}, {98, -14, 16, 0, -14}));
}

Clip FireRifle()
{
    const Stance aiming = stances::AimingRifle();
    // The arms are not restated, so the hands keep their grip while chest and head take the
    // recoil.
    return Shot("FireRifle", 0.6f, aiming, aiming.Chest(-4, 28).Head(6, -28, -6));
}

Clip Reload()
{
    const Stance holding = stances::CarryingRifle().RightArm({24, 4, 84, -26}).Head(18, 6);
    // The right arm is the same in every key, as it holds the gun. The left one leaves it, is back
    // at 0.9 and stays there while the chest jerks at 1.05.
    const Stance atGun = holding.LeftArm({40, -18, 68, -44});
    return Posed(Clip::Once("Reload", 1.3f), {{0, atGun},
                                              {0.45f, holding.LeftArm({-8, 14, 36, -30})},
                                              {0.9f, atGun},
                                              {1.05f, atGun.Chest(-4)},
                                              {1.3f, atGun}});
}

Clip Looping(Clip clip)
{
    // The flag is set on the caller's copy. For a loop without a jerk the first and last stances
    // must match, as they do in Blow, Shot and Reload.
    clip.loops = true;
    return clip;
}

} // namespace vex::clips
