#pragma once

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"

#include <optional>

namespace vex {

/// The tint that takes a vehicle's paint.
constexpr int kPaint = 0;

enum class WheelStyle { Hubcap, Alloy, Gold, Steel, Wire, Toy, Thruster, Hidden };

/// A pair of wheels, or a single one when `halfTrack` is 0.
struct Axle {
    float z = 0.0f;
    float halfTrack = 0.0f;
    float radius = 0.4f;
    float halfWidth = 0.16f;
    WheelStyle style = WheelStyle::Hubcap;
};

enum class Posture { Driving, Riding, Standing };

/// Where the driver's hips are, or the soles of one who stands. A passenger sits opposite, or behind a central seat.
struct Seat {
    Vec3 position;
    Posture posture = Posture::Driving;
    float scale = 0.9f; ///< Of the figure: cabins are smaller than the people who get into them.
};

/// A vehicle as it is drawn: standing on y = 0 and facing +Z. A part that stays empty is left off.
struct Coachwork {
    MeshBuilder body;
    MeshBuilder glass;
    MeshBuilder headLamps;
    MeshBuilder tailLamps;
    MeshBuilder reverseLamps;
    MeshBuilder frontBumper;
    MeshBuilder rearBumper;
    MeshBuilder door; ///< The right one; the left is its mirror image.
    MeshBuilder wing; ///< Or whatever else a crash may knock off the top.
    MeshBuilder redBeacon;
    MeshBuilder blueBeacon;

    std::vector<Axle> axles; ///< From front to rear.
    bool showsAxles = false; ///< Its body is lifted clear of them.
    Seat seat;
    Vec3 exhaust;               ///< Where the boost's flame comes out.
    std::optional<Vec3> muzzle; ///< Where rockets start.
    std::optional<Vec3> hitch;  ///< Where a truck and its trailer meet.
};

/// Glossy paint in the vehicle's own colour, darker below 1.
inline MeshBuilder& Painted(MeshBuilder& mesh, float shade = 1.0f)
{
    return mesh.Tint(kPaint, kWhite.Shaded(shade), Finish::Glossy);
}

/// Calls `draw()` in a frame that lies on the right side, at `x`, and again on the left. Lettering reads on both.
template <class Draw>
void OnBothSides(MeshBuilder& mesh, float x, float z, Draw&& draw)
{
    for (const float side : {1.0f, -1.0f}) {
        mesh.Push({x * side, 0, z}, {0, 90 * side, 0});
        draw();
        mesh.Pop();
    }
}

/// Round lamps, in a pair unless `at.x` is 0.
void AddHeadLamps(Coachwork& work, Vec3 at, float radius);
void AddTailLamps(Coachwork& work, Vec3 at, Vec2 size);
void AddSteeringWheel(Coachwork& work);
void AddAxleRods(Coachwork& work);
/// An open bucket seat under the driver.
void AddBucketSeat(Coachwork& work, Color color);
/// A curved guard over the top of a wheel, in the current paint.
void AddMudguard(MeshBuilder& mesh, const Axle& axle, float from = 20.0f, float to = 160.0f);

/// A wheel's meshes, with the axle along z. They are shared by every wheel of that size and style.
struct WheelMeshes {
    MeshPtr rim;
    MeshPtr tire; ///< Null for a thruster.
    float rimRadius = 0.0f;
};

const WheelMeshes& MeshesOf(const Axle& axle);

} // namespace vex
