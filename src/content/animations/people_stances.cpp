/*
 * Gives fixed poses as values, each made from the default Stance or from another pose here by
 * setting some parts and leaving the rest. Clips also start from them, so a change to Guard or
 * Crouching moves the attacks or gaits built on it.
 */
#include "content/animations/people_clips.h"

namespace vex::stances {

Stance Standing()
{
    return {};
}

Stance HandsOnHips()
{
    return Stance().Arms({-12, 42, 88, -78}).Legs({0, 7}).Chest(-4);
}

Stance ArmsFolded()
{
    return Stance().Arms({48, 4, 95, -68}, {36, 4, 95, -66}).Legs({0, 6}).Chest(-4);
}

Stance HandsUp()
{
    return Stance().Arms({10, 95, 70, 85}).Frown(-1).Mouth(0.5f);
}

Stance Selfie()
{
    return Stance().Arms({30, 50, 120, 50}, {104, 24, 8}).Head(-6, 8, -8).Chest(-3, -10);
}

Stance Sitting()
{
    return Stance().HipsAt(0.14f).Legs({86, 6, 70}).Arms({24, 4, 42, -14}).Chest(-4);
}

Stance Driving()
{
    // Hip height comes from Sitting, so both poses fit the same seat.
    return Sitting().Legs({88, 7, 34, 0, 20}).Arms({58, -4, 32, -14}).Chest(-6).Head(5);
}

Stance Riding()
{
    return Stance().HipsAt(0.14f).Hips(12).Legs({72, 24, 82, 0, -10}).Chest(16).Head(-22).Arms({82, 12, 24});
}

Stance Scooting()
{
    return Stance().Legs({8, 4, 16}).Chest(8).Head(-6).Arms({36, 0, 46, -8});
}

Stance Crouching()
{
    return Stance().Hips(18).Legs({98, 10, 112}, {62, 8, 122}).Chest(10).Head(-24).Arms({35, 10, 60});
}

Stance Prone()
{
    // Hips tip 88 forward; chest and head bend back 24 and 52, which leaves 12, so the face looks
    // ahead.
    return Stance().HipsAt(0.2f).Hips(88).Chest(-24).Head(-52).Legs({0, 12, 8, 0, 50}).Arms({105, 14, 62, -20});
}

Stance Lying()
{
    return Stance().HipsAt(0.2f).Hips(-88).Head(14).Legs({0, 8}).Arms({0, 22, 10});
}

Stance Guard()
{
    return Stance()
        .Hips(4, 18)
        .Legs({24, 8, 24}, {-4, 9, 24})
        .Chest(6)
        .Head(-4, -18)
        .Arms({52, 6, 92, -14}, {34, 6, 116, -18})
        .Frown(1);
}

Stance AimingPistol()
{
    return Stance()
        .Legs({14, 8, 14}, {-6, 8, 10})
        .Arms({80, -26, 20, -40}, {90, -14})
        .Chest(0, 12)
        .Head(4, -12)
        .Frown(1);
}

Stance AimingRifle()
{
    // Legs and frown come from AimingPistol. The head's -24 cancels the turn of the chest.
    return AimingPistol().Chest(2, 24).Head(4, -24, -6).Arms({80, -44, 14}, {38, -6, 56, -22});
}

Stance CarryingRifle()
{
    return Stance().Arms({42, -14, 52, -28}, {8, 8, 68, -44});
}

} // namespace vex::stances
