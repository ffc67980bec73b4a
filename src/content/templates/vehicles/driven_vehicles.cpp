#include "content/templates/vehicles/driven_vehicles.h"

#include "content/animations/people_clips.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/people/humanoid.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_fitting.h"
#include "engine/animation/animator.h"
#include "game/core/tags.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kTrafficSpeed = 13.0f; ///< The same for all, so that none runs into the car ahead.
constexpr float kSirenReach = 130.0f;
constexpr float kDriverRadius = 0.42f;

/// Falls limp as soon as it appears.
class Corpse : public Component {
public:
    // The Figure must be on the same object. Going limp at the start lets the template itself stay
    // posed.
    void OnStart() override { Get<Figure>()->SetLimp(true); }
};

// The flare is a shell around the lamp: a lamp 0.2 wide gets one of 0.2 * 1.2 + 0.14 = 0.38, so it
// stands out 0.09 on each side. The added 0.14 also leaves room for a bevel of 0.07 on the
// flattest lamp.
void AddFlash(Object& lights, const ModelPart& beacon, std::string name, Color color)
{
    const Bounds lamp = beacon.mesh->LocalBounds();
    const MeshPtr flare = MeshBuilder().Glow(color).BevelBox(lamp.Center(), lamp.Size() * 1.2f + 0.14f, 0.07f).Build();
    AttachMesh(lights, std::move(name), flare, beacon.position);
}

Object& AddFlashingLights(Object& car, const VehicleModel& model)
{
    // The tracks find the flares by the names given to AddFlash below. Red blinks twice in the
    // first 0.3 seconds and blue twice in the second. One state machine serves all the cars.
    static const StateMachinePtr flashing =
        Playing(Clip::Loop("Flash", 0.6f)
                    .Show("Red flash", {{0, true}, {0.12f, false}, {0.17f, true}, {0.3f, false}})
                    .Show("Blue flash", {{0, false}, {0.3f, true}, {0.42f, false}, {0.47f, true}}));
    Object& lights = car.AddChild("Flashing lights");
    AddFlash(lights, model.redBeacon, "Red flash", Color::Hex(0xFF3030));
    AddFlash(lights, model.blueBeacon, "Blue flash", Color::Hex(0x40A0FF));
    lights.Add<Animator>(flashing);
    return lights;
}

FollowAI& BuildPoliceVehicle(const VehicleRow& row, float sirenPitch)
{
    Object& car = BuildVehicle(row).Owner();
    auto& ai = car.Add<FollowAI>();
    ai.followDistance = 11.0f;
    ai.viewBlockMask = mask::kScenery;
    ai.flashyLights = AddFlashingLights(car, ModelOf(row));
    ai.sirenAud = AddVehicleSound(car.AddChild("Siren"), sounds::SirenLoop());
    ai.sirenAud->playsOnEnable = true;
    // Replaces the 60 units set by AddVehicleSound, so the siren carries more than twice as far.
    ai.sirenAud->farDistance = kSirenReach;
    ai.sirenAud->pitch = sirenPitch;
    return ai;
}

/// An empty object in the driver's seat, which the vehicle shows and hides as its driver.
Object& AddDriverRoot(const FollowAI& ai)
{
    // The vehicle needs its seats already, and those are fitted only where there is an engine.
    VehicleParent& vehicle = *ai.Get<VehicleParent>();
    Object& root = ai.Owner().AddChild("Officer at the wheel", vehicle.driverPos->LocalPosition());
    root.SetLocalScale(vehicle.driverPos->LocalScale());
    vehicle.driver = root;
    return root;
}

} // namespace

Object& DeadDriverTemplate()
{
    Outfit outfit = outfits::Officer();
    outfit.eyes = Eyes::Dead;
    Object& root = NewTemplate("Fallen driver");
    AddRagdoll(BuildFigure(root, outfit), layer::kRagdoll);
    root.Add<Corpse>();
    return root;
}

Object& TrafficCarTemplate(const VehicleRow& row)
{
    VehicleParent& vehicle = BuildVehicle(row);
    MakeTraffic(vehicle, row);
    vehicle.carLod->SetLayer(layer::kCullFarthest);
    vehicle.Owner().Add<FollowAI>().targetVelocity = kTrafficSpeed;
    return vehicle.Owner();
}

Object& PoliceCarTemplate()
{
    FollowAI& ai = BuildPoliceVehicle(PoliceCar(), 1.0f);
    ai.targetVelocity = 32.0f;
    Object& driver = AddDriverRoot(ai);
    Figure& figure = BuildFigure(driver, outfits::Officer());
    Strike(figure, DrivingStance(PoliceCar()));
    // "Drive" is empty, so it leaves the struck stance alone; after a shout the machine goes back
    // to it.
    ai.popoAnim =
        Animate(figure, StateMachineBuilder().Empty("Drive").State("Shout", clips::Speak()).Then("Drive").Build());
    ai.popoNeck = figure.head;
    ai.PopoAud = AddVehicleSound(ai.Owner().AddChild("Loudhailer"));
    ai.pilotRagdoll = DeadDriverTemplate();

    // Measured after the stance is struck, since that moves the head, and turned into the driver's
    // own axes because the mark becomes the driver's child.
    const Vec3 head = driver.PointToLocal(figure.head->Position()) + kUp * 0.2f;
    Object& mark = driver.AddChild(std::string(named::kPoliceDriver), head);
    mark.SetLayer(layer::kWheel);
    mark.Add<SphereCollider>(kDriverRadius).SetTrigger(true);
    return ai.Owner();
}

Object& PoliceVanTemplate()
{
    FollowAI& ai = BuildPoliceVehicle(PoliceVan(), 0.8f);
    ai.IsPoliceCar = true;
    // A still figure has no moving head or voice to hook up, so the fields the police car fills
    // for those are left as they are.
    BuildStillFigure(AddDriverRoot(ai), BakeFigure(outfits::HeavyOfficer(), DrivingStance(PoliceVan())));
    return ai.Owner();
}

} // namespace vex
