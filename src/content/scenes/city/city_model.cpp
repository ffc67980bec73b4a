/*
 * Builds the meshes, collision shapes and materials of the whole city once, for scenes to share.
 * CityMaker runs a builder function on a fresh Site for terrain, roads, causeway, blocks and
 * waterfront in turn, then stores the site's meshes and fittings as a chunk. Solid boxes and hull
 * triangles go into running lists, which become the collision shapes. The order in Make matters,
 * both for which shape a hull ends up in and for the number a Site is given.
 */
#include "content/scenes/city/city_model.h"

#include "content/scenes/city/lots/lots.h"
#include "content/scenes/city/streets.h"
#include "content/scenes/city/terrain.h"

#include <utility>

namespace vex {
namespace {

using namespace palette;

constexpr float kSlabThickness = 6.0f;

using LotBuilder = void (*)(Site&, const CityBlock&);

LotBuilder BuilderOf(LandUse use)
{
    switch (use) {
    case LandUse::Towers: return lots::Towers;
    case LandUse::Shops: return lots::Shops;
    case LandUse::Plaza: return lots::Plaza;
    case LandUse::CityHall: return lots::CityHall;
    case LandUse::Houses: return lots::Houses;
    case LandUse::Hotels: return lots::Hotels;
    case LandUse::Park: return lots::Park;
    case LandUse::SportsGround: return lots::SportsGround;
    case LandUse::BowlingAlley: return lots::BowlingAlley;
    case LandUse::Studio: return lots::Studio;
    case LandUse::Dealer: return lots::Dealer;
    case LandUse::PetrolStation: return lots::PetrolStation;
    case LandUse::Warehouses: return lots::Warehouses;
    case LandUse::Containers: return lots::Containers;
    case LandUse::ZombieYard: return lots::ZombieYard;
    case LandUse::Farm: return lots::Farm;
    case LandUse::Woods: return lots::Woods;
    case LandUse::StuntPark: return lots::StuntPark;
    case LandUse::GolfCourse: return lots::GolfCourse;
    case LandUse::Airfield: return lots::Airfield;
    case LandUse::TownGreen: return lots::TownGreen;
    case LandUse::PoliceStation: return lots::PoliceStation;
    }
    // No listed use gets here; it gives values outside the enum a result. With no default above, a
    // compiler can warn of a use that was left out.
    return lots::Woods;
}

MeshPtr Take(MeshBuilder& builder)
{
    return builder.IsEmpty() ? nullptr : builder.Build();
}

/// Lays the ripples out by position, so that a round pond's are not stretched.
MeshPtr TakeWater(MeshBuilder& builder)
{
    constexpr float kRippleSize = 9.0f;
    MeshPtr mesh = Take(builder);
    if (mesh) {
        // A vertex at x 18, z 9 gets the texture position 2, 1, wherever the mesh's edge runs.
        for (Vertex& vertex : mesh->vertices)
            vertex.uv = Vec2{vertex.position.x, vertex.position.z} / kRippleSize;
    }
    return mesh;
}

OrientedBox Slab(const Plot& plot, float top)
{
    return {Flat(plot.Center()) + kUp * (top - kSlabThickness / 2), {plot.Size().x, kSlabThickness, plot.Size().y}, {}};
}

/// In pieces, because contacts with one box of this size would be imprecise.
CollisionShapePtr SeaBed()
{
    constexpr float kPiece = 500.0f;
    std::vector<OrientedBox> slabs;
    for (float z = kWorld.south; z < kWorld.north; z += kPiece) {
        for (float x = kWorld.west; x < kWorld.east; x += kPiece)
            slabs.push_back(Slab({x, z, x + kPiece, z + kPiece}, kSeaBedLevel));
    }
    return CollisionShape::Scenery(std::move(slabs));
}

CollisionShapePtr Breakables(const std::vector<CityChunk>& chunks)
{
    std::vector<OrientedBox> boxes;
    for (const CityChunk& chunk : chunks) {
        // The box is 2 high and its centre one unit above the spot, so it stands on the ground
        // whatever the height of the tree or fence.
        for (const auto& tree : chunk.fittings.trees)
            boxes.push_back({tree.spot.position + kUp, {0.5f, 2, 0.5f}, {}});
        for (const auto& fence : chunk.fittings.fences)
            boxes.push_back({fence.spot.position + kUp, {fence.length, 2, 0.2f}, fence.spot.Rotation()});
    }
    return CollisionShape::Scenery(std::move(boxes));
}

// Good for one call of Make, which moves the finished model out. Chunks must all be added before
// the shapes of buildings and breakables are made from them.
class CityMaker {
public:
    CityModel Make()
    {
        AddChunk(std::nullopt, RaiseTerrain);
        // Terrain comes first and on its own because taking the hulls here empties the list: they
        // go into the land, and the hulls of later chunks into the buildings. A hull from a chunk
        // added above this line would become ground.
        model.land = CollisionShape::Scenery({Slab(kFlatLand, kStreetLevel), Slab(kQuay, kStreetLevel),
                                              Slab(kCauseway, kStreetLevel), Slab(kBaseGrounds, kStreetLevel)},
                                             std::exchange(hulls, {}));
        AddChunk(std::nullopt, LayRoads);
        for (int stretch = 0; stretch < kCausewayStretches; ++stretch)
            AddChunk(std::nullopt, [stretch](Site& site) { LayCauseway(site, stretch); });
        for (const CityBlock& block : CityBlocks())
            AddBlock(block);
        AddChunk(District::Beach, lots::Seafront);
        AddChunk(District::Beach, lots::Pier);
        AddChunk(District::Harbour, lots::Quay);
        AddChunk(District::MilitaryBase, lots::MilitaryBase);

        model.buildings = CollisionShape::Scenery(std::move(solids), std::move(hulls));
        model.breakables = Breakables(model.chunks);
        model.seaBed = SeaBed();
        model.sea = SeaMesh();
        model.seaMaterial = WaterMaterial(10);
        model.lakeMaterial = WaterMaterial(1);
        model.treeMaterial = MakeMaterial({.shader = Shader::Foliage});
        model.grassMaterial = MakeMaterial({.shader = Shader::Foliage});
        model.lightPoolMaterial =
            MakeMaterial({.shader = Shader::Unlit, .blend = Blend::Additive, .isNightOnly = true});
        model.shadeMaterial = MakeMaterial({.shader = Shader::Unlit, .blend = Blend::Alpha});
        // A member is not moved by a plain return, so without std::move the chunks would be
        // copied.
        return std::move(model);
    }

private:
    void AddBlock(const CityBlock& block)
    {
        AddChunk(block.district, [&block](Site& site) {
            LayPavements(site, block);
            // The named variable keeps the entered frame alive until the lot is built. Pavements
            // are laid before it, in the city's own coordinates.
            const auto lot = site.Enter(block.Lot().Center());
            BuilderOf(block.use)(site, block);
        });
    }

