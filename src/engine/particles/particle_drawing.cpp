/*
 * Turns a system's live particles into one world-space mesh, refilled at each call, and hands it
 * on as a single model. For each particle in view, AxesOf and ColorAt work out a matrix and a
 * tint, with which Append copies the figure's vertices.
 */
#include "engine/particles/particle_shapes.h"
#include "engine/render/view.h"

namespace vex {
namespace {

constexpr Vec3 kTumbleRates{1.0f, 0.7f, 0.4f};

Color ColorAt(const ParticleSystem& system, const Particle& particle, float age)
{
    // Age runs from 0 to 1. A fade of 0 is skipped, which also avoids dividing by it; with fadeOut
    // 0.5, age 0.75 gives half the alpha.
    const float fadingIn = system.fadeIn > 0.0f ? age / system.fadeIn : 1.0f;
    const float fadingOut = system.fadeOut > 0.0f ? (1.0f - age) / system.fadeOut : 1.0f;
    const Color color = particle.color * Lerp(kWhite, system.endTint, age);
    return color.WithAlpha(color.a * Clamp01(std::min(fadingIn, fadingOut)));
}

/// The axes of a particle's figure: tumbling if it is solid, else facing the eye, turned or drawn out by its flight.
Mat3 AxesOf(const ParticleSystem& system, const Particle& particle, const View& view, float size)
{
    if (system.mesh)
        return glm::mat3_cast(Euler(kTumbleRates * particle.angle)) * size;
    if (system.stretch > 0.0f) {
        // Only motion across the line of sight lengthens the figure: size 0.1, stretch 0.05 and
        // speed 4 across it give 0.1 + 0.2 = 0.3. Flying straight at the eye leaves no direction,
        // so the turned form below serves instead.
        const Vec3 flight = ProjectOnPlane(particle.velocity, Normalized(particle.position - view.position));
        const Vec3 along = Normalized(flight);
        const Vec3 across = Normalized(Cross(along, particle.position - view.position));
        if (across != Vec3{})
            return {across * size, along * size + flight * system.stretch, Vec3{}};
    }
    const float sine = std::sin(Radians(particle.angle)) * size;
    const float cosine = std::cos(Radians(particle.angle)) * size;
    return {view.right * cosine - view.up * sine, view.up * cosine + view.right * sine, Vec3{}};
}

void Append(Mesh& mesh, const Mesh& figure, Vec3 place, const Mat3& axes, Color color, bool isSolid)
{
    // The figure's indices count from 0, so they are shifted past the vertices already there.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (Vertex vertex : figure.vertices) {
        vertex.position = place + axes * vertex.position;
        vertex.normal = isSolid ? axes * vertex.normal : kUp;
        vertex.color = vertex.color.ToColor() * color;
        mesh.vertices.push_back(vertex);
    }
    for (const uint32_t index : figure.indices)
        mesh.indices.push_back(first + index);
}

} // namespace

void ParticleSystem::AddModels(const View& view, std::vector<Model>& models)
{
    if (state->particles.empty())
        return;
    Mesh& drawn = Emptied(state->drawn);
    const Mesh& figure = mesh ? *mesh : MeshOf(shape);
    const Mat4 toWorld = isLocal ? Owner().WorldMatrix() : Mat4{};
    const float scale = Length(Vec3{toWorld[0]});
    // Taken by value, so that moving it to world space leaves the simulated particle alone.
    for (Particle particle : state->particles) {
        particle.position = TransformPoint(toWorld, particle.position);
        particle.velocity = TransformDirection(toWorld, particle.velocity);
        // With 2 seconds at the start and 0.5 remaining, age is 0.75.
        const float age = InverseLerp(particle.startLifetime, 0.0f, particle.remainingLifetime);
        const float width = particle.size * scale * Lerp(1.0f, endSize, age);
        if (view.Sees(Bounds::Around(particle.position, Vec3{2 * width + stretch * Length(particle.velocity)})))
            Append(drawn, figure, particle.position, AxesOf(*this, particle, view, width),
                   ColorAt(*this, particle, age), mesh != nullptr);
    }
    if (!drawn.indices.empty())
        models.push_back(
            {state->drawn,
             MakeMaterial({.shader = isLit ? Shader::Diffuse : Shader::Unlit, .blend = blend, .isTwoSided = !mesh})});
}

} // namespace vex
