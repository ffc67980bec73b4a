/*
 * Stocks a match with what it needs besides its arena: sounds, effects, templates and the
 * destination marker. AddMatchWorld runs the builders one after another, and they hand over their
 * results in two ways: by writing references into the hub, the sound bank or the effects manager,
 * or by registering a template with RoomService under a name. What is registered carries a
 * NetView, while the templates from AddPools are reached through the hub's fields alone.
 * AddPortals stands apart from that chain and hangs a finished pair under whatever arena it is
 * given.
 */
#include "content/scenes/match/match_world.h"

#include "content/effects/effects.h"
#include "content/hud/kit.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition_models.h"
#include "content/sounds/ambient_sounds.h"
#include "content/sounds/impact_sounds.h"
#include "content/sounds/interface_sounds.h"
#include "content/sounds/loop_source.h"
#include "content/sounds/music.h"
#include "content/sounds/vehicle_sounds.h"
#include "content/sounds/voice_sounds.h"
#include "content/sounds/weapon_sounds.h"
#include "content/templates/weapons/projectiles.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera_shake.h"
#include "engine/render/environment.h"
#include "engine/ui/label.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_fx_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_pickups.h"
#include "game/multiplayer/match/mp_world_props.h"
#include "game/multiplayer/net/net_transform.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/net/room_service.h"
#include "game/player/explosions/rocket.h"

