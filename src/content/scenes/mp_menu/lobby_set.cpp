/*
 * Builds the 3D side of the multiplayer menu: a backdrop city, a podium with the preview avatar
 * and the chest, the points where the camera may stand, and a spare figure below the ground. The
 * podium comes first, because the avatar, the chest and the stations are its children and are
 * placed in its frame. The camera is then created at the main station, with the lens on a child.
 * BuildLobbySet returns references to these objects, from which the scene and the wardrobe panel
 * wire the menu.
 */
#include "content/scenes/mp_menu/lobby_set.h"

#include "content/animations/people_clips.h"
#include "content/models/attach_mesh.h"
#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/city/places.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/scenes/menu/menu_backdrop.h"
#include "content/templates/accessories.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/core/figure.h"
#include "game/core/layers.h"
#include "game/multiplayer/menu/mp_menu_ui.h"

namespace vex {
namespace {

using namespace palette;

constexpr float kHour = 16.5f;
// Shared by the mesh, the collider and the avatar's position, so that a change moves all three
// together.
constexpr float kPodiumHeight = 0.35f;

/// The middle of the podium, on the street.
Spot Stage()
{
    return {SpotOf(Place::Plaza).position + Vec3{6, 0, 10}, 200};
}

MeshPtr PodiumMesh()
{
    MeshBuilder m;
    // The three discs overlap a little and each ends higher than the one before, at 0.31, 0.355
    // and 0.365, so no two top faces lie in the same plane and flicker.
    m.Paint(kInk).Cylinder({0, kPodiumHeight * 0.5f - 0.02f, 0}, 1.55f, kPodiumHeight - 0.04f, Along::Y, 24);
    m.Paint(kYellow).Cylinder({0, kPodiumHeight - 0.02f, 0}, 1.45f, 0.05f, Along::Y, 24);
    m.Paint(kRed).Cylinder({0, kPodiumHeight + 0.005f, 0}, 1.2f, 0.02f, Along::Y, 24);
    return m.Build();
}

/// A wooden chest with gold bands and a lid a little open, glowing inside.
MeshPtr ChestMesh()
{
    MeshBuilder m;
    m.Paint(kWood).BevelBox({0, 0.3f, 0}, {1.1f, 0.6f, 0.7f}, 0.04f);
    m.Paint(kYellow, Finish::Glossy);
    // The bands are 0.02 taller and deeper than the 0.6 by 0.7 body, so they stand 0.01 proud of
    // it on each side.
    for (const float x : {-0.4f, 0.4f})
        m.Box({x, 0.3f, 0}, {0.1f, 0.62f, 0.72f});
    m.Box({0, 0.45f, 0.36f}, {0.2f, 0.22f, 0.04f});
    m.Glow(kButter).Box({0, 0.62f, 0}, {1.0f, 0.04f, 0.6f});
    // Moves the origin to the hinge, at the top of the back edge, and tilts it by 28 degrees. The
    // lid's parts are then placed from the hinge, 0.35 forward to reach the middle of the chest,
    // and turn as one. Pop ends this frame before the build.
    m.Push({0, 0.62f, -0.35f}, {-28, 0, 0});
    m.Paint(kWood).Cylinder({0, 0.08f, 0.35f}, 0.36f, 1.1f, Along::X, 12);
    m.Paint(kYellow, Finish::Glossy);
    for (const float x : {-0.4f, 0.4f})
        m.Cylinder({x, 0.08f, 0.35f}, 0.37f, 0.1f, Along::X, 12);
    return m.Pop().Build();
}

Figure& AddPreview(Object& stage)
{
    Object& turntable = stage.AddChild("Avatar", {0, kPodiumHeight, 0});
    Outfit outfit = outfits::Jack();
    // The wardrobe figure is made from the same bald outfit, so what is fitted to one has the same
    // head beneath it on the other.
    outfit.hair = Hair::Bald;
    Figure& figure = BuildFigure(turntable, outfit);
    Animate(figure, Playing(clips::Idle()));
    // The box is 2 high with its middle at 1, so it starts at the feet. As a trigger it can be
    // detected but blocks nothing.
    turntable.Add<BoxCollider>(Vec3{0.9f, 2.0f, 0.6f}, Vec3{0, 1.0f, 0}).SetTrigger(true);
    turntable.Add<BlobShadow>();
    return figure;
}

void AddChest(Object& stage)
{
    Object& chest = stage.AddChild("Chest", {-1.9f, 0, -0.3f}, Euler(0, 20, 0));
    ShowMesh(chest, ChestMesh());
    chest.Add<BoxCollider>(Vec3{1.2f, 1.0f, 0.9f}, Vec3{0, 0.45f, 0});
    chest.Add<BlobShadow>();
}

/// Out of sight: a bald figure whose mounts hold every item that an avatar can wear.
ZorpTemplate& AddWardrobe()
{
    // Kept 50 below the stage as well as inactive, and built before it is switched off.
    Object& rack = NewObject("Wardrobe", Stage().position - kUp * 50.0f);
    Outfit outfit = outfits::Jack();
    outfit.hair = Hair::Bald;
    ZorpTemplate& wardrobe = AddAccessoryCatalogue(BuildFigure(rack, outfit));
    rack.SetActive(false);
    return wardrobe;
}

/// Where the camera stands, looking at a point, both in the stage's frame.
Object& AddStation(Object& stage, const char* name, Vec3 eye, Vec3 target)
{
    Object& station = stage.AddChild(name, eye);
    // The eye is a local position, as AddChild takes it, but LookAt is given a world point, so the
    // target has to be converted first.
    station.LookAt(stage.PointToWorld(target));
    return station;
}

} // namespace

LobbySet BuildLobbySet()
{
    TheEnvironment().SetHour(kHour);
    const Spot spot = Stage();
    AddBackdropCity(spot.position);
    Object& stage = NewObject("Podium", spot.position, spot.Rotation());
    ShowMesh(stage, PodiumMesh());
    stage.Add<BoxCollider>(Vec3{3.0f, kPodiumHeight, 3.0f}, Vec3{0, kPodiumHeight * 0.5f, 0});
    Figure& preview = AddPreview(stage);
    AddChest(stage);

    // Indexed by station, so the size relies on kChestStation being the highest number in use. A
    // station added after it needs a larger vector.
    std::vector<Ref<Object>> stations(MPMenuUI::kChestStation + 1);
    // The panels stand on the left, so each station keeps the avatar to the right of them.
    stations[MPMenuUI::kMainStation] = AddStation(stage, "Main station", {1.3f, 1.8f, 5.5f}, {1.0f, 1.1f, 0});
    stations[MPMenuUI::kCustomiserStation] =
        AddStation(stage, "Wardrobe station", {1.25f, 1.55f, 4.3f}, {1.05f, 1.05f, 0});
    stations[MPMenuUI::kLoadoutStation] = AddStation(stage, "Loadout station", {3.0f, 1.9f, 5.0f}, {2.8f, 1.1f, 0});
    stations[MPMenuUI::kQuoteStation] = AddStation(stage, "Voice station", {0.95f, 2.05f, 3.0f}, {0.75f, 1.75f, 0});
    // Aims to the other side of the avatar, at x -1.0 where the main station aims at 1.0, because
    // the private-match card is anchored on the right of the screen.
    stations[MPMenuUI::kRoomStation] = AddStation(stage, "Room station", {-0.4f, 1.9f, 6.0f}, {-1.0f, 1.1f, 0});
    stations[MPMenuUI::kChestStation] = AddStation(stage, "Chest station", {-1.0f, 1.6f, 3.0f}, {-1.6f, 0.45f, -0.3f});

    const Object& main = *stations[MPMenuUI::kMainStation];
    // Takes its pose from the main station, so the opening view is already in place.
    Object& camera = NewObject("Lobby camera", main.Position(), main.Rotation());
    Object& sway = camera.AddChild("Sway");
    AddCityCamera(sway).fieldOfView = 50.0f;
    return {camera, sway, std::move(stations), preview, AddWardrobe()};
}

} // namespace vex
