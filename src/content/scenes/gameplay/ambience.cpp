/*
 * Builds the one object that runs the city's atmosphere, with the day and night Animator, the
 * camera shake and the FxManager side by side on it. AddFxManager creates the FxManager first, and
 * the helpers then fill its fields and hang particles, the news helicopter and the graveyard eyes
 * beneath it. What already stands in the city is only referred to, through the CityScenery passed
 * in. Rotors and turning scenery end up in the same list of spinners.
 */
#include "content/scenes/gameplay/ambience.h"

#include "content/animations/day_night.h"
#include "content/effects/effects.h"
#include "content/models/aircraft/helicopter_models.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/outfit.h"
#include "content/scenes/city/city.h"
#include "content/scenes/city/places.h"
#include "content/sounds/vehicle_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera_shake.h"
#include "engine/render/environment.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/effects/fx_manager.h"

namespace vex {
namespace {

constexpr float kWaterSpeed = 0.02f;
// In degrees per second, like the scenery's turning parts that share the list: nearly three turns
// a second.
constexpr float kRotorSpeed = 1000.0f;

void AddSharedParticles(FxManager& fx)
{
    Object& home = fx.Owner();
    fx.hitPs = effects::AddHitChips(home);
    fx.clapPs = effects::AddClap(home);
    fx.bloodPs = effects::AddBlood(home);
    fx.explosionPs = effects::AddExplosion(home);
    fx.rainbowXplosion = effects::AddRainbowExplosion(home);
    fx.carSpawnPs = effects::AddConjuring(home);
    fx.musicPs = effects::AddMusicNotes(home);
    fx.fencePs = effects::AddSplinters(home);
    fx.treePs = effects::AddLeaves(home);
    fx.dustPs = effects::AddDust(home);
    fx.starPs = effects::AddStars(home);
    fx.sparksPs = effects::AddSparks(home);
    fx.snowPs = effects::AddSnow(home);
    // Snow starts with no room for a single flake, so none appears until this limit is raised.
    fx.snowPs->maxParticles = 0;

    // Only copies of these are ever seen.
    Object& originals = NewTemplate("Vehicle effects");
    // These two go under a template rather than under the manager. The tyre smoke is kept as its
    // whole object, the smoke and fire as a particle system.
    fx.smokeFirePs = effects::AddSmokeAndFire(originals);
    fx.skidPs = effects::AddTyreSmoke(originals).Owner();
}

void AddHelicopter(FxManager& fx)
{
    constexpr HelicopterLook kNews{palette::kSnow, palette::kRed, "NEWS", palette::kNavy};
    Object& helicopter = fx.Owner().AddChild("News helicopter");
    helicopter.SetActive(false);
    // The tilt is on the body and not on the helicopter, so whatever moves the helicopter can set
    // its rotation without losing the tilt. The rotors are children of the body and lean with it.
    Object& body = AttachMesh(helicopter, "Body", HelicopterMesh(kNews), {}, Euler(10, 0, 0));
    Object& mainRotor = AttachMesh(body, "Main rotor", RotorMesh(), kMainRotorHub);
    // The rotor mesh is made to a radius of one, so its scale is its radius. The tail rotor keeps
    // the mesh's own size.
    mainRotor.SetLocalScale(Vec3{kMainRotorRadius});
    // The quarter turn about Z lays the rotor's own up axis on its side, which is why both rotors
    // can be listed with kUp.
    Object& tailRotor = AttachMesh(body, "Tail rotor", RotorMesh(), kTailRotorHub, Euler(0, 0, 90));
    fx.spinners.push_back({mainRotor, kUp, kRotorSpeed});
    fx.spinners.push_back({tailRotor, kUp, kRotorSpeed});

    auto& noise = helicopter.Add<SoundSource>();
    noise.clip = sounds::RotorLoop();
    // Because it plays on enable, the noise starts when the helicopter is switched on and needs no
    // call of its own.
    noise.loops = noise.playsOnEnable = noise.isSpatial = true;
    noise.volume = 0.5f;
    noise.nearDistance = 30.0f;
    noise.farDistance = 250.0f;
    noise.group = mixer::kWorld;
    fx.helicopter = helicopter;
}

/// On a haunted night, something watches from every grave.
void AddSpookyStuff(FxManager& fx)
{
    static const MeshPtr eyes = [] {
        MeshBuilder m;
        return m.Mirrored([&] {
                    m.Push({0.17f, 0, 0}, {0, 0, 20}).Ellipsoid({}, {0.12f, 0.06f, 0.06f}, 6).Pop();
                })
            .Build();
    }();
    // All the eyes share this material, so one change to it through the FxManager changes every
    // pair at once.
    fx.eyeMat = MakeMaterial({.shader = Shader::Unlit});
    Object& stuff = fx.Owner().AddChild("Spooky stuff");
    stuff.SetActive(false);
    for (const Spot& grave : SpotsOf(Places::ZombieGraves))
        ShowMesh(stuff.AddChild("Eyes", grave.position + kUp * 1.6f, grave.Rotation()), eyes, fx.eyeMat);
    fx.spookyStuff = stuff;
}

// The materials are shared with the scenery and not copied, so what the FxManager does to them
// shows on the trees and water already standing. The environment must have its sky material by
// now, since it is read here once.
void ConnectScenery(FxManager& fx, const CityScenery& scenery)
{
    static const TexturePtr day = MakeSwatch(kWhite);
    static const TexturePtr evening = MakeSwatch(Color::Hex(0xFFF4E0));
    static const TexturePtr night = MakeSwatch(Color::Hex(0xDCE6F4));
    fx.treeMat = scenery.trees;
    // One entry for the trees' material, with its textures in the order day, evening, night.
    fx.treeInfos = {{scenery.trees, day, evening, night}};
    fx.skyMat = TheEnvironment().skyMaterial;
    fx.water = scenery.sea;
    fx.lakeWater = scenery.lake;
    fx.waterSpeed = kWaterSpeed;
    fx.UltraMats = {scenery.sea, scenery.lake};
    fx.HourArms = scenery.hourHands;
    fx.MinuteArms = scenery.minuteHands;
    fx.houseLight = scenery.houseLight;
    fx.grassUltra = scenery.tallGrass;
    for (const auto& [object, axis, degreesPerSecond] : scenery.turning)
        fx.spinners.push_back({object, axis, degreesPerSecond});
}

} // namespace

FxManager& AddFxManager(const CityScenery& scenery)
{
    Object& object = NewObject("FxManager");
    object.Add<Animator>(DayNightMachine());
    object.Add<CameraShake>();
    // The helpers below write into this component and parent things to its owner, so it has to
    // exist before any of them runs.
    auto& fx = object.Add<FxManager>();
    AddSharedParticles(fx);
    AddHelicopter(fx);
    AddSpookyStuff(fx);
    ConnectScenery(fx, scenery);
    fx.clotheTextures = outfits::CitizenSuits();
    fx.zombieClothes = outfits::ZombieSuits();
    fx.black2x2 = MakeSwatch(kBlack);
    return fx;
}

} // namespace vex
