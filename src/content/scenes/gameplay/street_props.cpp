/*
 * Builds the solid and breakable street dressing: loose props, shop panes, a fenced transformer
 * and the two front doors. The four public functions don't depend on one another and keep no state
 * between calls, so they can run in any order. Each takes places, lots or a plot from the city
 * kit, turns them into spots, and shifts those spots in their own axes so that a prop follows its
 * building's heading. Looks come from meshes and textures made in code, while colliders, layers,
 * tags and effect parts are added by hand beside them and have to agree with those sizes.
 */
#include "content/scenes/gameplay/street_props.h"

#include "content/effects/particle_kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/scenes/city/kit/site.h"
#include "content/sounds/impact_sounds.h"
#include "content/templates/loose_props.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/vehicles/damage/loose_parts.h"

namespace vex {
namespace {

using namespace palette;

Object& NewObjectAt(std::string name, const Spot& spot)
{
    return NewObject(std::move(name), spot.position, spot.Rotation());
}

/// Three things side by side along the spot's x axis.
void AddLitter(const Spot& spot, Rng& rng)
{
    using enum LooseProp;
    constexpr std::array<LooseProp, 3> kRows[] = {
        {Cone, Cone, Cone}, {Dustbin, Dustbin, Carton}, {Crate, Carton, Barrel}, {Barrel, Barrel, Cone}};
    // The row grows from the spot instead of being centred on it: x is 0, 1.2, then 2.4. Callers
    // should pass the row's first place, not its middle.
    float x = 0;
    for (const LooseProp kind : rng.Pick(kRows)) {
        NewLooseProp(kind, spot.Moved({x, 0, rng.Range(-0.15f, 0.15f)}).position, spot.yaw + rng.Range(-15, 15));
        x += 1.2f;
    }
}

void AddCratePyramid(const Spot& spot)
{
    constexpr int kRows = 3;
    // Rows hold 3, 2 and 1 crates, six in all. The width shared out equals the count, so each
    // crate gets one unit, and each row starts one crate size higher than the last.
    for (int row = 0; row < kRows; ++row) {
        const int count = kRows - row;
        for (int i = 0; i < count; ++i) {
            const Vec3 offset{Share(i, count, static_cast<float>(count)), kCrateSize * static_cast<float>(row), 0};
            NewLooseProp(LooseProp::Crate, spot.Moved(offset).position, spot.yaw);
        }
    }
}

/// A dark hole with a jagged rim, and cracks that run from it to the frame.
TexturePtr BrokenGlassTexture()
{
    constexpr int kSize = 128;
    constexpr int kShards = 11;
    return std::make_shared<Texture>(kSize, kSize, [] {
        Bitmap pixels(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixels map to -1..1 with the hole at the centre: column 0 gives -1 and column 64
                // gives 0.
                const Vec2 point = Vec2(x, y) * (2.0f / kSize) - 1.0f;
                // Runs from 0 to 11 round the centre. Its whole part numbers the shard, and its
                // fraction is the place within that shard.
                const float turn = (std::atan2(point.y, point.x) / (2 * kPi) + 0.5f) * kShards;
                // Rises from 0 to 1 and back within each shard: a turn of 3 gives 0, 3.5 gives 1,
                // and 4 gives 0 again.
                const float tooth = PingPong(2 * turn, 1);
                // The noise takes the whole shard number, so a tooth has one length throughout. It
                // may jump between neighbours without tearing the rim, since the tooth is 0 where
                // they meet and both sides give 0.38.
                const float rim = 0.38f + tooth * (0.2f + 0.6f * Noise(std::floor(turn) * 1.7f, 0.5f));
                // Bright pixels are a thin band round the hole, plus a narrow ray at each tooth's
                // peak that runs on to the frame.
                const bool isCrack = Length(point) < rim + 0.05f || tooth > 0.94f;
                pixels.At(x, y) = Length(point) < rim ? kInk : kSnow.WithAlpha(isCrack ? 0.9f : 0.2f);
            }
        }
        return pixels;
    });
}

// Shards start within the middle 70% of the pane, so a 2.1 pane sheds them from a box 1.47 wide.
// The system is returned for the pane's shatter part to hold.
ParticleSystem& AddShards(Object& pane, Vec2 size)
{
    ParticleSystem& shards = effects::NewBurst(pane, "Shards", 45);
    shards.emitter = Emitter::Box;
    shards.boxSize = {size * 0.7f, 0.1f};
    shards.shape = ParticleShape::Square;
    shards.palette = {kSky, kSnow};
    shards.lifetime = {0.5f, 0.8f};
    shards.speed = {0.5f, 3.5f};
    shards.size = {0.06f, 0.2f};
    shards.spin = {-600, 600};
    shards.acceleration = effects::kFalling;
    return shards;
}

/// One side of the transformer's pen, along the spot's x axis.
void AddLiveFence(const Spot& spot, float length)
{
    constexpr float kHeight = 2.4f;
    constexpr float kReach = 0.7f; ///< The depth of the trigger about the wires.
    MeshBuilder m;
    const int spans = CountIn(length, 2);
    // Posts share out the length in spans of about two units, and the minus 1 moves each one back
    // by half such a span.
    for (int i = 0; i < spans; ++i)
        m.Paint(kSlate).Block(kRight * (Share(i, spans, length) - 1), {0.14f, kHeight, 0.14f});
    for (const float y : {0.4f, 0.85f, 1.3f, 1.75f, 2.2f})
        m.Paint(kSky, Finish::Unlit).Box(kUp * y, {length, 0.035f, 0.035f});
    // The board's front face lies at z 0.12, so lettering at 0.13 clears it and doesn't flicker
    // against it.
    m.Paint(kYellow).Box({1, 1.5f, 0.1f}, {1.3f, 0.8f, 0.04f});
    m.Paint(kInk).Text("DANGER", {1, 1.66f, 0.13f}, 0.22f, 1.15f).Text("VERY TINGLY", {1, 1.32f, 0.13f}, 0.16f, 1.15f);

    Object& fence = NewObjectAt("Electric fence", spot);
    fence.SetLayer(layer::kCullFar);
    ShowMesh(fence, m.Build());
    fence.Add<BoxCollider>(Vec3{length, kHeight, 0.1f}, kUp * (kHeight / 2));

    // The trigger needs an object of its own because it lives on another layer than the solid
    // fence. At 0.7 deep against 0.1, it reaches 0.3 past the solid on either face, so a body
    // enters it before being stopped. Raising the child to half height centres both the trigger
    // and the sparks on the wires.
    Object& live = fence.AddChild(std::string(named::kElectricFence), kUp * (kHeight / 2));
    live.SetLayer(layer::kVolume);
    live.Add<BoxCollider>(Vec3{length, kHeight, kReach}).SetTrigger(true);

    ParticleSystem& sparks = effects::NewStream(live, "Sparks", length);
    sparks.emitter = Emitter::Box;
    sparks.boxSize = {length, 1.8f, 0};
    sparks.shape = ParticleShape::Star;
    sparks.isLit = false;
    sparks.palette = {kYellow, kSky};
    sparks.lifetime = 0.25f;
    sparks.size = {0.2f, 0.4f};
}

// The pad's y is depth along z. Fins are 2 deep on a 1.6 body, so they stand out 0.2 at front and
// back.
MeshPtr TransformerMesh(Vec2 pad)
{
    MeshBuilder m;
    m.Paint(kConcrete).Block({}, {pad.x, 0.05f, pad.y}).Paint(kOlive).BevelBox(kUp, {3.2f, 2, 1.6f}, 0.1f);
    for (int fin = 0; fin < 7; ++fin)
        m.Paint(kOlive.Shaded(0.8f)).Block({Share(fin, 7, 2.8f), 0.3f, 0}, {0.14f, 1.4f, 2});
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float y : {2.1f, 2.35f, 2.6f})
            m.Paint(kCream).Cone({x, y, 0}, 0.28f, 0.25f, 0.1f);
        m.Glow(kSky).Sphere({x, 2.85f, 0}, 0.18f);
    }
    return m.Build();
}

