/*
 * Builds the templates for what aircraft fire and stores them in the hub. NewProjectile gives
 * bullets and rockets the same body, collider and explosion component, and one flag chooses
 * between a short thin streak and a long smoky one.
 */
#include "content/templates/aircraft/aircraft.h"

#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/player/explosions/explode_on_collision.h"

namespace vex {
namespace {

/// The heavier it is, the less it wobbles.
constexpr float kMass = 4.0f;

Object& NewProjectile(std::string name, MeshPtr mesh, bool isMissile)
{
    Object& projectile = NewTemplate(std::move(name));
    projectile.SetLayer(layer::kProjectile);
    ShowMesh(projectile, std::move(mesh)).castsShadow = false;
    projectile.Add<SphereCollider>(0.35f);
    auto& body = projectile.Add<Body>();
    body.SetMass(kMass);
    // Without gravity a shot keeps to its line of fire instead of dropping.
    body.SetUsesGravity(false);
    // The same flag that picks the trail also tells the explosion component whether this is a
    // missile.
    projectile.Add<ExplodeOnCollision>().missile = isMissile;

    auto& streak = projectile.Add<Trail>();
    streak.lifetime = isMissile ? 0.7f : 0.15f;
    streak.startWidth = isMissile ? 0.9f : 0.6f;
    streak.endWidth = isMissile ? 0.5f : 0.1f;
    streak.startColor = isMissile ? palette::kOrange : palette::kYellow;
    streak.endColor = (isMissile ? palette::kSnow : palette::kOrange).WithAlpha(0.1f);
    return projectile;
}

} // namespace

void AddAircraftProjectiles(GameManager& hub)
{
    // Stretched along z, its direction of flight, and unlit so that it glows the same in shade.
    const MeshPtr tracer =
        MeshBuilder().Paint(palette::kYellow, Finish::Unlit).Ellipsoid({}, {0.3f, 0.3f, 1}, 6).Build();
    hub.planeBullet = NewProjectile("Plane bullet", tracer, false);
    hub.planeRocket = NewProjectile("Plane rocket", MissileMesh(), true);
    hub.heliRocket = NewProjectile("Helicopter rocket", MissileMesh(), true);
    // Only the helicopter's rocket gets exhaust on top of the streak; the plane's rocket has the
    // streak alone.
    effects::AddExhaustTrail(*hub.heliRocket);
}

} // namespace vex