namespace vex {
namespace {

using namespace palette;
using namespace ui;

// Shared by the drift and the dance music, so a change here moves both together.
constexpr float kMusicVolume = 0.35f;

// Some sounds serve two fields: Tick is also the lock blip, Blip the joining sound, Dun the
// leaving one, and MissionComplete and Wasted double as victory and defeat. To give one of a pair
// its own sound, change its line here and leave the other. AddSharedCars writes `pop` as well, so
// whichever of the two runs later decides what it plays.
void StockSounds(MPAudioManager& bank)
{
    using namespace sounds;
    bank.grenadeSound = Explosion();
    bank.slap = Slap();
    bank.bonk = Bonk();
    bank.punch = Punch();
    bank.woosh = Woosh();
    bank.wooshLong = LongWoosh();
    bank.DigiButton = DigitalButton();
    bank.shoot = Shot(GunSound::Pistol);
    bank.rocketLaunch = Shot(GunSound::Launcher);
    bank.missileLaunch = MissileLaunch();
    bank.heliBullet = AircraftGun();
    bank.machineGunStart = SpinUp();
    bank.machineGunEnd = SpinDown();
    bank.throwSound = Throw();
    bank.golfHit = GolfHit();
    bank.cycleJump = Boing();
    bank.wasted = Wasted();
    bank.happySong = HappyTune();
    bank.beatBox = BeatBox();
    bank.shockSound = ShockSting();
    bank.runMusic = PanicTune();
    bank.cash = Cash();
    bank.orderSound = Delivery();
    bank.shutter = Shutter();
    bank.tick = Tick();
    // The countdown's blip.
    bank.RocketLockBlip = Tick();
    bank.blip = Blip();
    bank.Dun = Dun();
    bank.door = Door();
    bank.jumpScare = JumpScare();
    bank.thunder = Thunder();
    bank.plane = PlaneFlyBy();
    bank.wind = Wind();
    bank.missionComplete = MissionComplete();
    bank.pizza = PizzaRant();
    bank.thisCarCan = SalesPitch();
    bank.crickets = Crickets();
    bank.join = Blip();
    bank.leave = Dun();
    bank.targetDestroyed = TaskComplete();
    bank.pickup = Pickup();
    bank.switchGunSound = SwitchGun();
    bank.fleshHit = Splat();
    bank.badgeSound = Jingle();
    bank.danceClip = BeatBox();
    bank.victory = MissionComplete();
    bank.defeat = Wasted();
    bank.nani = Spoken("Nani!");
    bank.pop = Pop();
    bank.oof = Oof();

    bank.manScream = Screams();
    bank.fearSounds = FearCries();
    bank.carManHits = BodyThuds();
    bank.collisionHits = Crashes();
    bank.spookySounds = SpookyNoises();
    bank.horns = Horns();
    bank.carMemes = SalesPunchlines();
    bank.happyCheers = Cheers();
    bank.gestureSounds = Greetings();
    bank.popoStopScreams = PoliceShouts();
}

void AddSounds(MPAudioManager& bank)
{
    Object& home = bank.Owner();
    // A source already on the bank's object is reused, and one is added only when there is none.
    bank.aud = home.Get<SoundSource>() ? home.Get<SoundSource>() : Ref<SoundSource>(home.Add<SoundSource>());
    StockSounds(bank);
    // Both ambiences start at volume 0, so neither is heard until its volume is raised.
    bank.dayAmb = AddLoop(home, "Day ambience", sounds::DayAmbienceLoop(), 0.0f);
    bank.nightAmb = AddLoop(home, "Night ambience", sounds::NightAmbienceLoop(), 0.0f);
    bank.driftMusic = AddLoop(home, "Drift music", sounds::RaceMusic(), kMusicVolume);
    // A boogie bomb's party plays it once through.
    bank.danceMusic = AddLoop(home, "Dance music", sounds::DanceMusic(), kMusicVolume);
    bank.danceMusic->loops = false;
}

void AddEffects(Object& home)
{
    Object& object = home.AddChild("Effects");
    object.Add<CameraShake>();
    auto& fx = object.Add<MPFxManager>();
    fx.hitPs = effects::AddHitChips(object);
    fx.clapPs = effects::AddClap(object);
    fx.bloodPs = effects::AddBlood(object);
    fx.explosionPs = effects::AddExplosion(object);
    fx.rainbowXplosion = effects::AddRainbowExplosion(object);
    fx.carSpawnPs = effects::AddConjuring(object);
    fx.musicPs = effects::AddMusicNotes(object);
    fx.fencePs = effects::AddSplinters(object);
    fx.treePs = effects::AddLeaves(object);
    fx.dustPs = effects::AddDust(object);
    fx.sparksPs = effects::AddSparks(object);
    fx.snowPs = effects::AddSnow(object);
    // The snow emitter exists from the start, but with room for no particles it shows nothing
    // until this limit is raised.
    fx.snowPs->maxParticles = 0;
    // Smoke and tyre marks hang under a template instead of the live effects object, as they are
    // originals for vehicles to copy. Note the different handles: `smokeFirePs` takes the emitter,
    // `skidPs` the object that owns it.
    Object& originals = NewTemplate("Match vehicle effects");
    fx.smokeFirePs = effects::AddSmokeAndFire(originals);
    fx.skidPs = effects::AddTyreSmoke(originals).Owner();
    // Read once, here, so the environment needs its sky material before AddMatchWorld is called.
    // One assigned later does not reach `skyMat` by itself.
    fx.skyMat = TheEnvironment().skyMaterial;
}

/// A grenade that every client sees: its thrower's copy flies, the others follow it.
void RegisterGrenade(const char* name, MeshPtr mesh, Color streak)
{
    // The name is used twice, for the template object and as the key it is registered under, so
    // the two cannot drift apart.
    Object& bomb = NewBomb(name, std::move(mesh), streak);
    bomb.Add<NetView>();
    bomb.Add<NetTransform>();
    RoomService::RegisterTemplate(name, bomb);
}

void RegisterRocket()
{
    Object& rocket = NewTemplate(MPGameManager::kRocketTemplate);
    rocket.Add<NetView>();
    MakeProjectile(rocket, RocketMesh());
    // As a trigger, the sphere reports what it overlaps without pushing it. The aircraft rockets
    // in AddPools share this mesh and radius but have solid colliders.
    rocket.Add<SphereCollider>(0.2f).SetTrigger(true);
    rocket.Add<NetTransform>();
    ParticleSystem& exhaust = effects::AddExhaustTrail(rocket);
    // Puts the trail 0.4 behind the rocket's origin, so that it leaves from the tail and not from
    // the middle of the mesh.
    exhaust.Owner().SetLocalPosition(kForward * -0.4f);
    exhaust.size = {0.08f, 0.14f};
    rocket.Add<Rocket>();
    RoomService::RegisterTemplate(MPGameManager::kRocketTemplate, rocket);
}

/// A crate of shells, a sign of what it holds, and, for the sandbox, a heap of cash in its place.
void RegisterAmmoBox()
{
    // One template carries both looks, crate and cash, under a single trigger and a single
    // MPPickUp, so switching between them is a matter of child objects and leaves the pickup
    // itself alone. It has a NetView but no NetTransform, unlike the grenades and the rocket, so
    // nothing added here passes on a later move.
    Object& box = NewTemplate(MPGameManager::kAmmoTemplate);
    box.tag = tag::kShopAmmo;
    box.SetLayer(layer::kPickup);
    box.Add<NetView>();
    box.Add<BoxCollider>(Vec3{1.2f, 1.6f, 1.2f}).SetTrigger(true);
    box.Add<MPPickUp>();

    MeshBuilder crate;
    crate.Paint(kOlive).BevelBox({}, {0.7f, 0.45f, 0.45f}, 0.04f);
    // The crate is 0.45 deep, so its faces lie at 0.225 either way. A band 0.01 thick centred on
    // 0.23 covers 0.225 to 0.235 and sits right on the face; keep the two in step when resizing
    // the crate.
    crate.Paint(palette::kYellow).Box({0, 0, 0.23f}, {0.5f, 0.12f, 0.01f}).Box({0, 0, -0.23f}, {0.5f, 0.12f, 0.01f});
    // Each shell is 0.2 tall around 0.32, so it starts at 0.22, just under the crate's top at
    // 0.225, and no gap shows beneath it.
    crate.Paint(kGold).Cylinder({-0.15f, 0.32f, 0}, 0.05f, 0.2f).Cylinder({0.15f, 0.32f, 0}, 0.05f, 0.2f);
    crate.Paint(palette::kOrange).Cylinder({0, 0.32f, 0}, 0.05f, 0.2f);
    Object& look = AttachMesh(box, "Ammo crate", crate.Build());
    Object& glow = box.AddChild("Glow");
    MeshBuilder ring;
    ring.Paint(kButter, Finish::Unlit).Torus({0, -0.45f, 0}, 0.6f, 0.03f, Along::Y, 20);
    ShowMesh(glow, ring.Build()).castsShadow = false;
    MeshBuilder notes;
    // Three layers of notes at heights -0.2, -0.16 and -0.12, turned by 0, 25 and 50 degrees so
    // that the heap looks untidy. They are merged into one mesh.
    for (const float layer : {0.0f, 1.0f, 2.0f})
        notes.Push({0, -0.2f + layer * 0.04f, 0}, {0, layer * 25, 0}, Vec3(2.2f)).Append(*BanknotesMesh()).Pop();
    AttachMesh(box, "Cash", notes.Build()).SetActive(false);
    auto& spin = box.Add<ObjectRotater>();
    // Only the crate is listed, so the ring and the cash stay still.
    spin.objectsToRotate.push_back({look, kUp, 60.0f});
    RoomService::RegisterTemplate(MPGameManager::kAmmoTemplate, box);
}

/// A red star in a gold ring, that glows and turns where everyone can see it.
void RegisterPowerUp()
{
    Object& pow = NewTemplate(MPGameManager::kPowerUpTemplate);
    pow.SetLayer(layer::kPickup);
    pow.Add<NetView>();
    pow.Add<SphereCollider>(0.9f).SetTrigger(true);
    pow.Add<MPPowerUp>();
    MeshBuilder star;
    star.Paint(palette::kRed, Finish::Unlit).Sphere({}, 0.38f, 12);
    // Six spikes, one every 60 degrees. Each is centred 0.5 out and 0.32 long, so its tip ends at
    // 0.66, just inside the gold ring, whose inner edge is at 0.72 - 0.05 = 0.67.
    for (int i = 0; i < 6; ++i)
        star.Paint(palette::kOrange, Finish::Unlit)
            .Push({}, {0, 0, 60.0f * static_cast<float>(i)})
            .Cone({0, 0.5f, 0}, 0.14f, 0.32f)
            .Pop();
    star.Paint(kGold, Finish::Glossy).Torus({}, 0.72f, 0.05f, Along::Z, 24);
    // At 0.39 the sign clears the surface of the 0.38 ball by a hair; any lower and the ball would
    // swallow it.
    star.Paint(kSnow, Finish::Unlit).Text("!", {0, 0, 0.39f}, 0.4f);
    ShowMesh(pow.AddChild("Star", {0, 0.3f, 0}), star.Build()).castsShadow = false;
    MeshBuilder halo;
    halo.Paint(palette::kRed, Finish::Unlit).Disc({0, -0.9f, 0}, 1.1f, Along::Y, 24, 0.8f);
    // The halo is a child of its own, so turning the star leaves it flat. Its disc lies at -0.9,
    // level with the bottom of the 0.9 trigger sphere.
    ShowMesh(pow.AddChild("Halo"), halo.Build()).castsShadow = false;
    RoomService::RegisterTemplate(MPGameManager::kPowerUpTemplate, pow);
}

// None of these is registered with RoomService or given a NetView here: the hub's fields are the
// way to reach them.
void AddPools(MPGameManager& hub)
{
    hub.snowBall = NewBall("Snowball", SnowballMesh(), 0.1f, 8.0f);
    hub.snowBall->tag = tag::kLooseObject;
    hub.bulletMark = NewBulletHole();
    // Aircraft ammunition for the sandbox's planes and helicopters.
    Object& bullet = NewTemplate("Plane bullet");
    MakeProjectile(bullet, CartridgeMesh()).SetUsesGravity(false);
    bullet.Add<SphereCollider>(0.1f);
    hub.planeBullet = bullet;
    // Loops over the addresses of the two fields, so planes and helicopters each get a template of
    // their own. They start out alike, and changing one later leaves the other as it was.
    for (Ref<Object>* rocket : {&hub.planeRocket, &hub.heliRocket}) {
        Object& made = NewTemplate("Aircraft rocket");
        MakeProjectile(made, RocketMesh()).SetUsesGravity(false);
        made.Add<SphereCollider>(0.2f);
        *rocket = made;
    }
    Object& cash = NewTemplate("Cash");
    cash.tag = tag::kMoney;
    cash.SetLayer(layer::kPickup);
    // Only the child with the mesh is enlarged. The collider sits on the parent and keeps the size
    // given below, so the two have to be adjusted separately.
    AttachMesh(cash, "Notes", BanknotesMesh()).SetLocalScale(Vec3(2.6f));
    cash.Add<BoxCollider>(Vec3{0.4f, 0.1f, 0.2f});
    cash.Add<Body>();
    hub.cash = cash;
}

/// The destination marker: an arrow that floats ahead of the player and points at a tall beacon, both hidden until
/// a destination is set.
void AddMarker(MPGameManager& hub)
{
    Object& arrow = NewObject("World arrow");
    MeshBuilder head;
    // The arrow points along Z, the axis to aim at the target. Its head covers 0.1 to 0.6 and its
    // shaft -0.35 to 0.15, so they overlap by 0.05 and leave no gap.
    head.Paint(palette::kYellow, Finish::Unlit)
        .Cone({0, 0, 0.35f}, 0.3f, 0.5f, 0.0f, Along::Z, 12)
        .Cylinder({0, 0, -0.1f}, 0.12f, 0.5f, Along::Z, 10);
    ShowMesh(arrow, head.Build()).castsShadow = false;
    arrow.SetActive(false);
    hub.worldArrow = arrow;

    // Its trigger is a tall column, since the marker stands on the ground.
    Object& marker = NewObject("World marker");
    marker.tag = tag::kDestination;
    marker.SetLayer(layer::kVolume);
    // A height of 60 around a centre at 30 reaches from the marker's foot to 60 above it, twice as
    // high as the visible beacon, so someone passing over the beacon still touches it.
    marker.Add<BoxCollider>(Vec3{4, 60, 4}, Vec3{0, 30, 0}).SetTrigger(true);
    MeshBuilder beacon;
    beacon.Paint(palette::kYellow, Finish::Unlit).Cylinder({0, 15, 0}, 0.6f, 30, Along::Y, 12);
    // Raised by 0.05 to keep it from flickering against the ground. Its outer radius of 2 matches
    // half the trigger's width of 4, so the ring shows roughly where the trigger begins.
    beacon.Paint(palette::kOrange, Finish::Unlit).Disc({0, 0.05f, 0}, 2.0f, Along::Y, 20, 1.6f);
    ShowMesh(marker, beacon.Build()).castsShadow = false;
    marker.SetActive(false);
    hub.worldMarker = marker;
}

} // namespace

// Meant to run once for a match: every call adds another set of loops, effects and markers and
// registers the same names again. Effects go under the hub's object, loops under the audio
// manager's.
void AddMatchWorld(MPGameManager& hub, MPAudioManager& audio)
{
    AddSounds(audio);
    AddEffects(hub.Owner());
    hub.explosionMask = mask::kExplosion;
    hub.scareMask = mask::kScare;
    RegisterGrenade(MPGameManager::kGrenadeTemplate, GrenadeMesh(), kSnow);
    RegisterGrenade(MPGameManager::kBoogieBombTemplate, BoogieBombMesh(), kPink);
    RegisterRocket();
    RegisterAmmoBox();
    RegisterPowerUp();
    AddPools(hub);
    AddMarker(hub);
}

void AddPortals(Object& arena, Vec3 a, Vec3 b)
{
    // Both meshes are built on the first call and shared by every portal after that, so a change
    // to one of them would show on all pairs.
    static const MeshPtr frame = [] {
        MeshBuilder m;
        m.Paint(palette::kPurple).Torus({0, 1.5f, 0}, 1.3f, 0.16f, Along::Z, 28);
        m.Paint(kNavy).Box({0, 0.1f, 0}, {2.2f, 0.2f, 0.8f});
        for (const float side : {-1.0f, 1.0f})
            m.Paint(kGold, Finish::Glossy).Sphere({side * 1.3f, 1.5f, 0}, 0.22f, 10);
        return m.Build();
    }();
    static const MeshPtr swirl = [] {
        MeshBuilder m;
        // Seen from either side.
        for (const float turn : {0.0f, 180.0f}) {
            m.Push({}, {0, turn, 0});
            // The radius of 1.15 reaches just past the frame's inner edge at 1.3 - 0.16 = 1.14,
            // which closes the gap around the swirl.
            m.Paint(kSky, Finish::Unlit).Disc({}, 1.15f, Along::Z, 28);
            for (int i = 0; i < 4; ++i)
                m.Paint(kSnow, Finish::Unlit)
                    .Push({0, 0, 0.01f}, {0, 0, 90.0f * static_cast<float>(i)})
                    .TaperBox({0.5f, 0, 0}, {1.0f, 0.12f, 0.01f}, {0.02f, 0.01f})
                    .Pop();
            m.Pop();
        }
        return m.Build();
    }();
    Object& pair = arena.AddChild(MPGameManager::kPortals);
    auto& spin = pair.Add<ObjectRotater>();
    // Runs once in each direction. With `a` at the origin and `b` ten along Z, the first portal
    // looks along +Z and the second along -Z. The two points must differ horizontally, or there is
    // no direction to take a yaw from.
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        // The trigger stands on the portal's own object, which the hub knows it by.
        Object& portal = pair.AddChild("Portal", from, Euler(0, YawOf(to - from), 0));
        portal.SetLayer(layer::kVolume);
        portal.Add<BoxCollider>(Vec3{2.2f, 3, 0.8f}, Vec3{0, 1.5f, 0}).SetTrigger(true);
        ShowMesh(portal.AddChild("Frame"), frame);
        // The swirl's mesh is centred on its own origin, unlike the frame's, which starts at the
        // ground. Lifting the child by 1.5 puts it in the middle of the ring, and it then turns
        // about its centre.
        Object& face = portal.AddChild("Swirl", {0, 1.5f, 0});
        ShowMesh(face, swirl).castsShadow = false;
        spin.objectsToRotate.push_back({face, kForward, 120.0f});
        Canvas& sign = AddSign(portal, "Portal sign", {0, 3.4f, 0}, {300, 70}, 1.6f);
        Text(sign, "Name", Fill(), "PORTAL", 48, kWhite).outline = 2.0f;
        sign.Owner().Add<EnableOnDistance>().distanceToEnable = 12.0f;
    }
}

} // namespace vex
