/*
 * Draws what the sandbox knows about each player: the local player's HUD, the police phone app,
 * the guide arrow and the phone's lists. Nothing here owns cash, level or role; they are read from
 * the SandBoxPC on the avatars held by the match manager, and rows are cloned from a template and
 * thrown away at each rebuild. A tap on a police app row sends the tracked avatar to the arrow,
 * and when the arrow hides it clears the app's tracking through the HUD, so the two must stay in
 * step.
 */
#include "game/multiplayer/sandbox/sandbox_ui.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/mp_audio_manager.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_view.h"
#include "game/multiplayer/sandbox/sandbox_manager.h"
#include "game/multiplayer/sandbox/sandbox_pc.h"

#include <fmt/format.h>

namespace vex {
namespace {

constexpr float kMapShrink = 0.95f;
constexpr const char* kTapToTrack = "Tap To Track";
constexpr const char* kDisableTracking = "Disable Tracking";

// The children of a row of the player list, of a police app row and of a list row.
constexpr int kRowName = 1;
constexpr int kRowStatus = 2;
constexpr int kRowIcon = 5;
constexpr int kAppName = 0;
constexpr int kAppStars = 1;
constexpr int kAppButton = 3;
constexpr int kListName = 0;
constexpr int kListNumber = 2;

// Dereferences the manager without a test, so a caller needs it to exist. Code that can run before
// or after the match, such as OnLateFrame, tests Instance first.
MPGameManager& Hub()
{
    return *MPGameManager::Instance;
}

SandBoxPC* SandboxOf(const Ref<Object>& avatar)
{
    return avatar ? avatar->Get<SandBoxPC>().Ptr() : nullptr;
}

// An absent child or label gives an empty reference, which lets SetText skip rows whose prefab
// lacks that part.
Ref<Label> LabelAt(const Object& row, int child)
{
    const Ref<Object> found = row.Child(child);
    return found ? found->Get<Label>() : Ref<Label>{};
}

void SetText(const Object& row, int child, const std::string& text)
{
    if (const Ref<Label> label = LabelAt(row, child))
        label->text = text;
}

/// The avatars of the list: the other players in order, the local player last.
std::vector<Ref<Object>> EveryoneLocalLast()
{
    std::vector<Ref<Object>> all = Hub().otherPlayers;
    if (Hub().playerAvatar)
        all.emplace_back(Hub().playerAvatar->Owner());
    return all;
}

// A row may already be gone with its parent, hence the test. The vector is emptied as well,
// because Refresh uses its size to place the next row.
void ClearRows(std::vector<Ref<Object>>& rows)
{
    for (const Ref<Object>& row : rows)
        if (row)
            Destroy(*row);
    rows.clear();
}

// Takes a pointer to the clip's member, so that the clip is read only once the audio manager is
// known to exist.
void PlaySound(SoundClip MPAudioManager::*clip)
{
    if (MPAudioManager* audio = MPAudioManager::Instance.Ptr())
        audio->PlayGlobalAudio(audio->*clip);
}

} // namespace

SandboxUI* SandboxUI::Instance()
{
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    return hud ? hud->sandBoxUI.Ptr() : nullptr;
}

void SandboxUI::OnCreate()
{
    if (mobileBtn)
        mobileBtn->SetActive(true);
    // Must be read before SetMyWantedLevel first swaps the sprites: it is the only copy from which
    // the star can be put back after a hammer.
    if (wantedStars[0])
        star = wantedStars[0]->sprite;
}

Vec2 SandboxUI::HudSize() const
{
    // The fallback of 1 by 1 keeps the divisions in OnStart and OnFrame defined when the HUD has
    // no widget.
    const Ref<Widget> screen = Get<Widget>();
    return screen ? screen->ScreenRect().Size() : Vec2{1, 1};
}

void SandboxUI::OnStart()
{
    if (!miniMap)
        return;
    const Vec2 hud = HudSize();
    const Vec2 map = miniMap->ScreenRect().Size();
    // Both bounds are fractions of the HUD. A 200 by 150 map on a 1000 by 750 HUD gives 0.2 and
    // 0.8.
    miniMapBounds = {map.x / hud.x, 1 - map.y / hud.y};
}

void SandboxUI::OnFrame()
{
    if (miniMap) {
        const Vec2 hud = HudSize();
        const Vec2 map = miniMap->ScreenRect().Size();
        // Measured again each frame, so the bounds follow a resized HUD and replace those of
        // OnStart. The shrink applies to the map's share before the subtraction: shares of 0.2 and
        // 0.2 give 0.19 and 0.81.
        miniMapBounds = {map.x / hud.x * kMapShrink, 1 - map.y / hud.y * kMapShrink};
    }
    for (const Ref<Image>& mark : wantedStars) {
        if (!mark || !mark->Owner().IsActive())
            continue;
        Object& spun = mark->Owner();
        spun.SetLocalRotation(spun.LocalRotation() * Euler(0, 0, kStarTurnRate * FrameTime()));
    }
    // Eases the ring towards escapeTime by a share of the gap equal to the frame time. The cap at
    // 1 keeps a very long frame from overshooting: from 1 towards 0.5, a frame of 0.1 s gives
    // 0.95, and one of 3 s stops at 0.5.
    if (escapeTimer && escapeTimer->Owner().IsActive())
        escapeTimer->fill += (escapeTime - escapeTimer->fill) * std::min(FrameTime(), 1.0f);
}

void SandboxUI::UpdateCash(int cash)
{
    if (txt_Cash)
        txt_Cash->text = fmt::format("$ {}", cash);
}

void SandboxUI::UpdateStatus(int status)
{
    // The status indexes two arrays of three, so anything outside 0 to 2 is dropped before it
    // changes the HUD.
    if (status < 0 || status > 2)
        return;
    if (txt_status)
        txt_status->text = statusNames[static_cast<std::size_t>(status)];
    if (escapeTimer) {
        escapeTimer->Owner().SetActive(status == 1);
        // Each call with status 1 refills the timer. The shown fill and its goal are set together,
        // or the ring would drift from its old value instead of starting full.
        if (status == 1) {
            escapeTimer->fill = 1;
            escapeTime = 1;
        }
    }
    if (statusImage)
        statusImage->sprite = statusImages[static_cast<std::size_t>(status)];
}

void SandboxUI::SetMyWantedLevel(int lvl)
{
    const SandBoxPC* local = SandBoxPC::Local();
    const bool hammers = lvl < SandBoxPC::kWantedMarks && local && local->IsPolice;
    for (int i = 0; i < SandBoxPC::kWantedMarks; ++i) {
        const Ref<Image>& mark = wantedStars[static_cast<std::size_t>(i)];
        if (!mark)
            continue;
        // Marks below the level are lit: level 3 shows marks 0 to 2, and level 0 hides all five.
        mark->Owner().SetActive(i < lvl);
        mark->sprite = hammers ? hammer : star;
    }
}

void SandboxUI::ShowPlayerList()
{
    if (!playerList)
        return;
    playerList->SetActive(true);
    // Slot 0 is filled even when there is no local avatar, so that the other players keep their
    // blocks from 1 on.
    std::vector<Ref<Object>> rows{Hub().playerAvatar ? Ref<Object>(Hub().playerAvatar->Owner()) : Ref<Object>{}};
    rows.insert(rows.end(), Hub().otherPlayers.begin(), Hub().otherPlayers.end());
    for (std::size_t i = 0; i < playerListBlocks.size(); ++i) {
        const Ref<Object>& block = playerListBlocks[i];
        if (!block)
            continue;
        // The blocks are a fixed pool. Those beyond the players, or whose avatar has no sandbox
        // state, are hidden, and players beyond the last block are not shown.
        const SandBoxPC* player = i < rows.size() ? SandboxOf(rows[i]) : nullptr;
        block->SetActive(player != nullptr);
        if (!player)
            continue;
        const int status = player->GetStatus();
        SetText(*block, kRowName, rows[i]->name);
        SetText(*block, kRowStatus, statusNames[static_cast<std::size_t>(status)]);
        if (const Ref<Object> icon = block->Child(kRowIcon))
            if (const Ref<Image> image = icon->Get<Image>())
                image->sprite = statusImages[static_cast<std::size_t>(status)];
        LogInfo("{}: {}, cash {}", rows[i]->name, statusNames[static_cast<std::size_t>(status)], player->moneh);
    }
}

void SandboxUI::ShowEndScreen()
{
    HidePlayerList();
    if (endCash)
        if (const SandBoxPC* local = SandBoxPC::Local())
            endCash->text = fmt::format("You end with $ {}", local->moneh);
    if (endScreen)
        endScreen->SetActive(true);
}

void SandboxUI::HidePlayerList()
{
    if (playerList)
        playerList->SetActive(false);
}

void ThePopoApp::OnEnable()
{
    Refresh();
}

void ThePopoApp::Open()
{
    Owner().SetActive(true);
    Refresh();
}

void ThePopoApp::Close()
{
    Owner().SetActive(false);
}

// Rebuilds the rows from scratch, so it must run again for a change of level to show. Without the
// container or the template it leaves the old rows alone.
void ThePopoApp::Refresh()
{
    if (!content || !infoBlock)
        return;
    ClearRows(blocks);
    btnId = 0;
    for (const Ref<Object>& other : Hub().otherPlayers) {
        const SandBoxPC* player = SandboxOf(other);
        const Ref<NetView> view = other ? other->Get<NetView>() : Ref<NetView>{};
        if (!player || !view || player->wantedLvl <= 0)
            continue;
        Object& row = Clone(*infoBlock, content);
        // The row is not in the vector yet, so its size is this row's index: the first stands at
        // 0, the third at -140.
        row.SetLocalPosition({0, -kRowHeight * static_cast<float>(blocks.size()), 0});
        SetText(row, kAppName, other->name);
        if (const Ref<Object> stars = row.Child(kAppStars))
            for (int i = 0; i < SandBoxPC::kWantedMarks; ++i)
                if (const Ref<Object> mark = stars->Child(i))
                    mark->SetActive(i < player->wantedLvl);
        row.SetActive(true);
        const int number = ++btnId;
        const int viewId = view->ViewID();
        // The handler keeps the row's number and the view's ID by value and looks the player up
        // again at the tap, since the avatar may have left by then. The button must be assigned
        // first, because SetCriminalTarget writes its caption into btnTxt.
        if (const Ref<Object> button = row.Child(kAppButton))
            if (const Ref<Button> press = button->Get<Button>())
                press->onClick = [this, number, viewId] {
                    AssignButtonId(number);
                    SetCriminalTarget(viewId);
                };
        blocks.emplace_back(row);
    }
    // Sizes the container to its rows: three need 3 * 70 + 40 = 250, and an empty list keeps the
    // padding of 40.
    if (const Ref<Widget> box = content->Get<Widget>())
        box->size = {kWidth, kRowHeight * static_cast<float>(blocks.size()) + kPadding};
}

void ThePopoApp::AssignButtonId(int id)
{
    // Numbers start at 1, as Refresh counts them, so row 1 is blocks[0]. A number out of range
    // leaves no label selected.
    const Ref<Object> row = id >= 1 && id <= static_cast<int>(blocks.size()) ? blocks[id - 1] : Ref<Object>{};
    const Ref<Object> button = row ? row->Child(kAppButton) : Ref<Object>{};
    const Ref<Label> tapped = button ? LabelAt(*button, 0) : Ref<Label>{};
    // Only one row may offer to disable tracking, so the caption of the row tapped before goes
    // back. A second tap on the same row skips this and leaves the caption to SetCriminalTarget.
    if (btnTxt && btnTxt != tapped)
        btnTxt->text = kTapToTrack;
    btnTxt = tapped;
}

void ThePopoApp::SetCriminalTarget(int viewId)
{
    FindMarker();
    // A tap on the player already tracked turns tracking off. The ID is cleared here too, since
    // the arrow's own clearing does not happen when no marker was found.
    if (viewId == trackingID) {
        DisableTracking();
        trackingID = -1;
        PlaySound(&MPAudioManager::tick);
        return;
    }
    // If no avatar has this view any more, the loop ends without a change or a sound.
    for (const Ref<Object>& other : Hub().otherPlayers) {
        const Ref<NetView> view = other ? other->Get<NetView>() : Ref<NetView>{};
        if (!view || view->ViewID() != viewId)
            continue;
        trackingID = viewId;
        if (DM)
            DM->SetTarget(other);
        if (btnTxt)
            btnTxt->text = kDisableTracking;
        PlaySound(&MPAudioManager::blip);
        return;
    }
}

void ThePopoApp::FindMarker()
{
    // The arrow stands in the city, which comes with the map.
    if (!DM && SandBoxManager::Instance)
        DM = SandBoxManager::Instance->directionMarker;
}

void ThePopoApp::DisableTracking()
{
    FindMarker();
    if (DM)
        DM->SetTarget({});
    if (btnTxt)
        btnTxt->text = kTapToTrack;
}

void ThePopoApp::OnBecomePolice(bool police)
{
    if (popoAppBtn)
        popoAppBtn->SetActive(police);
    if (!police)
        Close();
}

void DirectionMarker::SetTarget(Ref<Object> target)
{
    if (!target) {
        Hide();
        return;
    }
    liveTarget = target;
    if (arrow)
        arrow->SetActive(true);
}

void DirectionMarker::Hide()
{
    if (arrow)
        arrow->SetActive(false);
    // A hidden arrow tracks nobody, so the next tap on that player's row tracks them again.
    if (SandboxUI* ui = SandboxUI::Instance(); ui && ui->popoApp)
        ui->popoApp->trackingID = -1;
}

void DirectionMarker::SetPoliceTarget()
{
    // Works as a toggle: a visible arrow with no live target counts as already leading to the
    // station, so a second call hides it. An arrow on a player is turned to the station instead.
    if (arrow && arrow->IsActive() && !liveTarget) {
        Hide();
        return;
    }
    if (policeStationPos)
        tarPos = policeStationPos->Position();
    if (arrow)
        arrow->SetActive(true);
    liveTarget = {};
}

void DirectionMarker::OnLateFrame()
{
    if (!arrow || !arrow->IsActive() || !MPGameManager::Instance || !Hub().playerAvatar)
        return;
    const Object& me = Hub().playerAvatar->Owner();
    const Vec3 eyes = Hub().playerAvatar->lookCamera ? Hub().playerAvatar->lookCamera->Forward() : me.Forward();
    // Placed ahead of the avatar and above it: at the origin, looking level along +z, the arrow
    // stands at (0, 2.5, 2).
    arrow->SetPosition(me.Position() + Flat(eyes) * zOffset + kLift);
    // A live target moves, so its position is copied each frame; the station's was stored once by
    // SetPoliceTarget.
    if (liveTarget)
        tarPos = liveTarget->Position();
    arrow->LookAt(tarPos);
    // Only a fixed destination can be reached. The arrow stays on a tracked player however close
    // they are.
    if (!liveTarget && Distance(me.Position(), tarPos) < kArrival) {
        if (MPUIManager* hud = MPUIManager::Instance.Ptr())
            hud->ShowMessage("Destination Reached!");
        Hide();
    }
}

void CriminalList::OnStart()
{
    Every(2 * kPeriod, kPeriod, &CriminalList::UpdateCriminalList);
    // The extra 1 keeps the two lists' rebuilds a second apart.
    Every(2 * kPeriod + 1, kPeriod, &CriminalList::UpdateRichestZorpList);
}

void CriminalList::UpdateCriminalList()
{
    // Clearing comes before the template test, so the rows and the count never outlast a failed
    // rebuild.
    ClearRows(criminalBlocks);
    ClearRows(criminalBlocksUI);
    num_of_badBois = 0;
    if (!infoBlock)
        return;
    for (const Ref<Object>& avatar : EveryoneLocalLast()) {
        const SandBoxPC* player = SandboxOf(avatar);
        if (!player || player->IsPolice || player->wantedLvl <= 0)
            continue;
        ++num_of_badBois;
        // The same player gets a row in each of the two containers, and either may be absent. The
        // count above is per player, not per row.
        for (auto [container, rows] :
             {std::pair{criminalContent, &criminalBlocks}, std::pair{criminalContentUI, &criminalBlocksUI}}) {
            if (!container)
                continue;
            Object& row = Clone(*infoBlock, container);
            row.SetActive(true);
            SetText(row, kListName, avatar->name);
            if (const Ref<Object> number = row.Child(kListNumber))
                SetText(*number, 0, std::to_string(player->wantedLvl));
            rows->emplace_back(row);
        }
    }
}

void CriminalList::UpdateRichestZorpList()
{
    ClearRows(richBlocks);
    if (!infoBlock || !richContent)
        return;
    // Everyone with sandbox state is listed, police included, in avatar order with the local
    // player last; the cash does not sort them.
    for (const Ref<Object>& avatar : EveryoneLocalLast()) {
        const SandBoxPC* player = SandboxOf(avatar);
        if (!player)
            continue;
        Object& row = Clone(*infoBlock, richContent);
        row.SetActive(true);
        SetText(row, kListName, avatar->name);
        if (const Ref<Object> number = row.Child(kListNumber))
            SetText(*number, 0, fmt::format("$ {}", player->moneh));
        richBlocks.emplace_back(row);
    }
}

} // namespace vex
