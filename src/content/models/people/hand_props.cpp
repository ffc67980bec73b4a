/*
 * Makes the things a figure holds. Each function builds its mesh on the first call, in a local
 * static that C++ initialises once even with several threads, and later calls return the same
 * pointer. A change made through one such pointer would show for every holder.
 */
#include "content/models/people/hand_props.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"

namespace vex::hand_props {

using namespace palette;

MeshPtr Bat()
{
    // Points are radius and height from the butt to the tip. The zero radii at both ends close the
    // shape.
    static const MeshPtr mesh =
        MeshBuilder()
            .Paint(kWood)
            .Lathe({}, {{0, -0.18f}, {0.055f, -0.15f}, {0.035f, 0.14f}, {0.09f, 0.72f}, {0, 0.8f}}, Along::Y, 6)
            .Build();
    return mesh;
}

MeshPtr Baton()
{
    static const MeshPtr mesh =
        MeshBuilder().Paint(kInk).TaperRod({0, -0.15f, 0}, {0, 0.6f, 0}, 0.035f, 0.055f, 5).Build();
    return mesh;
}

MeshPtr Pistol()
{
    static const MeshPtr mesh = MeshBuilder()
                                    .Paint(kSlate)
                                    .Box({0, kPistolMuzzle.y, 0.15f}, {0.085f, 0.11f, 0.42f})
                                    .Paint(kInk)
                                    .Box({0, -0.01f, 0.01f}, {0.07f, 0.24f, 0.1f})
                                    .Build();
    return mesh;
}

MeshPtr MuzzleFlash()
{
    static const MeshPtr mesh = MeshBuilder()
                                    .Paint(kOrange, Finish::Unlit)
                                    .Lathe({}, {{0, 0}, {0.2f, 0.1f}, {0, 0.18f}}, Along::Z, 5)
                                    .Paint(kButter, Finish::Unlit)
                                    .Lathe({}, {{0, 0}, {0.1f, 0.2f}, {0, 0.5f}}, Along::Z, 4)
                                    .Build();
    return mesh;
}

MeshPtr Phone()
{
    static const MeshPtr mesh = MeshBuilder()
                                    .Paint(kCharcoal)
                                    .Box({0, 0.17f, 0.04f}, {0.16f, 0.27f, 0.03f})
                                    .Glow(kSky)
                                    .Box({0, 0.18f, 0.03f}, {0.13f, 0.21f, 0.02f})
                                    .Build();
    return mesh;
}

} // namespace vex::hand_props
