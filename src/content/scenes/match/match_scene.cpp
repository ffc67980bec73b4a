#include "content/scenes/match/match_scene.h"

#include "content/animations/people_clips.h"
#include "content/hud/kit.h"
#include "content/hud/match/match_hud.h"
#include "content/hud/sandbox/sandbox_hud.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/models/people/outfit.h"
#include "content/scenes/match/arenas.h"
#include "content/scenes/match/avatar.h"
#include "content/scenes/match/match_world.h"
#include "content/scenes/match/shared_cars.h"
#include "content/scenes/sandbox/sandbox_city.h"
#include "content/sounds/music.h"
#include "content/sounds/weapon_sounds.h"
#include "engine/animation/state_machine.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/multiplayer/match/disconnection_ui.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/match/spawn_manager.h"
#include "game/multiplayer/match/winner_manager.h"
#include "game/multiplayer/net/net_manager.h"

#include <fmt/format.h>

namespace vex {
namespace {

using namespace ui;

constexpr float kMatchHour = 15.0f;
constexpr int kSandboxMap = static_cast<int>(MapName::ZorpCity);
constexpr int kDancers = 5;
constexpr float kDancerSpacing = 1.6f;
/// The stage as authored, at the end of Jack Street; the hub moves it onto the roofs of the other arenas.
constexpr Vec3 kStageAuthored{0, 0, 1560};
/// About a sixth of the picture's height at the dancers' distance.
constexpr float kStageCameraShift = -1.9f;

void AddLastMinuteMusic(MPAudioManager& audio)
{
    Object& music = audio.Owner().AddChild("Last minute music");
    auto& loop = music.Add<SoundSource>();
    loop.clip = sounds::ChaseMusic();
    loop.volume = 0.7f;
    audio.gangMusic = loop;
    music.SetActive(false);
}

StateMachinePtr DancerMachine()
{
    StateMachineBuilder machine;
    machine.State(clips::Dance(1));
    for (int id = 0; id < 3; ++id)
        machine.State(fmt::format("Dance {}", id), clips::Dance(id * 5 + 1)).FromAny(When::Is("DanceId", id), 0.2f);
    return machine.Build();
}

WinnerManager& BuildVictoryStage()
{
    Object& stage = NewObject("Victory stage", kStageAuthored);
    Object& set = stage.AddChild("Stage set");
    // The hub hides the floor, with all that stands on it, where an arena's roof is the stage.
    MeshBuilder floor;
    floor.Paint(palette::kGold).Cylinder({0, kVictoryFloor / 2, 0}, 6, kVictoryFloor, Along::Y, 24);
    floor.Paint(palette::kSnow).Cylinder({0, kVictoryFloor / 2, 0}, 6.3f, kVictoryFloor - 0.05f, Along::Y, 24);
    // Behind the dancers, who face the camera.
    floor.Paint(palette::kMaroon).Box({0, 3, 4.5f}, {12, 6, 0.3f});
    for (const float side : {-1.0f, 1.0f}) {
        floor.Paint(palette::kRed).Box({side * 5.4f, 3, 4.2f}, {1.6f, 6, 0.3f});
        floor.Paint(palette::kGold).Cylinder({side * 6.3f, 3.2f, 4.3f}, 0.35f, 6.4f, Along::Y, 10);
        for (float y = 0.8f; y < 6; y += 1.1f)
            floor.Glow(palette::kButter).Sphere({side * 6.3f, y, 3.9f}, 0.18f, 6);
    }
    for (float x = -5; x <= 5; x += 1)
        floor.Paint(Repeat(x + 5, 2) < 1 ? palette::kPink : palette::kYellow)
            .TaperBox({x, 5.7f, 4.2f}, {0.6f, 0.5f, 0.05f}, {0.05f, 0.05f});
    ShowMesh(set.AddChild("Stage floor"), floor.Build());

    auto& winners = stage.Add<WinnerManager>();
    for (int i = 0; i < kDancers; ++i) {
        // From the middle outwards: the first winner takes the centre.
        const int out = (i + 1) / 2;
        const float x = kDancerSpacing * static_cast<float>(out) * (i % 2 == 0 ? -1.0f : 1.0f);
        Object& dancer = stage.AddChild(fmt::format("Dancer {}", i + 1), {x, kVictoryFloor, 0}, Euler(0, 180, 0));
        Object& figure = dancer.AddChild("Figure");
        // A bald zorp, as every avatar is, for the winner's own costume to dress.
        Outfit outfit;
        outfit.skin = Color::Hex(0x9BE36D);
        outfit.hair = Hair::Bald;
        Animate(BuildFigure(figure, outfit), DancerMachine());
        MeshBuilder spot;
        spot.Paint(palette::kButter).Cylinder({0, 0.01f, 0}, 0.6f, 0.02f, Along::Y, 16);
        ShowMesh(dancer.AddChild("Spot"), spot.Build());
        Canvas& plate = AddSign(dancer, "Name plate", {0, 2.4f, 0}, {300, 60}, 1.5f);
        Text(plate, "Name", Fill(), "", 40, kWhite).outline = 2.0f;
        // The dancer is turned to the camera; the plate turns back, or it would read from behind.
        plate.Owner().SetLocalRotation(Euler(0, 180, 0));
        plate.Owner().SetActive(false);
        dancer.SetActive(false);
        winners.players.emplace_back(dancer);
    }
    // The firework goes off round the back and the sides of the stage.
    for (const Vec3 at : {Vec3(-5, 6, 6), Vec3(5, 7, 6), Vec3(0, 8, 7), Vec3(-7, 4, 2), Vec3(7, 4, 2), Vec3(0, 6, 6)})
        winners.bombPos.emplace_back(stage.AddChild(fmt::format("Firework {}", winners.bombPos.size() + 1), at));
    Canvas& sign = AddSign(stage, "Winner sign", {0, 3.6f, 0}, {800, 160}, 5);
    winners.winnerName = Text(sign, "Winner", At(side::kTop, {}, {800, 90}), "", 64, kYellow);
    winners.winnerName->outline = 3.0f;
    winners.score = Text(sign, "Score", At(side::kBottom, {}, {800, 60}), "", 44, kWhite);
    winners.score->outline = 2.0f;

    // Off to one side, so that the dancers and their sign stand right of the middle, clear of the result on the left.
    Object& eye = stage.AddChild("Stage camera", {kStageCameraShift, 2.2f, -6.0f}, Euler(2, 0, 0));
    eye.Add<Camera>().priority = 2;
    eye.Add<SoundListener>();
    stage.SetActive(false);
    return winners;
}

Object& BuildDisconnectionCamera()
{
    Object& camera = NewTemplate("Disconnection camera");
    camera.Add<Camera>().priority = 3;
    camera.Add<SoundListener>();
    auto& panel = camera.Add<DisconnectionUI>();
    Canvas& screen = AddScreen(camera.AddChild("Disconnection panel"), 10);
    Image& card = Card(screen, "Disconnected", Centered({}, {560, 260}));
    card.claim = Claim::Pointer;
    Text(card, "Disconnected text", At(side::kTop, {0, -30}, {500, 80}), "Connection lost", 40, kInk);
    PushButton(card, "Main menu", At(side::kBottom, {0, 30}, {260, 60}), {"Main menu", "home", kBlue, Key::Return},
               Call(panel, &DisconnectionUI::GotoMenu));
    return camera;
}

} // namespace

void BuildMatchScene()
{
    TheEnvironment().SetHour(kMatchHour);
    RegisterMatchTemplates();

    Object& hubObject = NewObject("Match");
    hubObject.Add<SoundSource>();
    auto& audio = hubObject.Add<MPAudioManager>();
    AddLastMinuteMusic(audio);
    MPUIManager& hud = AddMatchHud();

    auto& spawner = hubObject.Add<SpawnManager>();
    auto& hub = hubObject.Add<MPGameManager>();
    AddMatchWorld(hub, audio);
    for (Arena& arena : BuildArenas()) {
        hub.mapPrefabs.push_back(arena.prefab);
        spawner.mapPoints.push_back(std::move(arena.points));
    }
    PaintArenaMaps(hud, hub.mapPrefabs);
    // The city is built only for the room that plays on it: map 3.
    NetManager::Instance->GetMapIdFromNetwork();
    hub.mapPrefabs.resize(kSandboxMap + 1);
    if (NetManager::Instance->selectedMapId == kSandboxMap) {
        const SandboxCity city = BuildSandboxCity(hub, spawner);
        AddSandboxCarPoints(AddSharedCars(hub, hud), *city.prefab);
        AddSandboxAircraft();
        hub.mapPrefabs[kSandboxMap] = city.prefab;
        ui::AddSandboxHud(hud, city.shop);
    }
    spawner.UpdateSpawnPoints();
    const WaitingArea waiting = BuildWaitingArea();
    hub.waitSpawnPoints = waiting.spawnPoints;
    spawner.waitSpawnPoints = waiting.spawnPoints;
    hub.airShipInterior = waiting.interior;
    hub.Spawner = spawner;
    hub.victoryScene = BuildVictoryStage();
    hub.disconnectionCamera = BuildDisconnectionCamera();
    hub.deathCam = AddDeathCamera();
}

} // namespace vex
