/*
 * Sets the hour, builds a reduced city of ground and skyline, poses five figures and returns the
 * camera that looks at them. Figures, camera and the choice of detailed blocks all hang on one
 * viewpoint, so moving it moves them together.
 */
#include "content/scenes/menu/menu_backdrop.h"

#include "content/animations/people_clips.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/chunk_objects.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/city_camera.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/environment.h"
#include "game/core/layers.h"

namespace vex {
namespace {

constexpr float kHour = 10.0f;
constexpr float kDetailRadius = 90.0f; ///< Farther blocks go without their finer meshes.

/// Where the camera stands. Everyone else is placed from here.
Spot Viewpoint()
{
    return {SpotOf(Place::Plaza).position + Vec3{-2, 0, -16}, 26};
}

} // namespace

// `eye` has to be at street level because the collider is centred half a unit below it, which
// brings the top of a box one unit high level with `eye`.
void AddBackdropCity(Vec3 eye)
{
    Object& city = NewObject("City");
    for (const CityChunk& chunk : TheCityModel().chunks) {
        ShowChunkMesh(city, chunk.ground, layer::kDefault, Shadow::None);
        ShowChunkMesh(city, chunk.skyline, layer::kDefault, Shadow::Cast);
        // The distance runs to the nearest point of the block's bounds, not to its middle, so a
        // block whose edge is 80 away gets its detail even if its centre is 150 away.
        if (chunk.large && Distance(chunk.large->LocalBounds().ClosestPoint(eye), eye) < kDetailRadius) {
            ShowChunkMesh(city, chunk.water, layer::kDefault, Shadow::None, TheCityModel().lakeMaterial);
            AddChunkDetail(city, chunk);
        }
    }
    // Blob shadows fall on colliders.
    city.Add<BoxCollider>(Vec3{kDetailRadius, 1, kDetailRadius}, eye - kUp * 0.5f);
}

namespace {

void AddActor(std::string name, const Outfit& outfit, Vec3 offset, float turn, const Clip& clip)
{
    const Spot spot = Viewpoint().Moved(offset, turn);
    Object& actor = NewObject(std::move(name), spot.position, spot.Rotation());
    Animate(BuildFigure(actor, outfit), Playing(clip));
    actor.Add<BlobShadow>();
}

void AddCast()
{
    AddActor("Jack", outfits::Jack(), {0.85f, 0, 4.3f}, 180, Hold("Pose", stances::HandsOnHips().Head(-3, 10, 4)));
    AddActor("Varora", outfits::Varora(), {2.15f, 0, 4.6f}, 215, Hold("Pose", stances::ArmsFolded().Head(0, -8, -6)));
    AddActor("Officer", outfits::Officer(), {7.0f, 0, 9.8f}, 240, clips::Rant());
    // One generator with a fixed seed dresses both citizens. The dancer draws from it first, so
    // swapping the two calls would change both outfits.
    Rng rng(3);
    AddActor("Dancer", outfits::Citizen(rng), {5.9f, 0, 9.6f}, 170, clips::Dance(1));
    AddActor("Caller", outfits::Citizen(rng), {-0.3f, 0, 13}, 140, clips::UsePhone());
}

} // namespace

Object& BuildMenuBackdrop()
{
    TheEnvironment().SetHour(kHour);
    AddBackdropCity(Viewpoint().position);
    AddCast();
    // Only the camera is raised to eye height; the city and the cast use the viewpoint on the
    // ground.
    const Spot eye = Viewpoint().Moved(kUp * 1.15f);
    Object& camera = NewObject("Menu camera", eye.position, Euler(-7, eye.yaw, 0));
    AddCityCamera(camera).fieldOfView = 50.0f;
    return camera;
}

} // namespace vex
