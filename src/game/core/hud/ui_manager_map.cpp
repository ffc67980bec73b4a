/*
 * Draws the turning minimap and the full-screen map, and ties the map marker to the one in the
 * world. World positions lose their height and are multiplied by a scale to become map positions.
 * Opening the map rebuilds the police icons, centres the picture on the player and stops time, so
 * the icons are a snapshot. The attention markers animate on real time for the same reason.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/ui/slider.h"
#include "game/core/game_manager.h"
#include "game/player/character/player_controller.h"
#include "game/world/ai_manager.h"
#include "game/world/traffic/follow_ai.h"

namespace vex {
namespace {

constexpr float kMiniMapTurnRate = 10.0f;
constexpr float kDrivingZoom = 0.5f;
constexpr float kZoomOutRate = 2.0f;
constexpr float kZoomInRate = 3.0f;

constexpr float kOpeningZoom = 8.0f;
/// At the opening zoom: where the picture lies when it is centred on the world's origin, and how far it moves for
/// each world unit.
constexpr Vec2 kCentredOnOrigin{2425.0f, -1500.0f};
// Valid only at kOpeningZoom, so these three constants must change together. A player at ground
// (100, 200) gives 2425 - 342.425 and -1500 - 677, which is (2082.575, -2177).
constexpr Vec2 kShiftPerUnit{3.4f + 0.02425f, 3.4f - 0.015f};

constexpr float kPoliceIconScale = 0.3f;
constexpr float kMarkerInterval = 0.15f;

Vec2 Ground(Vec3 position)
{
    // World z becomes map y, and height is dropped.
    return {position.x, position.z};
}

void PlaceIcon(Object& icon, const Object& subject, bool showsHeading)
{
    // The yaw is negated because the map turns the other way about its axis: a heading of 90
    // becomes -90.
    icon.SetLocalPose({Ground(subject.Position()) * UIManager::kMapScale, 0.0f},
                      Euler(0, 0, showsHeading ? -subject.EulerAngles().y : 0.0f));
}

} // namespace

void UIManager::UpdateMiniMap()
{
    const GameManager& hub = *GameManager::Instance;
    const Ref<Object> ragdollCam = hub.player->ragdollCam;
    // Follows the ragdoll camera while it is active, and the player's own object otherwise.
    const Object& reference = ragdollCam && ragdollCam->IsActive() ? *ragdollCam : hub.PlayerObject();
    // The picture moves against the player, which keeps the player's spot at the anchor.
    miniMap->SetAnchoredPosition(Ground(reference.Position()) * -kMiniMapScale);

    Object& anchor = *miniMapRotAnchor;
    // Turning the map by the heading, without the minus used for icons, keeps the direction of
    // travel pointing up.
    anchor.SetLocalRotation(
        Lerp(anchor.LocalRotation(), Euler(0, 0, reference.EulerAngles().y), kMiniMapTurnRate * FrameTime()));
    // In a car the map shrinks to half size and so shows twice the distance across. It zooms out
    // more slowly than it zooms back in.
    anchor.SetLocalScale(hub.InTheCar ? Lerp(anchor.LocalScale(), kOne * kDrivingZoom, kZoomOutRate * FrameTime())
                                      : Lerp(anchor.LocalScale(), kOne, kZoomInRate * FrameTime()));
}

void UIManager::OpenMap(bool open)
{
    Map->SetActive(open);
    // Runs on opening as well as closing, so icons from an earlier opening are not left among the
    // new ones.
    for (const Ref<Object>& icon : std::exchange(mapPoliceLocations, {}))
        Destroy(icon);
    if (!open) {
        // Switched off so that the next opening can start them one after another again.
        for (const Ref<Object>& attentionMarker : attentionMarkers)
            attentionMarker->Get<Animator>()->SetEnabled(false);
        ResumeTime();
        return;
    }
    enableMarkers = true;
    loopC = 0;
    LocatePlayerOnMap();
    PlaceIcon(*mapPlayerPos, GameManager::Instance->PlayerObject(), true);
    ShowPoliceOnMap();
    SetTimeScale(0.0f);
}

void UIManager::ShowPoliceOnMap()
{
    const auto show = [this](const Object& unit, bool isCar) {
        // Shares the parent of the player's icon, so both are placed in the same coordinates.
        Object& icon = Clone(isCar ? *popoCarLocator : *policeLocater, mapPlayerPos->Parent());
        PlaceIcon(icon, unit, isCar);
        icon.SetLocalScale(kOne * kPoliceIconScale);
        mapPoliceLocations.emplace_back(icon);
    };
    if (!AIManager::Instance)
        return;
    for (const Ref<FollowAI>& car : AIManager::Instance->popoCars) {
        if (car)
            show(car->Owner(), true);
    }
    for (const Ref<Object>& officer : AIManager::Instance->alivePolice) {
        if (officer)
            show(*officer, false);
    }
}

void UIManager::LocatePlayerOnMap()
{
    mapImage->Owner().SetLocalScale(kOne * kOpeningZoom);
    // Given the same value as the scale above, so the first drag of the slider starts from what is
    // on screen.
    mapZSlider->SetValue(kOpeningZoom);
    mapImage->SetAnchoredPosition(kCentredOnOrigin -
                                  kShiftPerUnit * Ground(GameManager::Instance->PlayerObject().Position()));
}

void UIManager::OnMapZoomed()
{
    mapImage->Owner().SetLocalScale(kOne * mapZSlider->Value());
}

void UIManager::UpdateAttentionMarkers()
{
    if (!enableMarkers || !Map->IsActiveSelf())
        return;
    // Game time stands still while the map is open, so frame time would not advance this.
    markerTime += RealFrameTime();
    if (markerTime > kMarkerInterval)
        ActivateAttentionMarkers();
}

void UIManager::ActivateAttentionMarkers()
{
    markerTime = 0.0f;
    // Starts one marker per step: with three markers, steps one to three start them 0.15 seconds
    // or more apart, and the fourth ends the sequence.
    if (loopC < std::ssize(attentionMarkers)) {
        attentionMarkers[loopC++]->Get<Animator>()->SetEnabled(true);
    } else {
        loopC = 0;
        enableMarkers = false;
    }
}

void UIManager::PlaceMarkerOnWorld(Vec2 markerCanvasPos)
{
    marker->SetScreenPosition(markerCanvasPos);
    // The marker must be moved first: its anchored position, read back here, is what turns a
    // screen point into a map point. Dividing by kMapScale reverses the scaling the other overload
    // applies.
    const Vec2 ground = marker->AnchoredPosition() / kMapScale;
    LogInfo("Marker at screen ({}, {}), world ({}, {})", markerCanvasPos.x, markerCanvasPos.y, ground.x, ground.y);
    PlaceMarkerOnWorld(Vec3{ground.x, 0.0f, ground.y});
}

void UIManager::PlaceMarkerOnWorld(Vec3 position)
{
    GameManager::Instance->worldMarker->SetPosition(position);
    GameManager::Instance->ActivateMarker(true);
    marker->Owner().SetActive(true);
    marker->SetAnchoredPosition(Ground(position) * kMapScale);
}

void UIManager::RemoveMarker()
{
    GameManager::Instance->ActivateMarker(false);
    marker->Owner().SetActive(false);
}

} // namespace vex
