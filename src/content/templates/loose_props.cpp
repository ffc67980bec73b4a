/*
 * Makes the small props that can be knocked about, either placed in the scene or as templates. A
 * table built on first use holds the name, mesh and mass of each kind, and both public functions
 * finish their object through the same helper. The meshes are modelled round their origins, and
 * the colliders and the placing on the ground rely on that.
 */
#include "content/templates/loose_props.h"

#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/layers.h"
#include "game/core/tags.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kDrawDistance = 80.0f;

// Each is centred on its origin, by which it is held when grabbed.

MeshPtr CrateMesh()
{
    // Comes to 0.39, so posts 0.12 thick end flush at 0.45, half the crate's size. The inner box
    // is 0.84 wide and lies 0.03 behind them.
    constexpr float kEdge = kCrateSize / 2 - 0.06f;
    MeshBuilder m;
    m.Paint(kTan).Box({}, Vec3(kCrateSize - 0.06f)).Paint(kWood);
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Each quarter turn draws one corner post and one side, so four turns close the crate
        // without doubling a post.
        m.Push({}, {0, yaw, 0}).Box({kEdge, 0, kEdge}, {0.12f, kCrateSize, 0.12f});
        for (const float y : {-kEdge, kEdge})
            m.Box({0, y, kEdge}, {kCrateSize - 0.24f, 0.12f, 0.12f});
        // The brace lies at 0.435, between the boards at 0.42 and the frame at 0.45. Two pushes
        // are open here, hence two pops.
        m.Push({}, {0, 0, 45}).Panel(kForward * (kCrateSize / 2 - 0.015f), {1.0f, 0.12f}).Pop().Pop();
    }
    return m.Build();
}

MeshPtr CartonMesh()
{
    MeshBuilder m;
    // The tape's top is at 0.278 and the carton's at 0.275; that small step, like the text's
    // 0.005, keeps the faces from flickering through each other.
    m.Paint(kWood).Box({}, {0.75f, 0.55f, 0.6f}).Paint(kCream).Box({0, 0.16f, 0}, {0.756f, 0.236f, 0.12f});
    for (const float yaw : {0.0f, 180.0f})
        m.Push({}, {0, yaw, 0}).Paint(kMaroon).Text("FRAGILE", kForward * 0.305f, 0.13f, 0.62f).Pop();
    return m.Build();
}

MeshPtr ConeMesh()
{
    MeshBuilder m;
    m.Paint(kCharcoal).Box(kUp * -0.37f, {0.54f, 0.06f, 0.54f});
    m.Paint(kOrange).Cone(kUp * 0.03f, 0.22f, 0.74f, 0.04f, Along::Y, 8);
    // The band follows the cone's slope about 0.005 outside it: 0.145 against 0.140 at its foot,
    // 0.102 against 0.096 at its top.
    m.Glow(kSnow).Cone(kUp * 0.08f, 0.145f, 0.18f, 0.102f, Along::Y, 8);
    return m.Build();
}

MeshPtr BarrelMesh()
{
    MeshBuilder m;
    m.Paint(kBlue).Cylinder({}, 0.36f, 1.08f).Paint(kYellow).Cylinder({}, 0.365f, 0.24f);
    for (const float y : {-0.51f, 0.51f})
        m.Paint(kNavy).Cylinder(kUp * y, 0.39f, 0.08f);
    return m.Build();
}

MeshPtr DustbinMesh()
{
    MeshBuilder m;
    // The pail starts at -0.5 and the handle ends at 0.5, which keeps the whole bin centred.
    m.Paint(kSilver).Cone(kUp * -0.08f, 0.29f, 0.84f, 0.35f);
    m.Paint(kSteel).Cylinder(kUp * 0.36f, 0.38f, 0.06f).Cone(kUp * 0.42f, 0.36f, 0.06f, 0.1f);
    m.Paint(kCharcoal).Box(kUp * 0.475f, {0.22f, 0.05f, 0.05f});
    return m.Build();
}

MeshPtr BeachBallMesh()
{
    constexpr float kRadius = 0.45f;
    MeshBuilder m;
    m.Paint(kSnow).Sphere({}, kRadius * 0.97f, 12);
    float yaw = 0;
    // An ellipsoid shows on two opposite sides, so three of them, 60 degrees apart, give six
    // stripes. Each is narrower than the white ball across and larger along z, so it breaks the
    // surface only in a band.
    for (const Color stripe : {kRed, kBlue, kYellow})
        m.Push({}, {0, yaw += 60, 0}).Paint(stripe).Ellipsoid({}, Vec3{0.72f, 1, 1.02f} * kRadius, 12).Pop();
    return m.Build();
}

struct Kind {
    const char* name;
    MeshPtr mesh;
    float mass;
};

const Kind& KindOf(LooseProp prop)
{
    // Indexed by the value of LooseProp, so the rows must keep the order of that enum, and a new
    // kind needs a row here.
    static const Kind kinds[] = {{"Crate", CrateMesh(), 3},     {"Carton", CartonMesh(), 1},
                                 {"Cone", ConeMesh(), 1},       {"Barrel", BarrelMesh(), 4},
                                 {"Dustbin", DustbinMesh(), 2}, {"Beach ball", BeachBallMesh(), 0.5f}};
    return kinds[static_cast<int>(prop)];
}

Object& MakeLooseProp(Object& prop, LooseProp kind)
{
    const auto& [name, mesh, mass] = KindOf(kind);
    const Vec3 size = mesh->LocalBounds().Size();
    prop.tag = tag::kLooseObject;
    prop.SetLayer(layer::kLooseObject);
    ShowMesh(prop, mesh).maxDistance = kDrawDistance;
    auto& body = prop.Add<Body>();
    body.SetMass(mass);
    if (kind == LooseProp::BeachBall) {
        // Uses the height because the stripes bulge to 0.459 sideways, while upwards they end at
        // the true radius of 0.45.
        prop.Add<SphereCollider>(size.y / 2).surface.bounce = 0.7f;
        body.drag = body.angularDrag = 0.5f;
    } else {
        // Given no centre, so it fits only a mesh that is centred on its origin.
        prop.Add<BoxCollider>(size);
    }
    return prop;
}

} // namespace

Object& NewLooseProp(LooseProp kind, Vec3 base, float yaw)
{
    const auto& [name, mesh, mass] = KindOf(kind);
    // Raises the centre by half the height, so a crate 0.9 high has its origin 0.45 above the
    // base.
    return MakeLooseProp(NewObject(name, base + kUp * (mesh->LocalBounds().Size().y / 2), Euler(0, yaw, 0)), kind);
}

Object& LoosePropTemplate(LooseProp kind)
{
    return MakeLooseProp(NewTemplate(std::string(KindOf(kind).name)), kind);
}

} // namespace vex
