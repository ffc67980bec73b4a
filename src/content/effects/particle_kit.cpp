/*
 * Supplies the starting points and finishing steps that the effect builders share. NewBurst() and
 * NewStream() create a child object with a system on it; MakeSolid(), MakeStreaks() and AimUp()
 * then overwrite groups of its fields. A builder calls them in that order and sets its own values
 * last, or they are lost. The meshes are built on first use and shared by every system that asks
 * for them.
 */
#include "content/effects/particle_kit.h"

#include "content/models/mesh_builder.h"

namespace vex::effects {
namespace {

ParticleSystem& NewSystem(Object& parent, std::string name)
{
    auto& system = parent.AddChild(std::move(name)).Add<ParticleSystem>();
    system.emitter = Emitter::Sphere;
    system.angle = {0, 360};
    return system;
}

} // namespace

ParticleSystem& NewBurst(Object& parent, std::string name, int count)
{
    ParticleSystem& system = NewSystem(parent, std::move(name));
    system.duration = 0.1f;
    system.bursts = {{.count = count}};
    return system;
}

ParticleSystem& NewStream(Object& parent, std::string name, Spread rate)
{
    ParticleSystem& system = NewSystem(parent, std::move(name));
    system.rate = rate;
    system.loops = true;
    // Covers later switching: a stream whose object is turned off, like the fire in
    // AddSmokeAndFire(), starts when it is turned on.
    system.playsOnEnable = true;
    // Under an active parent it has been enabled already.
    system.Play();
    return system;
}

void MakeSolid(ParticleSystem& system, MeshPtr mesh, float spin)
{
    system.mesh = std::move(mesh);
    system.blend = Blend::Opaque;
    system.spin = {-spin, spin};
    // Opaque particles cannot turn transparent, so they shrink to almost nothing instead.
    system.fadeOut = 0.0f;
    system.endSize = 0.1f;
}

void MakeStreaks(ParticleSystem& system, float seconds)
{
    system.shape = ParticleShape::Disc;
    system.isLit = false;
    system.stretch = seconds;
    system.endSize = 0.4f;
}

void AimUp(ParticleSystem& system, float coneAngle)
{
    system.emitter = Emitter::Cone;
    system.coneAngle = coneAngle;
    // Pitching by -90 points the forward axis up. It replaces any rotation the object had and
    // turns its children with it.
    system.Owner().SetEulerAngles({-90, 0, 0});
}

MeshPtr BlobMesh()
{
    static const MeshPtr mesh = [] {
        // Works on a copy of the built mesh, whose vertices can then be edited.
        auto blob = std::make_shared<Mesh>(*MeshBuilder().Paint(kWhite).Sphere({}, 0.5f, 8).Build());
        for (Vertex& vertex : blob->vertices) {
            // Normals pointing straight out from the centre hide the facets. The colour runs from
            // white at the top (y = 0.5, weight 0) to the darker tint at the bottom (y = -0.5,
            // weight 1).
            vertex.normal = Normalized(vertex.position);
            vertex.color = Lerp(kWhite, Color{0.95f, 0.88f, 0.88f}, 0.5f - vertex.position.y);
        }
        return blob;
    }();
    return mesh;
}

MeshPtr ChipMesh()
{
    static const MeshPtr mesh = MeshBuilder().Paint(kWhite).TaperBox({}, {1, 0.7f, 0.8f}, {0.5f, 0.4f}).Build();
    return mesh;
}

MeshPtr PlankMesh()
{
    static const MeshPtr mesh = MeshBuilder().Paint(kWhite).TaperBox({}, {0.28f, 1, 0.1f}, {0.16f, 0.08f}).Build();
    return mesh;
}

MeshPtr LeafMesh()
{
    static const MeshPtr mesh = [] {
        MeshBuilder m;
        // The second quad has the same corners in reverse order, so the leaf shows from both
        // sides.
        m.Paint(kWhite).Quad({0, -0.5f, 0}, {-0.3f, -0.1f, 0}, {0, 0.5f, 0}, {0.3f, -0.1f, 0});
        return m.Quad({0, -0.5f, 0}, {0.3f, -0.1f, 0}, {0, 0.5f, 0}, {-0.3f, -0.1f, 0}).Build();
    }();
    return mesh;
}

MeshPtr PaperMesh()
{
    constexpr Vec2 kSize{1, 0.6f};
    // Two panels back to back, the second turned half round, so the paper is visible as it
    // tumbles.
    static const MeshPtr mesh =
        MeshBuilder().Paint(kWhite).Panel({}, kSize).Push({}, {0, 180, 0}).Panel({}, kSize).Build();
    return mesh;
}

} // namespace vex::effects