/// It hangs on its origin and reaches along +X, so that a positive yaw swings it indoors.
Object& AddDoor(std::string name, Place doorway, Color color)
{
    // Half the doorway's width and height lift the mesh off its origin, which leaves the hinge
    // edge at x 0 and the foot at y 0. The collider uses the same middle and must move with it.
    constexpr Vec3 kSize{kDoorwaySize, 0.12f};
    constexpr Vec3 kMiddle{kDoorwaySize / 2.0f, 0};
    MeshBuilder m;
    m.Push(kMiddle).Paint(color).Box({}, kSize);
    m.Paint(color.Shaded(0.8f)).Box(kUp * -0.75f, {1.5f, 0.9f, 0.15f});
    m.Paint(kSnow).Cylinder(kUp * 0.6f, 0.5f, 0.15f, Along::Z, 12);
    m.Paint(kGlass, Finish::Window).Cylinder(kUp * 0.6f, 0.41f, 0.17f, Along::Z, 12);
    m.Paint(kGold).Capsule({0.85f, -0.15f, -0.1f}, {0.85f, -0.15f, 0.1f}, 0.08f).Pop();

    // Stepping back by half the width puts the closed door's middle on the doorway's. The hinge
    // holds place and heading, leaving the door's own rotation free for swinging.
    Object& hinge = NewObjectAt("Door hinge", SpotOf(doorway).Moved({-kMiddle.x, 0, -0.3f}));
    Object& door = AttachMesh(hinge, std::move(name), m.Build());
    door.Add<BoxCollider>(kSize, kMiddle);
    return door;
}

} // namespace

