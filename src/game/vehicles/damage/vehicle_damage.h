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

    /// The points of a mesh or a collision shape, as they are and as they were made.
    struct meshVerts {
        std::vector<Vec3> verts;
        std::vector<Vec3> initialVerts;
    };

    void DamageApplication(const ContactPoint& at, Ref<Body> other, Vec3 force, float limit);
    void WearDrivetrain(const Blow& blow);
    void TakeMesh(std::size_t index);
    void DentMesh(std::size_t index, const Blow& blow);
    void ShowMesh(std::size_t index);
    Vec3 Crumple(Vec3 vertex, Vec3 direction) const;
    void DentCollider(std::size_t index, const Blow& blow);
    void Displace(Object& part, const Blow& blow);
    static void Loosen(DetachablePart& part, const Blow& blow);
    static void Bend(Suspension& suspension, const Blow& blow, float falloff, Vec3 shift);
    void FinalizeDamage();

    void RepairMeshes();
    void RepairDisplacedParts();
    void RepairWheels();

    float hitTime = 0.0f;
    // By entry of `deformMeshes`. A mesh stays shared with every other vehicle of its kind until its first dent.
    std::vector<bool> damagedMeshes;
    std::vector<MeshPtr> tempMeshes;
    std::vector<meshVerts> meshVertices;
    std::vector<bool> ownMeshes; ///< Whether the entry of `tempMeshes` is this vehicle's own copy yet.
    // By entry of `deformColliders`.
    std::vector<bool> damagedCols;
    std::vector<CollisionShapePtr> tempCols;
    std::vector<meshVerts> colVertices;
    std::vector<Vec3> initialPartPositions;
};

} // namespace vex
