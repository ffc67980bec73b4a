// Another player on the minimap: the marker that follows a team-mate, that a shot gives away for a moment and that
// marks a death; the colours of a team-mate or an enemy; the arrow towards whoever hit the local player; and the
// badges that a kill earns.

#include "engine/math/random.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/net_view.h"

namespace vex {
namespace {

constexpr int kStreetMap = 1;
// Subtracted from world x before scaling, so on map 0 a body at x = 1010 is drawn as if it stood
// at x = 10.
constexpr float kTownSquareOffset = 1000.0f;

// The badges go into the HUD's queue as plain ints, so moving an entry changes what the number
// already queued stands for.
enum Badge { kFirstBlood, kHeadShot, kRevenge, kDouble, kTriple, kRampage, kUnstoppable, kStreakCounter };

bool IsTeamMatch()
{
    // Needs a live NetManager, so callers run only once the match has one.
    return NetManager::Instance->selected_game_mode == kTeamDeathMatch;
}

/// Where a world position lies on the minimap's picture.
Vec3 OnMiniMap(Vec3 at, int mapOffset)
{
    // World z becomes the picture's y and height is dropped: with an offset of 1000, (1010, 5, 20)
    // lands at (10, 20, 0) times kMiniMapScale.
    return {(at.x - static_cast<float>(mapOffset)) * MPUIManager::kMiniMapScale, at.z * MPUIManager::kMiniMapScale, 0};
}

Ref<Image> FaceOf(const Ref<Object>& marker)
{
    return marker ? marker->Get<Image>() : Ref<Image>{};
}

// The mark must stay the marker's first child, since it is found by place and not by name.
Ref<Object> DeathMarkOf(const Ref<Object>& marker)
{
    return marker ? marker->Child(0) : Ref<Object>{};
}

void Play(const SoundClip& clip)
{
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr(); audio && clip)
        audio->PlayGlobalAudio(clip);
}

} // namespace

// CreateSocial calls this for other players' avatars only, and after the owner's nickname is on
// the object, because the marker's name is built from it.
void MPPlayerController::CreateMarker()
{
    const MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (!hud || !hud->enemyLocater || !hud->miniMap || !NetManager::Instance)
        return;
    const NetManager& net = *NetManager::Instance;
    Object& marker = Clone(*hud->enemyLocater, hud->miniMap->Owner());
    // The street's minimap is drawn at half the others' scale, so its markers are twice theirs.
    const bool full = net.selectedMapId == kStreetMap || net.selected_game_mode == kSandboxMode;
    marker.SetLocalScale(Vec3{full ? 1.0f : 0.5f});
    marker.name = Owner().name + "'s marker";
    // Hidden until a shot, a team-mate's arrival or a death turns it on.
    marker.SetActive(false);
    netEnemyMarker = marker;
    if (NameTagText)
        nameTagBG = NameTagText->Owner().Parent()->Get<Image>();
}

void MPPlayerController::StartOnMap()
{
    if (NetManager::Instance->selectedMapId == 0)
        mapOffset = static_cast<int>(kTownSquareOffset);
    if (!IsMine() && IsTeamMatch())
        Every(kTeamMateNamePeriod, kTeamMateNamePeriod, &MPPlayerController::FixTeamMateName);
}

void MPPlayerController::PlaceMarker()
{
    // A hidden marker is not moved, except in sandbox mode. Whoever reveals one must therefore
    // clear InvisibleOnMap before calling this.
    if (!netEnemyMarker || (InvisibleOnMap && NetManager::Instance->selected_game_mode != kSandboxMode))
        return;
    // The mark of a death stays where the death was.
    if (const Ref<Object> death = DeathMarkOf(netEnemyMarker); death && death->IsActiveSelf())
        return;
    netEnemyMarker->SetLocalPosition(OnMiniMap(Position(), mapOffset));
}

void MPPlayerController::ShowOnMap()
{
    if (!netEnemyMarker || IsMine())
        return;
    const MPGameManager& hub = *MPGameManager::Instance;
    // A team-mate's marker is meant to stay up, so it must not get the hide timer started below.
    if (IsTeamMatch() && myteamId == hub.localTeam_Id)
        return;
    InvisibleOnMap = false;
    netEnemyMarker->SetActive(true);
    // Placed at once, so the marker does not appear at the spot where it was last seen.
    PlaceMarker();
    // Dropping the pending hide makes each new shot count the full kMarkerTime again from now.
    Cancel(&MPPlayerController::HideOnMap);
    After(kMarkerTime, &MPPlayerController::HideOnMap);
}

void MPPlayerController::HideOnMap()
{
    InvisibleOnMap = true;
    if (netEnemyMarker)
        netEnemyMarker->SetActive(false);
}

