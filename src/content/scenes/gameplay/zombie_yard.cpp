#include "content/scenes/gameplay/zombie_yard.h"

#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/scenes/city/places.h"
#include "content/scenes/city_context.h"
#include "content/templates/fixture.h"
#include "game/core/game_manager.h"
#include "game/core/tags.h"
#include "game/player/cheats/zombie_lever.h"
#include "game/world/props/interactable.h"

namespace vex {
namespace {

using namespace palette;

/// The handle moves this many times as far as the lever's own numbers say, so that it is seen to move.
constexpr float kLeverScale = 4.0f;
constexpr Vec3 kHandleAtRest{0, 1.05f, 0.3f}; ///< On the front of the box, in the lever's frame.

MeshPtr LeverBoxMesh()
{
    MeshBuilder m;
    m.Paint(kCharcoal).BevelBox({0, 0.7f, 0}, {0.8f, 1.4f, 0.5f}, 0.05f);
    m.Paint(kLime, Finish::Unlit).Text("ZOMBIES", {0, 0.45f, 0.26f}, 0.13f);
    m.Paint(kInk).Box({0, 0.9f, 0.26f}, {0.1f, 0.6f, 0.04f});
    return m.Build();
}

MeshPtr HandleMesh()
{
    // Drawn at the scale of its parent, which is kLeverScale.
    constexpr float k = 1.0f / kLeverScale;
    MeshBuilder m;
    m.Paint(kSilver).Rod({}, {0, 0, 0.3f * k}, 0.03f * k);
    m.Paint(kRed).Sphere({0, 0, 0.3f * k}, 0.08f * k);
    return m.Build();
}

} // namespace

void AddZombieYard(CityContext& city)
{
    static const MeshPtr box = LeverBoxMesh();
    static const MeshPtr handle = HandleMesh();
    Object& lever = NewFixture("Zombie lever", SpotOf(Place::ZombieLever), box);
    lever.tag = tag::kInteractive;
    Object& slot = lever.AddChild("Lever slot", kHandleAtRest - kZombieLeverUp * kLeverScale);
    slot.SetLocalScale(kOne * kLeverScale);
    auto& prop = lever.Add<Interactable>();
    prop.Music = false;
    prop.zombieSwitch = true;
    prop.thingToSwitch = AttachMesh(slot, "Lever handle", handle, kZombieLeverUp);

    for (const Spot& grave : SpotsOf(Places::ZombieGraves))
        city.hub.zombiePoints.emplace_back(NewObject("Zombie grave", grave.position, grave.Rotation()));
}

} // namespace vex
