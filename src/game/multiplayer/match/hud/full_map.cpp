// The full map of the arena, the switch to the other team and the voice quote's key.

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/match/net_player_manager.h"
#include "game/multiplayer/net/net_view.h"

namespace vex {
namespace {

// Divided by the zoom before use, because a pin is a child of the scaled map picture: at zoom 4
// its local scale is 0.5, which shows as 2.
constexpr float kPinSize = 2.0f;   ///< Of a marker on the full map, against its size on the minimap, at any zoom.
constexpr float kArrowSize = 1.0f; ///< Of the player's arrow.

} // namespace

// The order matters when opening. UpdateFullMap returns while Map is inactive, and it reads the
// zoom that LocatePlayerOnMap sets, so both must come first.
void MPUIManager::OpenMap(bool open)
{
    if (!Map)
        return;
    Map->SetActive(open);
    SpawnIslandonMiniMap(!open);
    if (!open)
        return;
    LocatePlayerOnMap();
    UpdateFullMap();
}

void MPUIManager::ShowArenaOnFullMap(int map)
{
    if (!mapImage)
        return;
    // The arena pictures have to be the first kArenaMaps children of the map image, in the order
    // of the map numbers. The pins are cloned under the same image and must stay behind them.
    for (int child = 0; child < kArenaMaps; ++child)
        if (const Ref<Object> picture = mapImage->Owner().Child(child))
            picture->SetActive(child == map);
}

void MPUIManager::LocatePlayerOnMap()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!mapImage || !hub || !hub->playerAvatar)
        return;
    mapImage->Owner().SetLocalScale(Vec3{kOpeningZoom});
    if (mapZSlider)
        mapZSlider->SetValue(kOpeningZoom);
    // The map position is in unscaled picture units, so it is multiplied by the zoom to match the
    // picture's scale.
    mapImage->SetAnchoredPosition(WorldPositionToMapPosition(hub->playerAvatar->Position()) * kOpeningZoom);
}

void MPUIManager::OnMapZoomed()
{
    if (mapImage && mapZSlider)
        mapImage->Owner().SetLocalScale(Vec3{mapZSlider->Value()});
}

void MPUIManager::SpawnIslandonMiniMap(bool show)
{
    for (const Ref<Object>& picture : {noobTownMap, JackStreetMap, ppGroundMap})
        if (picture)
            picture->SetActive(show);
}

// Places the arrow and one pin for each visible enemy marker. Sizes follow the picture's current
// scale, so a change made by OnMapZoomed reaches them on the next call.
void MPUIManager::UpdateFullMap()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!Map || !Map->IsActiveSelf() || !mapImage || !hub || !hub->playerAvatar)
        return;
    const float zoom = mapImage->Owner().LocalScale().x;
    if (mapPlayerPos) {
        // The minus sign turns the shift that centres a point into the place of that point on the
        // picture. A shift of 30 belongs to an arrow at -30.
        const Object& avatar = hub->playerAvatar->Owner();
        mapPlayerPos->Owner().SetLocalPose({-WorldPositionToMapPosition(avatar.Position()), 0.0f},
                                           Euler(0, 0, -avatar.EulerAngles().y));
        mapPlayerPos->Owner().SetLocalScale(Vec3{kArrowSize / zoom});
    }
    // Whatever the minimap shows of the others, the full map shows too.
    std::size_t shown = 0;
    for (const Ref<MPPlayerController>& other : scenes::FindAll<MPPlayerController>()) {
        const Ref<Object>& marker = other->netEnemyMarker;
        if (other->IsMine() || !marker || !marker->IsActiveSelf() || !enemyLocater)
            continue;
        // Pins are pooled: one is cloned only when this pass needs more than were made before.
        if (shown == mapPins.size())
            mapPins.emplace_back(Clone(*enemyLocater, mapImage->Owner()));
        Object& pin = *mapPins[shown++];
        pin.SetActive(true);
        pin.SetLocalPosition(marker->LocalPosition());
        pin.SetLocalScale(Vec3{kPinSize / zoom});
        const Ref<Image> face = marker->Get<Image>();
        if (const Ref<Image> pinFace = pin.Get<Image>(); face && pinFace) {
            pinFace->color = face->color;
            pinFace->SetEnabled(face->IsEnabled());
        }
        if (const Ref<Object> death = marker->Child(0))
            pin.Child(0)->SetActive(death->IsActiveSelf());
    }
    // Pins left over from a pass with more markers are hidden and kept for reuse.
    for (; shown < mapPins.size(); ++shown)
        mapPins[shown]->SetActive(false);
}

void MPUIManager::Switchteam()
{
    MPGameManager* hub = MPGameManager::Instance.Ptr();
    // Only teams 1 and 2 can be swapped; any other id leaves everything as it is.
    if (!hub || !hub->playerAvatar || (hub->localTeam_Id != 1 && hub->localTeam_Id != 2))
        return;
    hub->playerAvatar->SwitchTeam(hub->localTeam_Id == 1 ? 2 : 1);
    for (const Ref<MPPlayerController>& other : scenes::FindAll<MPPlayerController>(Inactive::Include)) {
        if (other->IsMine() || !other->pv)
            continue;
        // The flag says whether a player is on the local side. When the local player changes
        // sides, every other known player's relation turns over although their own team stays the
        // same. The flip comes before DisplayRanking at the end.
        if (const auto entry = playerColors.find(other->pv->OwnerActorNr()); entry != playerColors.end())
            entry->second = !entry->second;
        other->UpdateTeamInfo();
    }
    if (hub->playerManager)
        hub->playerManager->DisplayRanking();
}

void MPUIManager::SpeakMyQuote()
{
    if (settingIsOpen || !MPGameManager::Instance || !MPGameManager::Instance->playerAvatar)
        return;
    MPGameManager::Instance->playerAvatar->Speak();
}

} // namespace vex
