#pragma once

#include "engine/physics/contact.h"
#include "engine/render/mesh.h"
#include "game/vehicles/root/vehicle_part.h"

namespace vex {

class DetachablePart;
class Suspension;

/// Turns hard collisions into dents, loose parts, bent suspensions and a failing engine. It has no bearing on the
/// vehicle's health, which only weapons lower.
class VehicleDamage : public VehiclePart {
public:
    float totalDamage = 0.0f; ///< The sum of all blows. Repair leaves it.
    float strength = 0.0f;    ///< At 1 nothing harms it.
    float damageFactor = 1.0f;
    float maxCollisionMagnitude = 100.0f;
    int maxCollisionPoints = 2;
    float collisionIgnoreHeight = 0.0f; ///< Contacts below this local height are only scrapes.
    bool ignoreGroundedWheels = false;
    float collisionTimeGap = 0.1f; ///< Seconds after a blow in which no other counts.

    bool seamlessDeform = false;
    bool usePerlinNoise = true; ///< Crumples a dent.
    bool calculateNormals = true;

    std::vector<Ref<Object>> damageParts; ///< Those that carry an engine or a transmission.
    std::vector<Ref<MeshRenderer>> deformMeshes;
    std::vector<Ref<MeshCollider>> deformColliders; ///< Convex ones.
    std::vector<Ref<Object>> displaceParts;

    void OnStart() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnDestroy() override;

    /// A blow from `other`, which counts for less the lighter that is. Empty is scenery.
    void ApplyDamage(const ContactPoint& at, Ref<Body> other, Vec3 colVel, float damageForceLimit = kUnlimited);
    void ApplyDamage(Vec3 damagePoint, Vec3 damageForce, float damageForceLimit = kUnlimited);
    void ApplyDamage(std::span<const Vec3> damagePoints, Vec3 damageForce, float damageForceLimit = kUnlimited);
    void Repair();

private:
    struct Blow;

    /// A mesh stays shared with every other vehicle of its kind until its first dent.
    struct Panel {
        MeshPtr pristine;
        MeshPtr dented;
        bool isChanged = false;
    };

    struct Hull {
        CollisionShapePtr pristine;
        std::vector<Vec3> corners;
        bool isChanged = false;
    };

    void DamageApplication(const ContactPoint& at, Ref<Body> other, Vec3 force, float limit);
    void WearDrivetrain(const Blow& blow);
    void DentPanel(MeshRenderer& renderer, Panel& panel, const Blow& blow) const;
    Vec3 Crumple(Vec3 vertex, Vec3 direction) const;
    static void DentHull(const Object& owner, Hull& hull, const Blow& blow);
    void Displace(Object& part, const Blow& blow);
    static void Loosen(DetachablePart& part, const Blow& blow);
    static void Bend(Suspension& suspension, const Blow& blow, float falloff, Vec3 shift);
    void FinalizeDamage();

    void RepairPanels();
    void RepairDisplacedParts();
    void RepairWheels();

    float hitTime = 0.0f;
    std::vector<Panel> panels; ///< By entry of `deformMeshes`.
    std::vector<Hull> hulls;   ///< By entry of `deformColliders`.
    std::vector<Vec3> initialPartPositions;
};

} // namespace vex
