/*
 * Fits the taxis, their rank and the waiting riders with what the fare game needs. Each garage car
 * marked as a crazy taxi gets a hidden passenger, a door swing where a matching door is found, and
 * a film camera, all hung on one effects component that holds their animators. The side the
 * passenger seat is on is worked out once and passed down as 1 or -1, mirroring poses, door and
 * camera alike. The passenger and the riders at the kerb share one figure builder, so both can
 * wear the same looks. The game component starts disabled and is handed to the hub.
 */
#include "content/scenes/gameplay/taxi_rides.h"

#include "content/animations/people_clips.h"
#include "content/models/people/humanoid.h"
#include "content/models/people/wardrobe.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city/routes.h"
#include "content/scenes/city_context.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/vehicles/input/mobile_input_get.h"
#include "game/vehicles/orders/car_spawner.h"
#include "game/vehicles/taxi/crazy_taxi.h"
#include "game/vehicles/taxi/rider_randomiser.h"
#include "game/vehicles/taxi/taxi_fx.h"
#include "game/vehicles/vehicle_parent.h"
#include "game/world/ai_manager.h"

namespace vex {
namespace {

// What riders may wear. Each list starts bare.
constexpr Hat kHats[] = {Hat::None,   Hat::Cap,   Hat::TopHat, Hat::Cowboy,
                         Hat::Fedora, Hat::Straw, Hat::Beanie, Hat::Party};
constexpr Eyewear kEyewear[] = {Eyewear::None, Eyewear::Round, Eyewear::Shades, Eyewear::Aviators, Eyewear::Monocle};
constexpr Moustache kMoustaches[] = {Moustache::None, Moustache::Chevron, Moustache::Handlebar, Moustache::Walrus};
constexpr Beard kBeards[] = {Beard::None, Beard::Goatee, Beard::Full};

// The passenger's way out and the camera's shot of it share this length, so they end together. The
// last pose is keyed at 5 seconds, so a shorter span would leave it beyond the clip's end.
constexpr float kFilmSeconds = TaxiFx::kCameraBackAfter;

/// One hidden object under the mount for each choice, to be shown by the rider's looks.
template <class Item, size_t N>
std::vector<Ref<Object>> Choices(const Figure& figure, Object& mount, const Item (&items)[N])
{
    // Order matches the item list, so an index means the same in both: the eight hats become
    // "Choice 0" to "Choice 7".
    std::vector<Ref<Object>> choices;
    for (const Item item : items) {
        Object& choice = mount.AddChild(fmt::format("Choice {}", choices.size()));
        // An item without a mesh still gets its empty object. Skipping it would shift the later
        // indexes and lose the bare look.
        if (const MeshPtr mesh = wardrobe::MeshOf(item)) {
            MeshRenderer& renderer = choice.Add<MeshRenderer>();
            renderer.mesh = mesh;
            renderer.material = figure.body->material;
        }
        choice.SetActive(false);
        choices.emplace_back(choice);
    }
    return choices;
}

/// A person who can be dressed as any rider. Its body mesh carries the looks.
Figure& BuildRiderFigure(Object& root, bool waiting)
{
    // Only the hair is set here; hats, eyewear and facial hair come from the choices hung on the
    // figure's mounts.
    Outfit outfit;
    outfit.hair = Hair::Short;
    Figure& figure = BuildFigure(root, outfit);
    auto& looks = figure.body->Owner().Add<RiderRandomiser>();
    // True for riders at the kerb, false for the passenger inside a taxi.
    looks.Pickup = waiting;
    looks.Headwear = Choices(figure, *figure.hat, kHats);
    looks.Eyewear = Choices(figure, *figure.glasses, kEyewear);
    looks.Moustaches = Choices(figure, *figure.moustache, kMoustaches);
    looks.Beards = Choices(figure, *figure.beard, kBeards);
    return figure;
}

/// Waves down every taxi that passes.
Object& NewRiderTemplate()
{
    Object& rider = NewTemplate("Rider");
    Figure& figure = BuildRiderFigure(rider.AddChild("Figure"), true);
    Animate(figure, Playing(clips::Looping(clips::Greeting(0))));
    return rider;
}

/// Sits still, cheers at a stunt, then climbs out of the door on `side` (1 right, -1 left) and waves the taxi off.
/// `drop` is how far the road lies below the seat, in the figure's own units.
StateMachinePtr PassengerMachine(float side, float drop)
{
    // Sideways amounts are multiplied by the side, so one set of poses serves both doors. Standing
    // is lowered by the drop because the figure stays parented to the seat, and its feet must
    // reach the road.
    const Stance seated = stances::Sitting();
    const Stance leaning = seated.Chest(-8, 35 * side, 10 * side).Head(0, 30 * side).Shift(0.35f * side);
    const Stance out = stances::Standing().Shift(1.5f * side, -drop);
    const Stance waving = out.RightArm({15, 104, 62, 85}).Head(-4, -20 * side);
    // Timed against the door swing, which is fully open from 0.5 to 3.6 seconds: the rider leans
    // at 0.8 and is out by 1.9, well before it starts to shut.
    const Clip alight = Posed(Clip::Once("Alight", kFilmSeconds), {{0, seated},
                                                                   {0.8f, leaning},
                                                                   {1.9f, out},
                                                                   {2.6f, waving},
                                                                   {3.1f, out.RightArm({15, 112, 8, 85})},
                                                                   {3.6f, waving},
                                                                   {5.0f, out.Shift(2.4f * side, -drop, -1.2f)}});
    const Stance armsUp = seated.Arms({10, 138, 10, 80}).Head(-10).Mouth(1);
    // Starts and ends on the seated pose, so going back to Seated shows no jump.
    const Clip cheer =
        Posed(Clip::Once("Cheer", 1.2f),
              {{0, seated}, {0.2f, armsUp}, {0.45f, armsUp.Arms({20, 110, 40, 80})}, {0.7f, armsUp}, {1.2f, seated}});
    // A cheer can begin only from Seated, but Exit is taken from any state, so a rider can leave
    // in the middle of a cheer. Nothing leads from Alight back to the seat.
    return StateMachineBuilder()
        .State(Hold("Seated", seated))
        .To("Cheer", When::Fired("Cheer"))
        .State(cheer)
        .Then("Seated")
        .State(alight)
        .FromAny(When::Fired("Exit"), 0.1f)
        .Build();
}

/// Swings open about its front edge, and shuts again once the rider is out.
void AddDoorSwing(TaxiFx& fx, Object& door, float side)
{
    constexpr float kOpen = 62.0f;
    // Half the mesh's length stands for the distance from pivot to front edge, which holds only if
    // the mesh is centred on the door's origin. The door must already have a renderer with a mesh.
    const float halfLength = door.Get<MeshRenderer>()->mesh->LocalBounds().Size().z / 2;
    const float radians = glm::radians(kOpen);
    const Vec3 openAngles{0, -kOpen * side, 0};
    // Keeps the front edge where it is.
    const Vec3 openOffset{halfLength * std::sin(radians) * side, 0, halfLength * (1 - std::cos(radians))};
    // Turn and move need the same key times, or the front edge would slide off its place while the
    // door is held open.
    const Clip swing = Clip::Once("Swing", 4.6f)
                           .Turn("", {{0, {}}, {0.5f, openAngles}, {3.6f, openAngles}, {4.6f, {}}})
                           .Move("", {{0, {}}, {0.5f, openOffset}, {3.6f, openOffset}, {4.6f, {}}});
    fx.doorAnim = door.Add<Animator>(StateMachineBuilder().Empty("Shut").OneShot("Open", swing).Build());
}

/// Looks at the rider's door from the kerb, ahead of it and below the trees: closing in as the rider gets in, drawing
/// back as it gets out.
void AddFilmCamera(TaxiFx& fx, Object& taxi, float side)
{
    // In the taxi's own space: out on the rider's side, two units up and well ahead, looking back
    // at the seat.
    const Vec3 eye{3.2f * side, 2.0f, 5.6f};
    const Vec3 subject{0.8f * side, 0.5f, -0.4f};
    // The animator sits on this parent and moves its child by the name "Lens", so the child's name
    // and the clips' paths must match.
    Object& film = taxi.AddChild("Taxi film");
    AddCityCamera(film.AddChild("Lens", eye, LookRotation(subject - eye))).priority = 1;
    // Moves are offsets from the eye. On the right side the lens goes from (3.2, 2, 5.6) to (2.4,
    // 1.7, 4.4).
    const Clip board = Clip::Once("Board", TaxiFx::kBoardingTime)
                           .Move("Lens", {{0, {}}, {TaxiFx::kBoardingTime, {-0.8f * side, -0.3f, -1.2f}}});
    const Clip alight =
        Clip::Once("Alight", kFilmSeconds)
            .Move("Lens", {{0, {-0.6f * side, -0.2f, -1.0f}}, {kFilmSeconds, {0.4f * side, 0.5f, 2.4f}}})
            .Turn("Lens", {{0, {}}, {kFilmSeconds, {6, 0, 0}}});
    // Board comes first, so it is the opening state. Exit cuts to the other shot with no blend, as
    // that one begins from a slightly different place.
    fx.cam =
        film.Add<Animator>(StateMachineBuilder().State(board).State(alight).FromAny(When::Fired("Exit"), 0.0f).Build());
    film.SetActive(false);
}

// The taxi must already have its vehicle part with a passenger seat, and an input part whose
// driver has an animator; these are used without a check.
void FitOutTaxi(Object& taxi, UIManager& hud)
{
    const VehicleParent& vehicle = *taxi.Get<VehicleParent>();
    Object& seat = *vehicle.passengerPos;
    // A seat exactly on the centre line counts as the right side.
    const float side = seat.LocalPosition().x < 0 ? -1.0f : 1.0f;
    auto& fx = taxi.Add<TaxiFx>();
    // Takes the object that holds the label, not the label itself.
    fx.riderTimer = hud.riderTimerTxt->Owner();
    fx.driver = taxi.Get<MobileInputGet>()->man->Get<Animator>();

    // Dividing by the seat's scale turns world height into figure units: a seat 0.3 up, a ride
    // height of 0.3 and a scale of 0.75 give a drop of 0.8.
    const float drop = (seat.LocalPosition().y + kVehicleRideHeight) / seat.LocalScale().y;
    Object& passenger = seat.AddChild("Passenger");
    fx.passenger = Animate(BuildRiderFigure(passenger, false), PassengerMachine(side, drop));
    passenger.SetActive(false);

    // Without a door of that name the swing is left out, and the door animator stays unset.
    if (const Ref<Object> door = taxi.FindChild(side > 0 ? "Right Door" : "Left Door"))
        AddDoorSwing(fx, *door, side);
    AddFilmCamera(fx, taxi, side);
}

void AddRank(AIManager& population, Ref<Object> taxi)
{
    // Lifted by the ride height, since a vehicle's origin sits that far above the road.
    const Spot rank = SpotOf(Place::TaxiRank);
    Object& point = NewObject("Taxi rank", rank.position + kUp * kVehicleRideHeight, rank.Rotation());
    // The spawner sits on a child, while the population is given the parent point. With one car
    // listed and the chance at 100, the rank offers nothing but this taxi.
    auto& spawner = point.AddChild("Spawn point").Add<CarSpawner>();
    spawner.cars = {taxi};
    spawner.spawnChance = 100;
    population.taxiSpawnPoint = point;
}

} // namespace

void AddTaxiRides(CityContext& city, UIManager& hud, AIManager& population)
{
    GameManager& hub = city.hub;
    // Garage slots may be empty, so each is tested before its vehicle part is read. Cars are
    // fitted in place, and the rank below is given the same taxi object.
    for (const Ref<Object>& original : hub.garageCars) {
        if (const Ref<VehicleParent> vehicle = original ? original->Get<VehicleParent>() : nullptr;
            vehicle && vehicle->crazyTaxi)
            FitOutTaxi(*original, hud);
    }
    AddRank(population, hub.garageCars.at(vehicle_id::kTaxi));

    Object& riders = NewObject("Taxi riders");
    auto& taxi = riders.Add<CrazyTaxi>();
    // Disabled before its rider and spawn points are filled in, and left that way for other code
    // to enable.
    taxi.SetEnabled(false);
    taxi.rider = NewRiderTemplate();
    for (const Spot& spot : RiderSpots())
        taxi.RiderSpawnPoints.emplace_back(riders.AddChild("Rider point", spot.position, spot.Rotation()));
    hub.crazyTaxi = taxi;
}

} // namespace vex
