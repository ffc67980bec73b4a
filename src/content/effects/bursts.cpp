/*
 * Builds the one-shot effects out of a few shared recipes. Each builder makes a main system
 * through NewBurst(), AddDebris() or AddPuffs(), overrides some of its values, and hangs any
 * further systems on that system's object. The parent therefore gains one child per effect, and
 * scaling that child scales the whole. The recipes write many fields, so overrides have to follow
 * them. What a caller changes on the returned system does not reach the systems below it.
 */
#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"

namespace vex::effects {
namespace {

using namespace palette;

/// One star that swells and is gone: the moment of a blow.
void AddPow(Object& parent, float size, Color color)
{
    // A single particle with no speed, so it stays on the spot where the blow landed.
    ParticleSystem& pow = NewBurst(parent, "Pow", 1);
    pow.shape = ParticleShape::Star;
    pow.isLit = false;
    pow.startColor = color;
    pow.speed = 0.0f;
    pow.lifetime = 0.12f;
    pow.size = size;
    pow.endSize = 2.0f;
}

/// Round puffs of about `size` that burst out, slow down and drift up.
ParticleSystem& AddPuffs(Object& parent, std::string name, int count, float size)
{
    ParticleSystem& puffs = NewBurst(parent, std::move(name), count);
    MakeSolid(puffs, BlobMesh(), 80);
    // Lengths, speeds and lift grow with `size` while drag and lifetime do not, so puffs of any
    // size go through the same motion in the same time. A size of 0.13 gives a radius of 0.052 and
    // speeds of about 0.33 to 0.72.
    puffs.radius = 0.4f * size;
    puffs.speed = {2.5f * size, 5.5f * size};
    puffs.drag = 4.0f;
    puffs.acceleration = {0, 3 * size, 0};
    puffs.lifetime = {0.5f, 0.9f};
    puffs.size = {0.7f * size, 1.3f * size};
    return puffs;
}

/// Solids that are thrown out and fall.
ParticleSystem& AddDebris(Object& parent, std::string name, int count, MeshPtr mesh)
{
    ParticleSystem& debris = NewBurst(parent, std::move(name), count);
    MakeSolid(debris, std::move(mesh), 600);
    debris.acceleration = kFalling;
    debris.speed = {2, 5.5f};
    debris.lifetime = {0.35f, 0.7f};
    // Replaces the smaller end size from MakeSolid(), so it has to come after that call.
    debris.endSize = 0.4f;
    return debris;
}

} // namespace

ParticleSystem& AddHitChips(Object& parent)
{
    ParticleSystem& chips = AddDebris(parent, "Hit", 9, ChipMesh());
    // The palette holds only white and a darker shade of it, which leaves the hue to startColor. A
    // caller can recolour the chips by that one field; the puff and the star keep their own
    // colours.
    chips.startColor = kStone;
    chips.palette = {kWhite, kWhite.Shaded(0.75f)};
    chips.speed = {1, 2.5f};
    chips.size = {0.035f, 0.08f};
    AddPuffs(chips.Owner(), "Puff", 4, 0.13f).startColor = kSnow;
    AddPow(chips.Owner(), 0.2f, kButter);
    return chips;
}

ParticleSystem& AddBlood(Object& parent)
{
    ParticleSystem& drops = AddDebris(parent, "Blood", 14, BlobMesh());
    drops.palette = {kRed, kRed, kMaroon};
    drops.size = {0.09f, 0.22f};
    AddPow(drops.Owner(), 0.5f, kRed);
    return drops;
}

ParticleSystem& AddSparks(Object& parent)
{
    ParticleSystem& sparks = NewBurst(parent, "Sparks", 18);
    MakeStreaks(sparks, 0.05f);
    // The object is not turned as AimUp() would do, so the cone opens along its forward axis and
    // the caller aims the sparks by turning the object.
    sparks.emitter = Emitter::Cone;
    sparks.coneAngle = 75;
    sparks.palette = {kYellow, kButter, kWhite};
    sparks.endTint = kOrange;
    sparks.speed = {4, 12};
    sparks.acceleration = kFalling;
    sparks.lifetime = {0.2f, 0.55f};
    sparks.size = {0.05f, 0.09f};
    return sparks;
}

ParticleSystem& AddSplinters(Object& parent)
{
    ParticleSystem& planks = AddDebris(parent, "Splinters", 16, PlankMesh());
    // A box throws along its own Z axis, so speeds from -5 to 5 send planks out on both sides of
    // the fence.
    planks.emitter = Emitter::Box;
    planks.boxSize = {3.5f, 1, 0.2f};
    planks.palette = {kSnow, kCream, kWood};
    planks.speed = {-5, 5};
    planks.lifetime = {0.6f, 0.9f};
    planks.size = {0.6f, 1.2f};

    // These need an object of their own: AimUp() turns the object it is given, and on the main one
    // it would tip the box off the line of the fence.
    ParticleSystem& tossed = AddDebris(planks.Owner(), "Tossed", 14, PlankMesh());
    AimUp(tossed, 45);
    tossed.radius = 1.2f;
    tossed.palette = planks.palette;
    tossed.speed = {5, 10};
    tossed.lifetime = {0.9f, 1.3f};
    tossed.size = {0.5f, 1.2f};
    AddDust(planks.Owner());
    return planks;
}

ParticleSystem& AddLeaves(Object& parent)
{
    constexpr Vec3 kCrown{0, 4, 0};
    ParticleSystem& trunk = AddDebris(parent, "Felled tree", 12, PlankMesh());
    trunk.palette = {kBrown, kWood};
    trunk.radius = 0.6f;
    trunk.speed = {4, 9};
    trunk.lifetime = {0.7f, 1.1f};
    trunk.size = {0.8f, 1.6f};

    // Clumps and leaves start at the height of the crown, 4 above the trunk's pieces, which fly
    // from the base.
    ParticleSystem& clumps = AddPuffs(trunk.Owner(), "Clumps", 10, 1.5f);
    clumps.Owner().SetLocalPosition(kCrown);
    clumps.palette = {kLeaf, kGreen, kGrass};
    // AddPuffs() made these drift upwards at 3 * 1.5 = 4.5; foliage has to come down instead.
    clumps.acceleration = kFalling;

    ParticleSystem& leaves = AddDebris(trunk.Owner(), "Leaves", 70, LeafMesh());
    leaves.Owner().SetLocalPosition(kCrown);
    leaves.palette = {kLeaf, kLime, kGreen, kForest};
    leaves.radius = 2.0f;
    leaves.speed = {3, 10};
    // Drag and a pull of 5 in place of 16 let the leaves float. They last up to 3 s, well after
    // the trunk's pieces are gone at about 1.1 s.
    leaves.drag = 2.5f;
    leaves.acceleration = {0, -5, 0};
    leaves.spin = {-300, 300};
    leaves.lifetime = {1.6f, 3.0f};
    leaves.size = {0.45f, 0.7f};
    return trunk;
}

ParticleSystem& AddDust(Object& parent)
{
    ParticleSystem& dust = AddPuffs(parent, "Dust", 10, 0.65f);
    // Replaces the sphere from NewBurst(), which would throw the puffs in all directions.
    dust.emitter = Emitter::Circle;
    dust.palette = {kPaving, kCream, kSnow};
    return dust;
}

ParticleSystem& AddStars(Object& parent)
{
    ParticleSystem& stars = NewBurst(parent, "Stars", 9);
    stars.shape = ParticleShape::Star;
    stars.isLit = false;
    stars.palette = {kYellow, kButter, kGold};
    stars.speed = {3, 6};
    stars.drag = 4.0f;
    stars.spin = {-300, 300};
    stars.lifetime = {0.6f, 0.9f};
    stars.size = {0.35f, 0.6f};
    stars.endSize = 0.4f;
    return stars;
}

ParticleSystem& AddClap(Object& parent)
{
    // Colours, count, drag and spin are inherited, so a change to AddStars() shows up here and in
    // AddConjuring() too.
    ParticleSystem& clap = AddStars(parent);
    clap.Owner().name = "Clap";
    clap.speed = {0.6f, 1.2f};
    clap.lifetime = {0.3f, 0.45f};
    clap.size = {0.05f, 0.09f};
    AddPow(clap.Owner(), 0.14f, kSnow);
    return clap;
}

ParticleSystem& AddMusicNotes(Object& parent)
{
    ParticleSystem& notes = NewBurst(parent, "Music", 3);
    notes.shape = ParticleShape::Note;
    notes.isLit = false;
    notes.palette = kRainbow;
    // Three notes come at once and 7 a second follow for 1.5 s, about 13 in all. The 0.1 s set by
    // NewBurst() would leave no time for the stream.
    notes.duration = 1.5f;
    notes.rate = 7.0f;
    notes.radius = 0.3f;
    notes.speed = {1.5f, 2.5f};
    notes.drag = 1.5f;
    notes.acceleration = {0, 3.5f, 0};
    // Narrows the full circle of starting angles so that the notes stay readable.
    notes.angle = {-20, 20};
    notes.spin = {-25, 25};
    notes.lifetime = {1.3f, 1.9f};
    notes.size = {0.4f, 0.6f};
    notes.fadeIn = 0.1f;
    return notes;
}

ParticleSystem& AddConfetti(Object& parent)
{
    ParticleSystem& confetti = AddDebris(parent, "Confetti", 110, PaperMesh());
    // Turns the new object to face up, so a caller that sets its rotation afterwards also re-aims
    // the paper.
    AimUp(confetti, 55);
    confetti.isLit = false;
    confetti.palette = kRainbow;
    confetti.speed = {8, 22};
    confetti.drag = 3.0f;
    confetti.acceleration = {0, -6, 0};
    confetti.lifetime = {2.0f, 3.2f};
    confetti.size = {0.26f, 0.42f};
    return confetti;
}

ParticleSystem& AddConjuring(Object& parent)
{
    // At a size of 2.2 the puffs are about 1.5 to 2.9 across and leave at 5.5 to 12.1.
    ParticleSystem& cloud = AddPuffs(parent, "Conjuring", 26, 2.2f);
    cloud.palette = {kSnow, kSnow, Lerp(kSnow, kSky, 0.4f)};
    cloud.lifetime = {0.7f, 1.2f};
    AddConfetti(cloud.Owner());
    // The scale is set on the stars' object alone, so the cloud and the confetti keep their size.
    AddStars(cloud.Owner()).Owner().SetLocalScale(Vec3{3});
    return cloud;
}

} // namespace vex::effects
