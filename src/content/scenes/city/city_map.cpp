#include "content/scenes/city/city.h"
#include "content/scenes/city/city_model.h"
#include "engine/render/picture.h"

namespace vex {
namespace {

constexpr float kPixelsPerUnit = 1.285f; ///< The minimap's scale, which is the larger of the two.

struct MapLabel {
    Place place;
    std::string_view text;
    Color color;
};

constexpr MapLabel kLabels[] = {
    {Place::FirstHome, "HOME", palette::kGreen},        {Place::SecondHome, "HOME", palette::kGreen},
    {Place::GunShop, "GUNS", palette::kMaroon},         {Place::Garage, "GARAGE", palette::kNavy},
    {Place::Studio, "STUDIO", palette::kNavy},          {Place::Dealer, "DEALER", palette::kNavy},
    {Place::TaxiRank, "TAXI", palette::kRust},          {Place::PoliceStation, "POLICE", palette::kBlue},
    {Place::FirstPlaneStand, "PLANES", palette::kNavy}, {Place::BasketballCourt, "HOOPS", palette::kPurple},
    {Place::BowlingLane, "BOWLING", palette::kPurple},  {Place::FootballPitch, "PITCH", palette::kPurple},
    {Place::GolfTee, "GOLF", palette::kPurple},         {Place::LemonadeStand, "LEMONADE", palette::kPurple},
    {Place::FerrisWheel, "WHEEL", palette::kPurple},    {Place::ZombieYard, "ZOMBIES", palette::kCharcoal},
    {Place::StuntPark, "STUNTS", palette::kRust},
};

MeshPtr LabelsMesh()
{
    constexpr float kAboveRoofs = 150.0f;
    constexpr float kLetterHeight = 5.5f;
    MeshBuilder m;
    for (const auto& [place, text, color] : kLabels) {
        m.Push(SpotOf(place).position + kUp * kAboveRoofs, {-90, 180, 0});
        m.Paint(color, Finish::Unlit)
            .Panel({}, Vec2{0.84f * static_cast<float>(text.size()) + 0.5f, 1.6f} * kLetterHeight);
        m.Paint(kWhite, Finish::Unlit).Text(text, kForward, kLetterHeight).Pop();
    }
    return m.Build();
}

std::vector<Model> ModelsOfCity()
{
    std::vector<Model> models{{.mesh = LabelsMesh()}};
    for (const CityChunk& chunk : TheCityModel().chunks) {
        for (const MeshPtr& mesh : {chunk.ground, chunk.skyline, chunk.large}) {
            if (mesh)
                models.push_back({.mesh = mesh});
        }
        if (chunk.water)
            models.push_back({.mesh = chunk.water, .material = TheCityModel().lakeMaterial});
        for (const auto& tree : chunk.fittings.trees)
            models.push_back(
                {.mesh = TreeMesh(tree.kind), .toWorld = Compose(tree.spot.position, {}, Vec3{tree.scale})});
    }
    models.push_back(
        {.mesh = TheCityModel().sea, .material = MakeMaterial({.shader = Shader::Unlit, .color = palette::kWater})});
    return models;
}

CityMap MapOf(const Plot& plot)
{
    constexpr float kAboveEverything = 200.0f;
    const Vec2 pixels = plot.Size() * kPixelsPerUnit;
    const PictureSetup setup{.width = static_cast<int>(pixels.x),
                             .height = static_cast<int>(pixels.y),
                             .position = plot.Center() + kUp * kAboveEverything,
                             .rotation = Euler(90, 0, 0),
                             .lens = {.orthoHeight = plot.Size().y},
                             .background = palette::kWater};
    return {MakePicture(setup, ModelsOfCity), plot};
}

} // namespace

CityMap IslandMap()
{
    static const CityMap map = MapOf({-680, -800, 520, 600});
    return map;
}

CityMap BaseMap()
{
    static const CityMap map = MapOf(kBaseGrounds.Inset(-60));
    return map;
}

} // namespace vex