void AddLooseProps()
{
    constexpr float kByKerb = kLotOffset - kKerbOffset - 0.95f;
    constexpr float kChanceOnEachSide = 0.3f;
    // A fixed seed lays the same litter every time. All sides draw from this one generator, so an
    // extra draw anywhere changes the sides after it.
    Rng rng(7);
    for (const CityBlock& block : CityBlocks()) {
        // Litter begins one unit in from a side's end: on a side 40 long, x starts at -19 and the
        // three props stand at -19, -17.8 and -16.6.
        for (const auto& [middle, length] : SidesOf(block.Lot())) {
            if (rng.Chance(kChanceOnEachSide))
                AddLitter(middle.Moved({1 - length / 2, 0, kByKerb}), rng);
        }
    }
    AddCratePyramid(SpotOf(Place::GunShop).Moved({-4.5f, 0, 0.9f}));
    for (const Place place : {Place::FirstStart, Place::SecondStart, Place::Plaza, Place::Beach})
        NewLooseProp(LooseProp::BeachBall, SpotOf(place).Moved({-1.5f, 0, 5}).position);
}

void AddShopGlass()
{
    constexpr Vec2 kPane{2.1f, 2.1f};
    // One mesh and two materials serve all 18 panes, while colliders, sounds and particles are
    // made per pane.
    const MeshPtr mesh = MeshBuilder().Paint(kWhite, Finish::Glossy).Panel({}, kPane).Build();
    const MaterialPtr whole = MakeMaterial({.blend = Blend::Alpha, .color = kSky.WithAlpha(0.25f)});
    const MaterialPtr broken = MakeMaterial({.blend = Blend::Alpha, .texture = BrokenGlassTexture()});
    for (const Place shop : {Place::GunShop, Place::Grocery, Place::Diner}) {
        // Panes 2.1 wide stand 2.2 apart, leaving 0.1 between them. The inner pair ends at 2.55 on
        // each side, which keeps the middle of the front clear.
        for (const float x : {-8.0f, -5.8f, -3.6f, 3.6f, 5.8f, 8.0f}) {
            Object& pane = NewObjectAt(std::string(named::kGlass), SpotOf(shop).Moved({x, 1.8f, 0.16f}));
            pane.SetLayer(layer::kCullNear);
            ShowMesh(pane, mesh, whole);
            pane.Add<BoxCollider>(Vec3{kPane, 0.05f});
            auto& sound = pane.Add<SoundSource>();
            sound.clip = sounds::GlassShatter();
            sound.isSpatial = true;
            auto& glass = pane.Add<ShatterPart>();
            glass.brokenMaterial = broken;
            glass.shatterParticles = AddShards(pane, kPane);
            glass.shatterSnd = sound;
        }
    }
}

void AddElectricFence()
{
    // This one plot places the transformer, sizes its pad and sets the fence's sides, so they move
    // together. The transformer's body keeps its fixed size.
    constexpr Plot kPen{214, 233.5f, 222, 239.5f};
    Object& transformer = NewObject("Transformer", kPen.Center());
    transformer.SetLayer(layer::kCullFar);
    ShowMesh(transformer, TransformerMesh(kPen.Size()));
    // Two deep, to take in the fins and not just the body. The insulators above y 2 are left out.
    transformer.Add<BoxCollider>(Vec3{3.2f, 2, 2}, kUp);
    for (const auto& [middle, length] : SidesOf(kPen))
        AddLiveFence(middle, length);
}

Object& AddHouseDoors()
{
    // The tag goes on the door itself, not its hinge, and the door is likewise what is returned.
    AddDoor("Jack's door", Place::FirstHome, kRed).tag = tag::kHouseDoor;
    return AddDoor("Varora's door", Place::SecondHome, kPurple);
}

} // namespace vex
