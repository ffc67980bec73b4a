/*
 * Builds the templates of what is thrown, dropped or left by a shot, and the rocket.
 * MakeProjectile gives a thing its layer, model and body; NewBall adds a round collider to that,
 * and NewBomb a trail to the ball. AddThrownThings makes each template once and stores it in the
 * hub, while NewRocket stands apart and makes an object for one spawn point.
 */
#include "content/templates/weapons/projectiles.h"

#include "content/effects/effects.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition_models.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/game_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/explosions/rocket.h"

namespace vex {
namespace {

using namespace palette;

Object& NewThrownMoney()
{
    Object& money = NewTemplate("CMO");
    money.tag = tag::kLooseObject;
    MakeProjectile(money, BanknotesMesh()).drag = 1.0f;
    // The box is scaled to match the enlarged model, and its height doubled because a wad of notes
    // is so thin.
    money.Add<BoxCollider>(Vec3{kBanknotesSize.x, 2 * kBanknotesSize.y, kBanknotesSize.z} * kFlyingScale);
    return money;
}

/// What people drop: a heap of notes, big enough to aim at.
Object& NewCash()
{
    constexpr float kScale = 2.6f;
    MeshBuilder m;
    // Three layers lie one scaled thickness apart, turned by -22, 0 and 22 degrees, which keeps
    // the heap centered on its object.
    for (const float layer : {-1.0f, 0.0f, 1.0f})
        m.Push(kUp * (layer * kBanknotesSize.y * kScale), {0, layer * 22, 0}, Vec3(kScale))
            .Append(*BanknotesMesh())
            .Pop();
    Object& cash = NewTemplate("Cash");
    cash.tag = tag::kMoney;
    cash.SetLayer(layer::kPickup);
    // Sized from the finished mesh, so the box follows any change to the scale or the layers.
    cash.Add<BoxCollider>(ShowMesh(cash, m.Build()).mesh->LocalBounds().Size());
    cash.Add<Body>();
    return cash;
}

} // namespace

Body& MakeProjectile(Object& object, MeshPtr mesh)
{
    object.SetLayer(layer::kProjectile);
    // Only the child with the model is enlarged. The object keeps its own scale, so callers must
    // multiply their collider sizes by kFlyingScale themselves.
    AttachMesh(object, "Model", std::move(mesh)).SetLocalScale(Vec3(kFlyingScale));
    return object.Add<Body>();
}

Object& NewBall(std::string name, MeshPtr mesh, float bounce, float angularDrag)
{
    Object& ball = NewTemplate(std::move(name));
    Body& body = MakeProjectile(ball, std::move(mesh));
    body.angularDrag = angularDrag;
    body.maxAngularSpeed = 40.0f; // Fast enough for so small a ball to roll.
    ball.Add<SphereCollider>(kThrowableRadius * kFlyingScale).surface.bounce = bounce;
    return ball;
}

Object& NewBomb(std::string name, MeshPtr mesh, Color streak)
{
    Object& bomb = NewBall(std::move(name), std::move(mesh), 0.45f, 1.5f);
    auto& trail = bomb.Add<Trail>();
    trail.lifetime = 0.35f;
    trail.startWidth = 0.09f;
    trail.endWidth = 0.0f;
    // Both ends share one color and differ in alpha, so the streak fades out without changing hue
    // as it narrows to nothing.
    trail.startColor = streak.WithAlpha(0.7f);
    trail.endColor = streak.WithAlpha(0.0f);
    return bomb;
}

Object& NewBulletHole()
{
    Object& hole = NewTemplate("Bullet hole");
    ShowMesh(hole, BulletHoleMesh()).castsShadow = false;
    return hole;
}

Rocket& NewRocket(Ref<Object> spawn)
{
    Object& object = NewObject("Rocket");
    // Switched off before its parts go on, so it is never live half built.
    object.SetActive(false);
    MakeProjectile(object, RocketMesh());
    // A trigger reports what it overlaps instead of bouncing off it.
    object.Add<SphereCollider>(0.2f).SetTrigger(true);

    // Thin, because whoever fires it looks straight down it.
    ParticleSystem& exhaust = effects::AddExhaustTrail(object);
    exhaust.Owner().SetLocalPosition(kForward * -0.4f);
    exhaust.size = {0.08f, 0.14f};

    auto& rocket = object.Add<Rocket>();
    rocket.rocketSpawn = spawn;
    return rocket;
}

void AddThrownThings(GameManager& hub)
{
    hub.grenade = NewBomb("Grenade", GrenadeMesh(), kSnow);
    // The hub knows a boogie bomb by its initial.
    hub.boogieBomb = NewBomb("Boogie Bomb", BoogieBombMesh(), kPink);
    // Little bounce and strong angular drag make it land dead, where a bomb with 0.45 and 1.5 hops
    // and rolls on.
    hub.snowBall = NewBall("Snowball", SnowballMesh(), 0.1f, 8.0f);
    hub.snowBall->tag = tag::kLooseObject;
    hub.moneyBall = NewThrownMoney();
    hub.cash = NewCash();
    hub.bulletMark = NewBulletHole();
}

} // namespace vex
