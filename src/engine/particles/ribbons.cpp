/*
 * Builds camera-facing bands as meshes, anew for each view, from the points that Path gives. A
 * trail feeds it marks that StepTrails ages, drops and lays down while the trail is enabled.
 */
#include "engine/particles/ribbons.h"

#include "engine/render/view.h"

namespace vex {
namespace {

Roster<Trail> trails;

} // namespace

void Ribbon::AddModels(const View& view, std::vector<Model>& models)
{
    const std::vector<Vec3> path = Path();
    // A single point has no direction, and would make `last` zero, which the fraction divides by.
    if (path.size() < 2)
        return;
    Mesh& mesh = Emptied(*band);
    const auto last = static_cast<uint32_t>(path.size() - 1);
    for (uint32_t i = 0; i <= last; ++i) {
        const float fraction = static_cast<float>(i) / static_cast<float>(last);
        // Runs from the point before to the point after, held to the ends of the path: the first
        // point uses only the segment ahead, the last only the one behind.
        const Vec3 along = path[std::min(i + 1, last)] - path[std::max(i, 1u) - 1];
        // Square to both the path and the line of sight, which is what turns the face to the
        // camera.
        const Vec3 side =
            Normalized(Cross(Normalized(along), path[i] - view.position)) * Lerp(startWidth, endWidth, fraction) / 2.0f;
        for (const Vec3 position : {path[i] - side, path[i] + side})
            mesh.vertices.push_back({.position = position, .color = Lerp(startColor, endColor, fraction)});
        // Point i owns vertices 2i and 2i + 1, so segment 1 is the triangles 2, 3, 4 and 4, 3, 5.
        if (i < last)
            mesh.indices.insert(mesh.indices.end(), {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3});
    }
    if (view.Sees(mesh.LocalBounds()))
        models.push_back({*band, MakeMaterial({.shader = Shader::Unlit, .blend = blend, .isTwoSided = true})});
}

std::vector<Vec3> Trail::Path() const
{
    std::vector<Vec3> path{Position()};
    for (auto mark = marks->rbegin(); mark != marks->rend(); ++mark) {
        // The object may be drawn a little behind its newest mark.
        if (mark != marks->rbegin() || mark->age > 0.0f)
            path.push_back(mark->position);
    }
    return path;
}

void Trail::OnEnable()
{
    Ribbon::OnEnable();
    trails.Add(*this, trailSeat);
}

void Trail::OnDisable()
{
    Ribbon::OnDisable();
    trails.Remove(trailSeat);
    // Otherwise a trail enabled again elsewhere would stretch back to its old marks.
    Clear();
}

void Trail::Step(float seconds)
{
    for (Mark& mark : *marks)
        mark.age += seconds;
    std::erase_if(*marks, [&](const Mark& mark) { return mark.age > lifetime; });
    if (marks->empty() || Distance(marks->back().position, Position()) >= spacing)
        marks->push_back({Position(), 0.0f});
}

void StepTrails(float seconds)
{
    trails.ForEach([&](Trail& trail) { trail.Step(seconds); });
}

} // namespace vex