    template <class Build>
    void AddChunk(std::optional<District> district, Build&& build)
    {
        // The number is the chunk's index, so inserting a chunk shifts that of the ones after it.
        Site site(model.chunks.size());
        site.water.Paint(kWhite, Finish::Glossy);
        build(site);
        const std::vector<Triangle> hull = TrianglesOf(*site.hull.Build());
        hulls.insert(hulls.end(), hull.begin(), hull.end());
        // Taken out of the fittings, so that the boxes live in the shared list and are not stored
        // with the chunk as well.
        const std::vector<OrientedBox> boxes = std::exchange(site.fittings.solids, {});
        solids.insert(solids.end(), boxes.begin(), boxes.end());
        // The meshes must follow the order of CityChunk's members; they share a type, so a swap
        // would still compile.
        model.chunks.push_back({district, Take(site.ground), Take(site.skyline), Take(site.large), Take(site.medium),
                                Take(site.small), Take(site.lightPool), Take(site.shade), Take(site.tallGrass),
                                TakeWater(site.water), std::move(site.fittings)});
    }

    CityModel model;
    std::vector<OrientedBox> solids;
    std::vector<Triangle> hulls;
};

MeshPtr PicketFence()
{
    constexpr int kPickets = 9;
    MeshBuilder m;
    m.Paint(kSnow);
    for (const float yaw : {0.0f, 180.0f}) {
        m.Push({}, {0, yaw, 0})
            .Panel({0, 0.35f, 0.01f}, {kFencePanelLength, 0.1f})
            .Panel({0, 0.75f, 0.01f}, {kFencePanelLength, 0.1f});
        for (int i = 0; i < kPickets; ++i) {
            const float x = Share(i, kPickets, kFencePanelLength);
            m.Quad({x + 0.12f, 0, 0.02f}, {x + 0.12f, 1.1f, 0.02f}, {x - 0.12f, 1, 0.02f}, {x - 0.12f, 0, 0.02f});
        }
        m.Pop();
    }
    // A single post at the +x end, so that panels set end to end do not double it.
    return m.Block({kFencePanelLength / 2, 0, 0}, {0.16f, 1.2f, 0.16f}).Build();
}

MeshPtr RailFence()
{
    MeshBuilder m;
    m.Paint(kWood)
        .Block({0, 0.45f, 0}, {kFencePanelLength, 0.18f, 0.08f})
        .Block({0, 0.95f, 0}, {kFencePanelLength, 0.18f, 0.08f});
    return m.Paint(kBrown).Mirrored([&] { m.Block({kFencePanelLength / 2 - 0.1f, 0, 0}, {0.2f, 1.3f, 0.2f}); }).Build();
}

MeshPtr WireFence()
{
    constexpr int kWires = 10;
    MeshBuilder m;
    m.Paint(kSteel)
        .Block({kFencePanelLength / 2, 0, 0}, {0.14f, 2.7f, 0.14f})
        .Block({0, 2.5f, 0}, {kFencePanelLength, 0.08f, 0.08f});
    for (const float yaw : {0.0f, 180.0f}) {
        m.Push({}, {0, yaw, 0})
            .Panel({0, 0.2f, 0}, {kFencePanelLength, 0.06f})
            .Panel({0, 1.35f, 0}, {kFencePanelLength, 0.06f});
        for (int i = 0; i < kWires; ++i)
            m.Panel({Share(i, kWires, kFencePanelLength), 1.25f, 0}, {0.04f, 2.5f});
        m.Pop();
    }
    return m.Build();
}

} // namespace

const CityModel& TheCityModel()
{
    static const CityModel model = CityMaker().Make();
    return model;
}

const MeshPtr& FenceMesh(FenceKind kind)
{
    // Indexed by FenceKind, so the order here must follow the enum, as that of kFenceHeights must.
    static const std::array meshes{PicketFence(), RailFence(), WireFence()};
    return meshes[static_cast<size_t>(kind)];
}

} // namespace vex
