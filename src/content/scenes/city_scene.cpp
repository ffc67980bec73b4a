/*
 * Assembles the single-player city. NewCity makes the managers and the scenery and returns them as
 * a CityContext; BuildCityScene then hands that context, the HUD and the population manager to one
 * builder after another. Objects that several builders need are made first and passed on by
 * reference, so the order of the calls follows what each one takes.
 */
#include "content/scenes/city_scene.h"

#include "content/hud/hud.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city/population.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/airfield.h"
#include "content/scenes/gameplay/ambience.h"
#include "content/scenes/gameplay/car_camera.h"
#include "content/scenes/gameplay/car_services.h"
#include "content/scenes/gameplay/cheats.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/scenes/gameplay/city_props.h"
#include "content/scenes/gameplay/curiosities.h"
#include "content/scenes/gameplay/gun_shop.h"
#include "content/scenes/gameplay/interludes.h"
#include "content/scenes/gameplay/mini_games/mini_games.h"
#include "content/scenes/gameplay/parked_vehicles.h"
#include "content/scenes/gameplay/player.h"
#include "content/scenes/gameplay/police.h"
#include "content/scenes/gameplay/selfie.h"
#include "content/scenes/gameplay/side_quests.h"
#include "content/scenes/gameplay/story.h"
#include "content/scenes/gameplay/street_props.h"
#include "content/scenes/gameplay/taxi_rides.h"
#include "content/scenes/gameplay/traffic.h"
#include "content/scenes/gameplay/vehicles.h"
#include "content/scenes/gameplay/waymarks.h"
#include "content/scenes/gameplay/zombie_yard.h"
#include "engine/audio/sound_source.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/saves/bank.h"
#include "game/core/saves/inventory.h"
#include "game/core/state/loader.h"
#include "game/core/streaming/my_scene_manager.h"

namespace vex {
namespace {

/// The rig that flies in character switches and cut-scenes.
Object& NewSwitchCamera()
{
    Object& anchor = NewObject("Switch camera anchor");
    Object& camera = anchor.AddChild("Switch camera");
    // The rig is left switched off, its listener separately so. Whoever activates the anchor still
    // has to enable the listener for sound to be heard from here.
    AddCityCamera(camera).priority = 1;
    camera.Add<SoundListener>().SetEnabled(false);
    anchor.SetActive(false);
    return anchor;
}

CityContext NewCity()
{
    Object& managers = NewObject("Managers");
    auto& hub = managers.Add<GameManager>();
    hub.scareMask = mask::kScare;
    hub.switchCamAnchor = NewSwitchCamera();
    // The order counts: the first waiting place belongs to FirstStart and the second to
    // SecondStart.
    for (const Spot& start : {SpotOf(Place::FirstStart), SpotOf(Place::SecondStart)})
        hub.zorpPositions.emplace_back(managers.AddChild("Waiting place", start.position, start.Rotation()));
    // Has to be set before the next line, which dereferences it to describe the city's parts.
    hub.sceneManager = managers.Add<MySceneManager>();
    DescribeCityParts(*hub.sceneManager);
    managers.Add<Bank>();
    managers.Add<FirstLoad>();
    // A braced list is evaluated from left to right, so the inventory is added before the scenery
    // is built. The context refers to the hub and the inventory without owning them.
    return {hub, managers.Add<Inventory>(), BuildCityScenery()};
}

} // namespace

void BuildCityScene()
{
    // Comes first, since builders below keep adding to this one context. It is a local, so a
    // builder must not hold on to its address after this function returns.
    CityContext city = NewCity();
    AddAudioManager();
    AddFxManager(city.scenery);
    CullRoomLights(city.scenery);
    UIManager& hud = AddHud();
    AddPlayer(city, hud);
    AddSelfie(city, hud);

    AddWorldMarker(city);
    AddSavePoints();
    AddGunShop(city);
    AddGarageForSale(city);
    // Kept until AddStory, which takes this door; the doors therefore have to be built before the
    // story.
    Object& varoraDoor = AddHouseDoors();
    AddShopGlass();
    AddLooseProps();
    AddElectricFence();
    AddVehicles(city);
    AddCarCamera(city, hud);
    AddParkedVehicles(city);
    AddAircraft(city);
    AddCarServices(city, hud);
    AddFireworks();
    AddCityProps(city);
    AddCuriosities();
    AddZombieYard(city);
    AddCheats(city);
    // Traffic, taxi rides and police all take this manager, so the population has to exist before
    // any of them is added.
    AIManager& population = PopulateCity();
    AddTraffic(city, population);
    AddTaxiRides(city, hud, population);
    AddPolice(population, hud);
    AddInterludes(city);
    AddStory(hud, varoraDoor);
    AddSideQuests(hud);
    AddMiniGames(hud);
}

} // namespace vex