void MPPlayerController::MarkDeathOnMap()
{
    if (!netEnemyMarker)
        return;
    // Written directly, because PlaceMarker would refuse an enemy who is hidden at the moment of
    // death.
    netEnemyMarker->SetLocalPosition(OnMiniMap(Position(), mapOffset));
    // Only the image goes off, not the object: the death mark is its child and would vanish with
    // it.
    if (const Ref<Image> face = FaceOf(netEnemyMarker))
        face->SetEnabled(false);
    if (const Ref<Object> death = DeathMarkOf(netEnemyMarker))
        death->SetActive(true);
    netEnemyMarker->SetActive(true);
}

void MPPlayerController::HideDeathMark()
{
    if (!netEnemyMarker)
        return;
    // The face must come back here, or the next shot would reveal a marker with nothing drawn on
    // it.
    if (const Ref<Image> face = FaceOf(netEnemyMarker))
        face->SetEnabled(true);
    if (const Ref<Object> death = DeathMarkOf(netEnemyMarker))
        death->SetActive(false);
    // A team-mate who is back already keeps their marker; anyone else's goes with the mark.
    const MPGameManager& hub = *MPGameManager::Instance;
    const bool mate = IsTeamMatch() && myteamId == hub.localTeam_Id;
    if (!(mate && IsAlive))
        netEnemyMarker->SetActive(false);
}

void MPPlayerController::ShowTeamMateMarker()
{
    const MPGameManager& hub = *MPGameManager::Instance;
    if (!netEnemyMarker || !IsTeamMatch() || myteamId != hub.localTeam_Id)
        return;
    InvisibleOnMap = false;
    if (const Ref<Image> face = FaceOf(netEnemyMarker))
        face->SetEnabled(true);
    // This has to precede PlaceMarker, which leaves a marker where it is while its death mark is
    // active.
    if (const Ref<Object> death = DeathMarkOf(netEnemyMarker))
        death->SetActive(false);
    netEnemyMarker->SetActive(true);
    PlaceMarker();
}

void MPPlayerController::PaintTeam(Color color)
{
    if (NameTagText)
        NameTagText->color = color;
    if (avtarhealthbar)
        avtarhealthbar->color = color;
    // The local player's own avatar gets no marker from CreateSocial, so the face may well be
    // missing here.
    if (const Ref<Image> face = FaceOf(netEnemyMarker))
        face->color = color;
}

void MPPlayerController::ShowAvatarDirection() const
{
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    if (!hud)
        return;
    if (const Ref<UI_EnemyDirection> arrow = hud->GetEnemyDirectionMarker()) {
        // The arrow is given the position at this moment; nothing here updates it if the shooter
        // moves on.
        arrow->target = Position();
        arrow->Owner().SetActive(true);
    }
}

// Expects killStreak to count this kill already. A first kill of the match, by a head shot on
// one's last killer, queues kFirstBlood, kRevenge and kHeadShot in that order.
void MPPlayerController::QueueKillBadges(bool headShot, int victimActor)
{
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    MPGameManager& hub = *MPGameManager::Instance;
    if (const MPAudioManager* audio = MPAudioManager::Instance.Ptr()) {
        Play(audio->badgeSound);
        Play(audio->Dun);
    }
    if (!hud)
        return;
    std::deque<int>& badges = hud->badgesToShow;
    // Badges from an earlier kill may still be queued, so growth is measured from here rather than
    // by asking whether the queue is empty.
    const std::size_t before = badges.size();
    if (hub.noKillsYet) {
        badges.push_back(kFirstBlood);
        hub.noKillsYet = false;
        // The claim is buffered, so players who join later also learn that first blood is gone.
        pv->RPC("FirstBloodClaimed", RpcTarget::OthersBuffered);
    }
    switch (killStreak) {
    case 1:
        if (victimActor == myKillerId)
            badges.push_back(kRevenge);
        break;
    case 2: badges.push_back(kDouble); break;
    case 3: badges.push_back(kTriple); break;
    case 4:
    case 5: badges.push_back(kRampage); break;
    case 6: badges.push_back(kUnstoppable); break;
    // From a streak of 7 on, a coin toss picks between the two highest badges.
    default: badges.push_back(Random().Chance(0.5f) ? kRampage : kUnstoppable); break;
    }
    if (headShot)
        badges.push_back(kHeadShot);
    // A streak of 3 queues kTriple, then kHeadShot if earned, then the counter, and also publishes
    // the streak as a player property. A streak of 2 does neither of the last two.
    if (killStreak > 2) {
        badges.push_back(kStreakCounter);
        RoomService::Client().SetLocalPlayerProperties({{NetManager::kKillStreak, killStreak}});
    }
    // Set before ShowKillBadge, so the HUD already holds the new streak when it starts showing.
    hud->currentStreak = killStreak;
    // A plain kill at streak 1, with no first blood, revenge or head shot, adds nothing and leaves
    // the HUD alone.
    if (badges.size() > before)
        hud->ShowKillBadge();
    if (const MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        Play(audio->targetDestroyed);
}

} // namespace vex
