/*
 * Renders the loading screen's art, and the adverts' rays, from 3D models into textures. Bursts
 * share a flat camera that frames a fixed square of the world, so rays and confetti are laid out
 * in its units. Portraits use a perspective camera instead and are fitted to the posed figure.
 */
#include "content/scenes/boot/loading_pictures.h"

#include "content/animations/people_clips.h"
#include "content/models/mesh_builder.h"
#include "content/models/novelties/novelties.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "engine/math/random.h"
#include "engine/render/picture.h"

namespace vex {
namespace {

constexpr float kBurstSize = 20.0f; ///< World units across the picture.

Model Rays(Color color)
{
    constexpr int kRays = 14;
    // Each ray is followed by a gap of the same width, so 14 rays and 14 gaps of about 12.86
    // degrees make the full circle.
    constexpr float kRayAngle = 180.0f / kRays;
    MeshBuilder m;
    m.Paint(Lerp(color, kWhite, 0.22f), Finish::Unlit);
    // The rim lies 20 units out, though the picture reaches just 10 to each side and about 14.1 to
    // its corners, so the rays' outer ends are never seen.
    const auto rim = [](int edge) { return Euler(0, 0, kRayAngle * static_cast<float>(edge)) * kUp * kBurstSize; };
    for (int ray = 0; ray < kRays; ++ray)
        m.Tri({}, rim(2 * ray), rim(2 * ray + 1));
    // Two-sided, so the rays show whichever way their triangles wind; the camera looks at them
    // from +Z.
    return {m.Build(), MakeMaterial({.isTwoSided = true})};
}

/// A spiral of novelties in front of the rays.
std::vector<Model> Confetti()
{
    constexpr int kCount = 44;
    constexpr float kGoldenAngle = 137.5f;
    const MeshPtr meshes[] = {novelties::RubberDuck(), novelties::Doughnut(), novelties::TinOfAir()};
    std::vector<Model> models;
    Rng rng;
    for (int i = 0; i < kCount; ++i) {
        // Each piece is turned 137.5 degrees from the last, which keeps them from lining up in
        // spokes. The radius grows from 3.2 to 10.08, so the last pieces sit at the picture's
        // edge.
        const float radius = 3.2f + 0.16f * static_cast<float>(i);
        // A depth of 2 puts the confetti between the rays at 0 and the camera at 20.
        const Vec3 place = Euler(0, 0, kGoldenAngle * static_cast<float>(i)) * Vec3{radius, 0, 2};
        const Quat tumble = Euler(rng.Range(-30, 30), rng.Range(-50, 50), rng.Range(0, 360));
        models.push_back({meshes[i % std::size(meshes)], {}, Compose(place, tumble, kOne * 0.65f)});
    }
    return models;
}

PictureSetup BurstSetup(Color color, int pixels)
{
    return {.width = pixels,
            .height = pixels,
            .position = kForward * kBurstSize,
            .rotation = Euler(0, 180, 0),
            .lens = {.orthoHeight = kBurstSize},
            .background = color};
}

TexturePtr Portrait(Outfit (*outfit)(), const Stance& stance, float yaw)
{
    const PictureSetup setup{
        .width = 720, .height = 720, .rotation = Euler(-4, 180 + yaw, 0), .lens = {.fieldOfView = 30}, .fill = 0.94f};
    // Captures copies, because the stance comes in by reference and callers pass temporaries.
    return MakePicture(setup, [=] { return std::vector{BakeFigure(outfit(), stance)}; });
}

} // namespace

TexturePtr Sunburst(Color color)
{
    return MakePicture(BurstSetup(color, 768), [color] { return std::vector{Rays(color)}; });
}

std::vector<TexturePtr> LoadingBackgrounds()
{
    std::vector<TexturePtr> pictures;
    for (const Color color : {palette::kOrange, palette::kTeal, palette::kPurple, palette::kBlue}) {
        pictures.push_back(MakePicture(BurstSetup(color, 1024), [color] {
            std::vector<Model> models = Confetti();
            models.push_back(Rays(color));
            return models;
        }));
    }
    return pictures;
}

std::vector<TexturePtr> LoadingCharacters()
{
    // The two poses are constants; Mouth and Frown give altered copies, so the expression is
    // chosen for each portrait.
    const Stance leaping = Stance().Chest(-6).Arms({20, 130, 25}, {-20, 60, 70}).Legs({60, 8, 85}, {-25, 8, 50});
    const Stance chasing = Stance().Chest(12).Arms({-50, 15, 70}, {125, 20, 35}).Legs({55, 3, 45}, {-35, 3, 60});
    return {Portrait(outfits::Jack, leaping.Mouth(0.8f), -20),
            Portrait(outfits::Varora, stances::HandsOnHips().Head(0, 10, 8), -18),
            Portrait(outfits::Officer, chasing.Frown(1).Mouth(0.7f), -35)};
}

} // namespace vex
