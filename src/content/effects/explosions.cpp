/*
 * Layers several systems under one object to make the big blasts, and pairs two systems for
 * fireworks. AddFireball(), AddFlash() and AddEmbers() serve both explosions with different
 * colours, while rubble and ground dust belong to the ordinary one. The system returned is the
 * slowest layer, smoke or music notes, and the others are children of its object. In the
 * fireworks, a stream of rockets sets off a second system wherever a rocket's life ends.
 */
#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"

namespace vex::effects {
namespace {

using namespace palette;

/// The jagged flash of a comic strip, and the shock wave.
void AddFlash(Object& blast, Color color)
{
    // Three stars share one spot, each at a random angle from NewBurst(), so their points overlap
    // into a jagged outline.
    ParticleSystem& star = NewBurst(blast, "Flash", 3);
    star.shape = ParticleShape::Star;
    star.isLit = false;
    star.startColor = color;
    star.speed = 0.0f;
    star.lifetime = {0.16f, 0.24f};
    star.size = {8, 11};
    star.endSize = 2.0f;
    star.fadeOut = 0.4f;

    ParticleSystem& wave = NewBurst(blast, "Shock wave", 1);
    wave.shape = ParticleShape::Ring;
    wave.isLit = false;
    wave.startColor = kCream.WithAlpha(0.7f);
    wave.speed = 0.0f;
    wave.lifetime = 0.35f;
    wave.size = 4.0f;
    wave.endSize = 5.5f;
    wave.fadeOut = 0.8f;
}

ParticleSystem& AddFireball(Object& parent, std::string name, std::vector<Color> colors)
{
    ParticleSystem& fire = NewBurst(parent, std::move(name), 30);
    MakeSolid(fire, BlobMesh(), 90);
    // An angle beyond 90 lets some of the balls leave a little below the horizontal, which rounds
    // out the underside.
    AimUp(fire, 105);
    fire.isLit = false;
    fire.palette = std::move(colors);
    fire.radius = 0.8f;
    fire.speed = {12, 32};
    // Strong drag soon uses up the launch speed, and the upward acceleration then carries the
    // balls on as a rising cloud.
    fire.drag = 6.0f;
    fire.acceleration = {0, 14, 0};
    fire.lifetime = {0.6f, 1.1f};
    fire.size = {2.8f, 4.8f};
    return fire;
}

void AddEmbers(Object& blast, std::vector<Color> colors)
{
    ParticleSystem& embers = NewBurst(blast, "Embers", 30);
    MakeStreaks(embers, 0.07f);
    AimUp(embers, 85);
    embers.palette = std::move(colors);
    embers.speed = {16, 32};
    embers.drag = 1.6f;
    embers.acceleration = kFalling;
    embers.lifetime = {0.5f, 1.2f};
    embers.size = {0.16f, 0.28f};
}

void AddRubble(Object& blast)
{
    ParticleSystem& rubble = NewBurst(blast, "Rubble", 12);
    MakeSolid(rubble, ChipMesh(), 500);
    AimUp(rubble, 60);
    rubble.palette = {kCharcoal, kSlate, kBrown};
    // No drag is set, so the chips fly in plain arcs. One thrown straight up at 16 peaks after 16
    // / 16 = 1 s, and a lifetime of 1.2 to 1.8 s lets it be seen falling.
    rubble.speed = {10, 18};
    rubble.acceleration = kFalling;
    rubble.lifetime = {1.2f, 1.8f};
    rubble.size = {0.3f, 0.6f};
    rubble.endSize = 0.5f;
}

void AddGroundDust(Object& blast)
{
    ParticleSystem& dust = NewBurst(blast, "Ground dust", 16);
    MakeSolid(dust, BlobMesh(), 60);
    dust.emitter = Emitter::Circle;
    dust.isLit = false;
    dust.palette = {kCream, kButter};
    dust.endTint = kStone;
    dust.radius = 1.5f;
    // The narrow range of speeds keeps the puffs together as one widening ring.
    dust.speed = {16, 20};
    dust.drag = 3.5f;
    dust.lifetime = {0.7f, 1.1f};
    dust.size = {1.3f, 2.0f};
}

} // namespace

ParticleSystem& AddExplosion(Object& parent)
{
    // The smoke starts inside the fireball and outlasts it.
    ParticleSystem& smoke = NewBurst(parent, "Explosion", 16);
    MakeSolid(smoke, BlobMesh(), 40);
    smoke.palette = {kSlate, kSteel, kSteel};
    // Factors above 1 brighten, so the smoke starts dark and turns paler as it ages.
    smoke.endTint = {1.8f, 1.8f, 1.7f};
    smoke.radius = 0.5f;
    smoke.speed = {3, 9};
    smoke.drag = 2.2f;
    smoke.acceleration = {0, 11, 0};
    smoke.lifetime = {1.5f, 2.5f};
    smoke.size = {3.0f, 4.6f};

    Object& blast = smoke.Owner();
    // The end tint keeps red and cuts green and blue, which takes yellow towards a deep orange.
    // AddRainbowExplosion() sets none, so its balls hold their colours.
    AddFireball(blast, "Fireball", {kYellow, kYellow, kOrange, Color::Hex(0xFFF548)}).endTint = {1.0f, 0.45f, 0.15f};
    AddFlash(blast, kButter);
    AddEmbers(blast, {kYellow, kButter, kOrange});
    AddRubble(blast);
    AddGroundDust(blast);
    return smoke;
}

ParticleSystem& AddRainbowExplosion(Object& parent)
{
    // The notes stand in for the smoke. At 14 a second over 1.5 s, plus the first 3, about 24
    // appear.
    ParticleSystem& notes = AddMusicNotes(parent);
    notes.radius = 4.0f;
    notes.rate = 14.0f;
    notes.size = {1.0f, 1.5f};

    Object& blast = notes.Owner();
    blast.name = "Rainbow explosion";
    AddFireball(blast, "Balls", kRainbow).size = {1.8f, 3.2f};
    AddFlash(blast, kRose);
    AddEmbers(blast, kRainbow);
    AddConfetti(blast);
    return notes;
}

ParticleSystem& AddFireworkRockets(Object& parent)
{
    // The stream is already playing, but nothing leaves until a caller raises the rate.
    ParticleSystem& rockets = NewStream(parent, "Rockets", 0.0f);
    MakeStreaks(rockets, 0.12f);
    AimUp(rockets, 24);
    rockets.palette = kRainbow;
    // Straight up, 34 for 1.3 s climbs about 31 and 44 for 1.8 s about 53. Even 34 after 1.8 s
    // still has 34 - 16 * 1.8 = 5.2 of upward speed, so rockets burst while rising.
    rockets.speed = {34, 44};
    rockets.acceleration = kFalling;
    rockets.lifetime = {1.3f, 1.8f};
    rockets.size = 0.45f;
    // Undoes the shrinking from MakeStreaks(), so a rocket is at full size when it bursts.
    rockets.endSize = 1.0f;
    rockets.fadeOut = 0.0f;

    // A count of 0 means this system emits nothing by itself; its particles come from the rockets'
    // deaths.
    ParticleSystem& stars = NewBurst(rockets.Owner(), "Bursts", 0);
    MakeStreaks(stars, 0.14f);
    stars.palette = {kWhite, kWhite, {1.4f, 1.6f, 1.8f}};
    // With 70 stars to a burst, 800 leaves room for 11 full bursts at once.
    stars.maxParticles = 800;
    stars.speed = {20, 24};
    stars.drag = 2.0f;
    stars.acceleration = {0, -5, 0};
    stars.lifetime = {1.0f, 1.5f};
    stars.size = 0.6f;
    stars.fadeOut = 0.4f;
    rockets.deathEffect = stars;
    rockets.deathCount = 70;
    return rockets;
}

} // namespace vex::effects
