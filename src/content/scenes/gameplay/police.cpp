/*
 * Fills the population manager with vehicle templates, road points and three police areas, and
 * adds a hidden arrow to the HUD. The helicopter template is both kept for later use and cloned at
 * once into an idle patrol above the police yard, so it must be assigned before the clone.
 */
#include "content/scenes/gameplay/police.h"

#include "content/hud/kit.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city/routes.h"
#include "content/templates/aircraft/aircraft.h"
#include "content/templates/vehicles/driven_vehicles.h"
#include "game/core/hud/ui_manager.h"
#include "game/world/ai_manager.h"
#include "game/world/police/police_helicopter.h"

namespace vex {
namespace {

constexpr int kPointsPerArea = 12;
constexpr float kCausewayPointGap = 100.0f;
constexpr float kPatrolHeight = 50.0f; ///< Where the patrol waits until the city starts and sends it off.

void AddPoliceAreas(AIManager& police)
{
    // The order ties each target list to the area and the centre of the same index. Fewer than
    // three centres makes at() throw.
    const std::array targets{&police.areaOneTargets, &police.areaTwoTargets, &police.areaThreeTargets};
    const std::vector<Spot> centres = SpotsOf(Places::PoliceAreas);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Vec3 centre = centres.at(i).position;
        Object& area = NewObject("Police area", centre);
        police.policeAreas[i] = area;
        // Children are placed in the area's frame, hence the subtraction: a road spot at x = 130
        // in an area centred on x = 100 becomes 30.
        for (const Spot& spot : RoadSpotsNear(centre, kPointsPerArea))
            targets[i]->emplace_back(area.AddChild("Police point", spot.position - centre));
    }
}

std::vector<Vec3> RoadPoints()
{
    std::vector<Vec3> points = CityJunctions();
    for (const Road& road : CityRoads())
        points.push_back((road.from + road.to) / 2.0f);
    // The causeway is walked towards lower z. From a first street at -300 to a base edge at -650,
    // the points would be -400, -500 and -600.
    for (float z = kStreets.front() - kCausewayPointGap; z > kBaseGrounds.north; z -= kCausewayPointGap)
        points.push_back(OnStreet(kCausewayX, z));
    return points;
}

/// It turns about the crosshair.
Object& AddShooterArrow(UIManager& hud)
{
    using namespace ui;
    // The pivot has no size and the arrowhead sits 130 away from it, so turning the pivot carries
    // the arrowhead round a circle.
    Widget& pivot = Add(*hud.Hud, "Shooter arrow", Sized(0, 0));
    Icon(pivot, "Arrowhead", Centered({0, 130}, {96, 96}), "chevron-up", kRed);
    return Hidden(pivot);
}

} // namespace

void AddPolice(AIManager& population, UIManager& hud)
{
    population.popoCar = PoliceCarTemplate();
    population.policeCarBig = PoliceVanTemplate();
    population.policeHeli = PoliceHelicopterTemplate();
    Clone(*population.policeHeli, SpotOf(Place::PoliceYard).position + kUp * kPatrolHeight, {})
        .Get<PoliceHelicopter>()
        ->IsIdle = true;
    population.popoCarIdleTarget = NewObject("Police yard", SpotOf(Place::PoliceYard).position);
    population.roadPoints = RoadPoints();
    population.policeDirUi = AddShooterArrow(hud);
    AddPoliceAreas(population);
}

} // namespace vex
