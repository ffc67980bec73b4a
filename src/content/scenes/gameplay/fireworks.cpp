/*
 * Builds one crate mesh for the rocket launchers and stands a launcher on the beach and another on
 * the plaza. Each launcher has a box collider and a child emitter, and the emitter also carries
 * the component that sounds its rockets. The two sound templates are made before the launchers,
 * because both displays are given the same list of pools, which names them.
 */
#include "content/effects/effects.h"
#include "content/effects/particle_kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/ambience.h"
#include "content/sounds/ambient_sounds.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/effects/particle_end_sound.h"

namespace vex {
namespace {

using namespace palette;

constexpr Vec3 kLauncherSize{2.0f, 1.9f, 1.3f};
/// Enough for two displays at their fastest, whose sounds each hold an object for a second and a half.
constexpr int kSoundsInPool = 20;

/// A crate of rockets, with a target on each side for anyone who cannot wait for the show.
MeshPtr LauncherMesh()
{
    constexpr float kCrateHeight = 0.9f;
    MeshBuilder m;
    m.Paint(kWood).BevelBox({0, kCrateHeight / 2, 0}, {kLauncherSize.x, kCrateHeight, kLauncherSize.z}, 0.06f);
    for (const float yaw : {0.0f, 180.0f}) {
        m.Push({}, {0, yaw, 0}).Push({0, kCrateHeight / 2, kLauncherSize.z / 2});
        m.Paint(kRed).Panel({0, 0, 0.01f}, {1.8f, 0.5f}).Glow(kYellow).Text("FIREWORKS", {0, 0, 0.02f}, 0.26f, 1.65f);
        m.Pop().Pop();
        m.Push({}, {0, yaw + 90, 0}).Push({0, kCrateHeight / 2, kLauncherSize.x / 2});
        m.Paint(kSnow).Disc({0, 0, 0.01f}, 0.34f, Along::Z);
        m.Paint(kRed).Disc({0, 0, 0.02f}, 0.27f, Along::Z, 12, 0.18f).Disc({0, 0, 0.02f}, 0.09f, Along::Z);
        m.Pop().Pop();
    }
    constexpr int kColumns = 4;
    for (int i = 0; i < std::ssize(effects::kRainbow); ++i) {
        // Four columns centred on the crate, at x = -0.66, -0.22, 0.22 and 0.66, in two rows.
        // There is room for eight colours: a ninth rocket would land in the fifth one's place in
        // the second row.
        const float x = 0.44f * (static_cast<float>(i % kColumns) - 1.5f);
        const float z = i < kColumns ? -0.28f : 0.28f;
        // The tilt grows with the distance from the middle, so that the rockets fan out: at x =
        // 0.66 and z = 0.28 it is 7 degrees about X and -11.88 about Z. Their heights step through
        // 0.8, 0.9 and 1.0.
        m.Push({x, kCrateHeight - 0.1f + 0.1f * static_cast<float>(i % 3), z}, {z * 25, 0, -x * 18});
        m.Paint(effects::kRainbow[i]).Cylinder({0, 0.25f, 0}, 0.14f, 0.9f, Along::Y, 8);
        m.Paint(kSnow).Cylinder({0, 0.45f, 0}, 0.15f, 0.14f, Along::Y, 8);
        m.Paint(kGold).Cone({0, 0.86f, 0}, 0.2f, 0.32f, 0, Along::Y, 8).Pop();
    }
    return m.Build();
}

Object& MakeSoundTemplate(std::string name, float nearDistance)
{
    Object& object = NewTemplate(std::move(name));
    auto& source = object.Add<SoundSource>();
    source.playsOnEnable = source.isSpatial = true;
    source.nearDistance = nearDistance;
    // The bang therefore ranges from 50 to 400, and the whistle from 25 to 200.
    source.farDistance = 8 * nearDistance;
    source.group = mixer::kWorld;
    // Pooled copies must not sound as they are made.
    object.SetActive(false);
    return object;
}

} // namespace

void AddFireworks()
{
    static const MeshPtr mesh = LauncherMesh();
    const std::vector<ParticleEndSound::Pool> pools{
        {std::string(ParticleEndSound::kExplosionPool), MakeSoundTemplate("Bang", 50), kSoundsInPool},
        {std::string(ParticleEndSound::kShotPool), MakeSoundTemplate("Whistle", 25), kSoundsInPool},
    };
    for (const Spot& spot : {SpotOf(Place::Beach).Moved({0, 0, 8}, 180), SpotOf(Place::Plaza).Moved({8, 0, 6})}) {
        Object& launcher = NewObject("Fireworks", spot.position, spot.Rotation());
        ShowMesh(launcher, mesh);
        // Centred at half its height, 0.95, so that the box stands on the ground. It is 1.0 taller
        // than the crate, to take in the rockets.
        launcher.Add<BoxCollider>(kLauncherSize, kUp * kLauncherSize.y / 2.0f);

        // Whoever shoots the launcher looks for the display on child 0.
        Object& emitter = effects::AddFireworkRockets(launcher).Owner();
        emitter.SetLocalPosition(kUp * kLauncherSize.y);
        auto& display = emitter.Add<ParticleEndSound>();
        display.yes = false;
        display.pools = pools;
        display.audioExplosion = sounds::FireworkBursts();
        display.audioShot = sounds::FireworkLaunches();
    }
}

} // namespace vex
