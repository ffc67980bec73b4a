#pragma once

#include "content/scenes/city/city_plan.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace vex {

class MySceneManager;

/// The pieces of scenery that gameplay moves, lights or switches.
struct CityScenery {
    struct Turning {
        Ref<Object> object;
        Vec3 axis;
        float degreesPerSecond = 0;
    };

    MaterialPtr sea;
    MaterialPtr lake;
    MaterialPtr trees;
    std::vector<Turning> turning;       ///< Windmills, radars and the lighthouse's lamp.
    std::vector<Ref<Object>> hourHands; ///< They hang down until rolled about their own Z, which points into the wall.
    std::vector<Ref<Object>> minuteHands;
    Ref<Object> ferrisWheel; ///< Turns about its own forward axis.
    std::vector<Ref<Object>> ferrisSeats;
    Ref<Object> tallGrass;
    Ref<Object> houseLight;
    Ref<Object> interiors; ///< Parent of the triggers that mark homes and shops as indoors.
};

/// Makes the city's streamed parts known by name. Once, at launch; it builds nothing yet.
void RegisterCityParts();

/// Builds what is always there into the scene being built: ground, roads, sea, every building with its collider,
/// and the navigation geometry. The meshes are made on the first call and kept for the process.
CityScenery BuildCityScenery();

/// Switches off the lamps of rooms far from the single player.
void CullRoomLights(const CityScenery& scenery);

/// Gives `streaming` the name, centre and radius of each part.
void DescribeCityParts(MySceneManager& streaming);

/// The city from above, north up. Scale it by the map's pixels per unit.
struct CityMap {
    TexturePtr picture;
    Plot covers;
};

/// The island, and the military base far to its south. Drawn when first shown.
CityMap IslandMap();
CityMap BaseMap();

} // namespace vex
