/*
 * Moves, turns and spins the visible rim and tyre, and handles leaks, bursts, glowing and coming
 * off. The physics step calls PlaceRim, LeakAir and TurnAndSpin, while OnFrame runs the squash and
 * the glow. Calls that resize, deflate or mend the tyre only set fields, and later physics steps
 * carry out the rest. Detach and Reattach swap the rim for the loose copy and back, and
 * `connected` guards them against running twice in a row.
 */
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/effects/fx_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/vehicles/net_car.h"
#include "game/vehicles/suspension/suspension.h"
#include "game/vehicles/wheels/wheel.h"

// What is seen and heard of a wheel: its rim and tyre, punctures, and coming off.

namespace vex {
namespace {

constexpr float kWorstWobble = 10.0f; ///< Degrees.
constexpr float kLeakRate = 0.5f;     ///< Pressure a second.
constexpr float kBurstsAfter = 1000.0f;
constexpr float kHeatingRate = 2.0f;
constexpr float kCoolingRate = 0.2f;

MeshPtr MeshOf(const Ref<Object>& object)
{
    const Ref<MeshRenderer> renderer = object ? object->Get<MeshRenderer>() : nullptr;
    return renderer ? renderer->mesh : nullptr;
}

/// The radius and half width of a mesh whose axle is its z axis.
std::optional<Vec2> Measure(const Ref<Object>& object)
{
    const MeshPtr mesh = MeshOf(object);
    if (!mesh)
        return std::nullopt;
    Vec2 size;
    for (const Vertex& vertex : mesh->vertices) {
        const Vec3 point = vertex.position * object->LocalScale();
        // Each maximum may come from a different vertex. A point at (0.3, 0.4, 0.1) counts as a
        // radius of 0.5 and a half width of 0.1.
        size = glm::max(size, {Length(Vec2(point)), std::abs(point.z)});
    }
    return size;
}

} // namespace

void Wheel::PlaceRim()
{
    if (!rim)
        return;
    const Suspension& suspension = *suspensionParent;
    // The larger of the two leans lifts the rim by its squared sine times the radius: 30 degrees
    // on a radius of 0.4 give 0.1.
    const float lean = std::max(std::abs(std::sin(Radians(suspension.sideAngle))),
                                std::abs(std::sin(Radians(suspension.casterAngle))));
    // Flattened against the vehicle's up direction, the axle differs from `forwardDir` only once
    // the wheel is turned, and that difference swings the rim round its pivot.
    const Vec3 axle = Normalized(ProjectOnPlane(Forward(), suspension.upDir));
    const Vec3 position =
        suspension.maxCompressPoint + suspension.springDirection * (suspension.suspensionDistance * travelDist) +
        suspension.upDir * (Square(lean) * actualRadius) + (axle - suspension.forwardDir) * suspension.pivotOffset;
    // An axle along `upDir` flattens to zero length, which cannot be normalized. If that yields a
    // NaN, the rim stays where it was.
    if (!std::isnan(position.x))
        rim->SetPosition(position);
}

void Wheel::TurnAndSpin()
{
    const Suspension& suspension = *suspensionParent;
    const float side = suspension.flippedSideFactor;
    // Steers the two sides by different angles: a factor of 0.1 at 30 degrees gives 33 on one side
    // and 27 on the other, before toe.
    const float ackermann = Sign(suspension.steerAngle) * side * suspension.ackermannFactor;
    const Quat turned = Euler(suspension.camberAngle + side * suspension.steerAngle * suspension.casterAngle,
                              (1.0f + ackermann) * suspension.steerDegrees - side * suspension.toeAngle, 0.0f);
    if (turned != Owner().LocalRotation())
        Owner().SetLocalRotation(turned);
    if (!rim)
        return;

    // A copy that another client simulates spins as fast as the stream moves it.
    const bool isRemote = pc && pc->pv && !pc->pv->IsMine();
    // The speed was signed by side in UpdateRawRpm, and the same factor here undoes that for the
    // rim's own axes. At 1000 and a step of 0.02 s the rim turns 20 degrees.
    const float spin = isRemote ? currentRPM * pc->wheelRotSpeed : currentRPM * side * PhysicsStep();
    rimAngle = Repeat(rimAngle + spin, 360.0f);
    const float wobble = Clamp(damage, 0.0f, kWorstWobble);
    // The tilt's direction goes round with the rim, so damage shows as a wobble and not as a fixed
    // lean. At 0 degrees it is all about y, at 90 all about x.
    const float phase = Radians(-rimAngle);
    rim->SetLocalEulerAngles({std::sin(phase) * wobble, std::cos(phase) * wobble, rimAngle});
}

void Wheel::FitRimCollider()
{
    // Half of the smaller measure keeps the sphere inside the rim: a width of 0.2 and a radius of
    // 0.3 give 0.1.
    const float radius = 0.5f * std::min(rimWidth, rimRadius);
    if (sphereCol && sphereCol->Radius() != radius)
        sphereCol->SetRadius(radius);
}

// Scales the sizes stored by OnStart, so it must run after that, and repeated calls do not add up:
// 1.5 twice is still 1.5. The next physics step notices the change, waking the body if need be.
void Wheel::MultiplySize(float size)
{
    const float factor = Owner().Root().LocalScale().x * size;
    tireRadius = initialTireRadius * factor;
    rimRadius = initialRimRadius * factor;
    tireWidth = initialTireWidth * factor;
    rimWidth = initialRimWidth * factor;
}

// Only starts the leak, which LeakAir then carries on. A call during a leak sets the rolling count
// back to zero.
void Wheel::Deflate()
{
    airLeakTime = 0.0f;
    PlayAtNaturalPitch(tireAirClip);
}

// Leaves a lost wheel off. TrackPopped shows a burst tyre again in the next step that runs with
// the wheel connected.
void Wheel::FixTire()
{
    popped = false;
    airLeakTime = kNoLeak;
    tirePressure = initialTirePressure;
}

void Wheel::LeakAir()
{
    if (airLeakTime < 0.0f)
        return;
    // A full tyre is flat after 2 s. The clamp makes the pressure exactly zero, which the test for
    // a burst relies on.
    tirePressure = Clamp01(tirePressure - kLeakRate * PhysicsStep());
    // Rolling wears the tyre by the larger of wheel speed and travel: a speed of 2000 at 10 units
    // a second adds 2 for each reference step, so it takes just over 500 of them to burst.
    // Standing still adds nothing.
    if (grounded)
        airLeakTime += std::max(std::abs(currentRPM) * 0.001f, Length(localVel) * 0.1f) * ReferenceSteps();
    if (airLeakTime > kBurstsAfter && tirePressure == 0.0f) {
        popped = true;
        airLeakTime = kNoLeak;
        PlayAtNaturalPitch(tirePopClip);
    }
}

void Wheel::PlayAtNaturalPitch(SoundClip clip)
{
    if (!impactSnd || !clip)
        return;
    impactSnd->PlayOneShot(clip);
    impactSnd->pitch = 1.0f;
}

void Wheel::OnFrame()
{
    if (deformAmount > 0.0f && tire && connected)
        DeformTire();
    // Goes on after a repair until `glowAmount` is zero, so that one last call puts out the rim's
    // emission.
    if (rimGlow > 0.0f && rim && (popped || glowAmount > 0.0f))
        GlowRim();
}

void Wheel::BlackenTire()
{
    if (!FxManager::Instance)
        return;
    tireMat = MakeMaterial({.texture = FxManager::Instance->black2x2});
    tire->Get<MeshRenderer>()->material = tireMat;
}

void Wheel::DeformTire()
{
    const Suspension& suspension = *suspensionParent;
    // The larger of two causes wins: a penetration of -0.05 at a compression of 0.2 gives 0.4, and
    // a pressure of 0.4 gives 0.6.
    const float squash =
        std::max(suspension.penetration * (1.0f - suspension.compression) * -10.0f, 1.0f - tirePressure);
    // The normal is taken in the rim's axes, which spin, so the shift has to be worked out afresh
    // in each frame to keep the tyre pushed away from the ground.
    const Vec3 shift = grounded && squash > 0.0f
                           ? rim->DirectionToLocal(contactPoint.normal) * (Clamp01(squash) * deformAmount)
                           : Vec3{};
    if (shift != tire->LocalPosition())
        tire->SetLocalPosition(shift);
}

void Wheel::GlowRim()
{
    const float heat = connected && Ground().leaveSparks ? std::abs(F::MaxAbs({forwardSlip, sidewaysSlip})) : 0.0f;
    // Heats ten times as fast as it cools.
    const float rate = heat > glowAmount ? kHeatingRate : kCoolingRate;
    // Its own material, made only once it glows, so that cool rims share theirs.
    if (!rimMat) {
        MeshRenderer& renderer = *rim->Get<MeshRenderer>();
        renderer.OwnMaterial();
        rimMat = renderer.material;
    }
    glowAmount = popped ? Lerp(glowAmount, heat, Clamp01(FrameTime() * rate)) : 0.0f;
    glowColor = {glowAmount, 0.5f * glowAmount, 0.0f, 0.0f};
    const float shine = popped ? Clamp01(glowAmount * rimGlow) : 0.0f;
    // The glow enters twice, through colour and shine, so faint heat hardly shows: 0.5 with a
    // `rimGlow` of 1 gives 0.25 red and 0.125 green.
    rimMat->emission = {Clamp01(glowColor.r * shine), Clamp01(glowColor.g * shine), 0.0f};
}

void Wheel::MakeDetachedTire()
{
    // As a child of the loose wheel it moves, hides and shows with it.
    Object& loose = detachedWheel->AddChild("Detached Tire");
    loose.SetLayer(layer::kDetachablePart);
    detachedTire = loose;
    detachTireFilter = loose.Add<MeshRenderer>();
    const MeshRenderer& look = *tire->Get<MeshRenderer>();
    detachTireFilter->mesh = look.mesh;
    detachTireFilter->material = look.material;
    detachTireFilter->tints = look.tints;
}

void Wheel::Detach()
{
    if (!connected || !canDetach)
        return;
    const bool isLeaking = popped || airLeakTime >= 0.0f;
    // A leaking or burst tyre rolls on the rim's outline, a sound one on its own. The loose meshes
    // are optional, and the visible ones stand in for them.
    MeshPtr outline = rimMeshLoose ? rimMeshLoose : detachFilter->mesh;
    if (detachedTire) {
        detachedTire->SetActive(!popped);
        if (!isLeaking)
            outline = tireMeshLoose ? tireMeshLoose : detachTireFilter->mesh;
    }
    ComeLoose(*rim, *outline, popped ? detachedRimMaterial : detachedTireMaterial);
    // The collider hangs from the wheel and not from the rim, so hiding the rim does not switch it
    // off.
    if (sphereCol)
        sphereCol->Owner().SetActive(false);
}

void Wheel::Reattach()
{
    if (connected)
        return;
    ComeBack(*rim);
    if (sphereCol)
        sphereCol->Owner().SetActive(true);
}

int Wheel::GetWheelID() const
{
    const std::string& name = Owner().Parent()->name;
    // The first corner found in the name wins, and case matters: a parent called "Suspension FL"
    // gives 1.
    for (int wheelId = 0; wheelId < std::ssize(kWheelCorners); ++wheelId) {
        if (name.find(kWheelCorners[wheelId]) != std::string::npos)
            return wheelId;
    }
    return -1;
}

void Wheel::GetWheelDimensions(float radiusMargin, float widthMargin)
{
    // Goes to the children directly, so it also works before OnCreate has filled `rim` and `tire`.
    const Ref<Object> rimModel = Owner().Child(0);
    const std::optional<Vec2> ofRim = Measure(rimModel);
    const std::optional<Vec2> ofTire = Measure(rimModel ? rimModel->Child(0) : nullptr);
    if (!ofRim && !ofTire)
        return LogError("No rim or tire meshes found for getting wheel dimensions.");

    const Vec2 outer = ofTire ? *ofTire : *ofRim;
    // Without a rim mesh the rim counts as half the tyre: a tyre radius of 0.5 with a margin of
    // 0.01 gives 0.51 and 0.26. Without a tyre mesh both take the rim's size.
    const Vec2 inner = ofRim ? *ofRim : outer * 0.5f;
    tireRadius = outer.x + radiusMargin;
    tireWidth = outer.y + widthMargin;
    rimRadius = inner.x + radiusMargin;
    rimWidth = inner.y + widthMargin;
}

} // namespace vex
