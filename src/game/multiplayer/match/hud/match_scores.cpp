// The clock, the scoreboard, the kill feed, the badges and the result.

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/map_info.h"
#include "game/multiplayer/net/net_manager.h"

#include <fmt/format.h>

#include <algorithm>

namespace vex {
namespace {

// Seconds of the start countdown; DisplayRoundTime subtracts the time it is given from this.
constexpr int kCountdownFrom = 5;
// With more players than this, the button that expands the scoreboard is offered.
constexpr std::size_t kRoomForAllRows = 8;
constexpr float kShowAllTime = 3.0f;
constexpr float kBadgeGap = 1.5f;
constexpr float kFinalScoreDelay = 6.0f;
constexpr int kStreakBadgeFrom = 3;
constexpr int kFlameFrom = 5;
// Child index under KillBadges of the badge that also carries the current streak as a number.
constexpr int kStreakCounterBadge = 7;
constexpr int kWantedStars = 5;

// A scoreboard row's children.
constexpr int kRowImage = 0;
// These indices follow the child order of the row template. Reordering the template's children
// without changing them writes text into the wrong label.
constexpr int kRowName = 1;
constexpr int kRowKills = 3;
constexpr int kRowStreak = 4;
constexpr int kRowRank = 6;
constexpr int kRowStars = 7;
// A kill-feed row's.
constexpr int kFeedKiller = 0;
constexpr int kFeedWeapon = 1;
constexpr int kFeedTarget = 2;
constexpr int kFeedHeadshot = 3;
// A result row's.
constexpr int kResultPosition = 0;
constexpr int kResultName = 1;
constexpr int kResultKills = 2;
constexpr int kResultDeaths = 3;
constexpr int kResultRatio = 4;
constexpr int kResultHeader = 1; ///< Among the result panel's children.
constexpr int kHeaderTitle = 0;
constexpr int kHeaderOurScore = 1;
constexpr int kHeaderTheirScore = 2;

constexpr float kResultRowHeight = 32.0f;
constexpr float kTeamHeadersHeight = 64.0f;
constexpr float kFullFeedRowHeight = 35.0f;
// Feed rows hang from the top edge, so y runs downwards: -35, -70, -105 and so on.
constexpr float kFullFeedFirstRow = -35.0f;
constexpr float kFullFeedX = 50.0f;
constexpr float kFullFeedScale = 1.25f;
constexpr Vec2 kFullFeedScorePlace{-140, 8.7f};

constexpr Color kLocalGreen{0, 1, 0, 1};
constexpr Color kVictimRed{1, 0, 0, 1};
constexpr Color kFullFeedBlue{0.298f, 0.686f, 1, 1};
constexpr Color kTeamHeaderColor{0.14f, 0.16f, 0.27f, 1};

const Color kWhiteText{1, 1, 1, 1};

// Gives an empty reference when the child or its label is missing, which lets Write and Paint skip
// that cell.
Ref<Label> LabelAt(const Object& row, int child)
{
    const Ref<Object> part = row.Child(child);
    return part ? part->Get<Label>() : Ref<Label>{};
}

void Write(const Object& row, int child, const std::string& text)
{
    if (const Ref<Label> label = LabelAt(row, child))
        label->text = text;
}

void Paint(const Object& row, int child, Color color)
{
    if (const Ref<Label> label = LabelAt(row, child))
        label->color = color;
}

bool IsTeamMatch()
{
    return NetManager::Instance && NetManager::Instance->selected_game_mode == kTeamDeathMatch;
}

bool IsSandbox()
{
    return NetManager::Instance && NetManager::Instance->selected_game_mode == kSandboxMode;
}

// Without a game manager both scores are 0.
std::array<int, 2> TeamScores()
{
    return MPGameManager::Instance ? MPGameManager::Instance->GetTeamsScore() : std::array<int, 2>{};
}

} // namespace

// Fractions are cut off, not rounded: 125.9 becomes 125 and reads 2:05.
std::string MPUIManager::ClockText(double timeLeft)
{
    // Integer division and remainder both keep the sign, so the last second before the end reads 0:00.
    const int t = static_cast<int>(timeLeft);
    const int seconds = t % 60;
    // The sign is written apart from the digits so that they still fill two places: -5 gives -05,
    // where the padded format alone would count the sign and give -5.
    return fmt::format("{}:{}", t / 60, seconds < 0 ? fmt::format("-{:02}", -seconds) : fmt::format("{:02}", seconds));
}

// The argument means different things by phase: time remaining while waiting or playing, but time
// elapsed during the start countdown. Waiting is tested first, so it wins over the started flag.
// After the match has ended the call changes nothing.
void MPUIManager::DisplayRoundTime(double timeLeft)
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || hub->gameEnded)
        return;
    const int t = static_cast<int>(timeLeft);
    // The clock's pill stays away until it has a time to show.
    if (timerTxt)
        timerTxt->Owner().Parent()->SetActive(hub->gameStarted && !hub->waitingForPlayers);
    // A wait counts down to 0 and no further: the master may be late with the start, or gone, while the others
    // still count from the room's old start time.
    if (hub->waitingForPlayers) {
        if (matchStatusTxt)
            matchStatusTxt->text = fmt::format("Waiting for players\n{}", std::max(t, 0) % 60);
    } else if (!hub->gameStarted) {
        // Counts down from elapsed time: at 2 seconds it shows 3, and from 5 seconds on it stays
        // at 0.
        if (matchStatusTxt)
            matchStatusTxt->text = fmt::format("Starting in\n{}", std::max(kCountdownFrom - t, 0) % 60);
    } else {
        if (timerTxt)
            timerTxt->text = ClockText(timeLeft);
        // The team scores change with kills on any client; the clock's tick keeps them in view.
        if (IsTeamMatch())
            UpdateTDMScore();
    }
}

// An actor number decides whenever there is one. Only 0, meaning no number was given, falls back
// to the nickname, which two players could share.
bool MPUIManager::IsLocal(const std::string& name, int actorNum) const
{
    if (actorNum != 0)
        return actorNum == RoomService::LocalPlayer().actorNumber;
    return name == RoomService::LocalPlayer().nickName;
}

// A row's object name is its player's actor number as text, and this is the only link from player
// to row. Code that makes or reuses a row must set the name, or the colour, star and removal calls
// won't find it.
Ref<Object> MPUIManager::RowOf(int actorNum) const
{
    const std::string name = std::to_string(actorNum);
    for (const Ref<Object>& row : scoreBlocks)
        if (row && row->name == name)
            return row;
    return {};
}

void MPUIManager::ColourRow(Object& row, int actorNum) const
{
    const Ref<Object> image = row.Child(kRowImage);
    const Ref<Image> picture = image ? image->Get<Image>() : Ref<Image>{};
    if (!picture)
        return;
    if (IsTeamMatch()) {
        // A player whose side is not yet known keeps the row's present colour until SetBlockColor
        // records one.
        if (const auto known = playerColors.find(actorNum); known != playerColors.end())
            picture->color = known->second ? myTeamColor : enemyTeamColor;
    } else {
        picture->color = actorNum == RoomService::LocalPlayer().actorNumber ? myTeamColor : enemyTeamColor;
    }
}

void MPUIManager::AddScoreBlock(const std::string& playerName, int playerScore, int actorNum)
{
    // One row a player: a second would list them twice.
    if (!scoreBoardContainer || !playerScoreBlock || RowOf(actorNum))
        return;
    Object& row = Clone(*playerScoreBlock, scoreBoardContainer);
    row.name = std::to_string(actorNum);
    row.SetActive(true);
    Write(row, kRowName, Literal(playerName));
    Write(row, kRowKills, std::to_string(playerScore));
    // A provisional rank taken from the row's place among its siblings; UpdateScoreBoard writes
    // the real one.
    Write(row, kRowRank, std::to_string(row.SiblingIndex() + 1));
    Paint(row, kRowName, actorNum == RoomService::LocalPlayer().actorNumber ? myNameColor : kWhiteText);
    scoreBlocks.emplace_back(row);
    if (!IsSandbox() && RoomService::Client().Players().size() > kRoomForAllRows && tapToShow)
        tapToShow->SetActive(true);
    ColourRow(row, actorNum);
}

// Rows belong to ranks, not to players: the row at the index is renamed and rewritten for whoever
// now holds that rank. The index counts from 0, and the shown rank is one higher.
void MPUIManager::UpdateScoreBoard(const std::string& playerName, int playerScore, int index, int actorNum,
                                   int killStreak)
{
    // Destroyed rows go first, since the index below must count live rows only.
    std::erase_if(scoreBlocks, [](const Ref<Object>& row) { return !row; });
    // Adds rows until the index exists: index 3 with two rows clones two more. A negative index
    // adds none and is turned away by the check that follows.
    while (static_cast<int>(scoreBlocks.size()) < index + 1 && scoreBoardContainer && playerScoreBlock) {
        Object& extra = Clone(*playerScoreBlock, scoreBoardContainer);
        extra.SetActive(true);
        scoreBlocks.emplace_back(extra);
    }
    if (index < 0 || index >= static_cast<int>(scoreBlocks.size()))
        return;
    Object& row = *scoreBlocks[static_cast<std::size_t>(index)];
    row.name = std::to_string(actorNum);
    row.SetSiblingIndex(index);
    Write(row, kRowRank, std::to_string(index + 1));
    Write(row, kRowName, Literal(playerName));
    Write(row, kRowKills, std::to_string(playerScore));
    if (actorNum == RoomService::LocalPlayer().actorNumber) {
        Paint(row, kRowName, myNameColor);
        if (rankTxt)
            rankTxt->text = std::to_string(index + 1);
        if (scoreTxt)
            scoreTxt->text = std::to_string(playerScore);
    } else {
        Paint(row, kRowName, kWhiteText);
    }
    // A streak of 3 or 4 shows the badge alone, and from 5 the flame joins it. Both are set on
    // every update because the row may have shown another player before.
    if (!IsSandbox()) {
        const Ref<Object> image = row.Child(kRowImage);
        const Ref<Object> flame = image ? image->Child(0) : Ref<Object>{};
        const Ref<Object> badge = row.Child(kRowStreak);
        if (flame)
            flame->SetActive(killStreak >= kFlameFrom);
        if (badge) {
            badge->SetActive(killStreak >= kStreakBadgeFrom);
            Write(*badge, 0, std::to_string(killStreak));
        }
    }
    ColourRow(row, actorNum);
}

// The side is stored even when the player has no row yet, so that ColourRow can apply it once
// AddScoreBlock makes one.
void MPUIManager::SetBlockColor(int blockNum, bool myTeam)
{
    playerColors[blockNum] = myTeam;
    if (const Ref<Object> row = RowOf(blockNum))
        if (const Ref<Object> image = row->Child(kRowImage))
            if (const Ref<Image> picture = image->Get<Image>())
                picture->color = myTeam ? myTeamColor : enemyTeamColor;
}

void MPUIManager::RemoveOtherPlayerScoreBlock(const std::string& blockName)
{
    for (auto row = scoreBlocks.begin(); row != scoreBlocks.end(); ++row)
        if (*row && (*row)->name == blockName) {
            // The object is destroyed while the list still holds its reference. Erasing then
            // invalidates the iterator, so the loop must end here.
            Destroy(**row);
            scoreBlocks.erase(row);
            return;
        }
}

void MPUIManager::UpdatePlayerWantedLevel(int actorNum, int lvl)
{
    const Ref<Object> row = RowOf(actorNum);
    const Ref<Object> stars = row ? row->Child(kRowStars) : Ref<Object>{};
    if (!stars)
        return;
    // Each star is set both ways, so a falling level puts stars out again: level 2 lights the
    // first two, level 0 none, and anything above 5 lights all five.
    for (int star = 0; star < kWantedStars; ++star)
        if (const Ref<Object> shown = stars->Child(star))
            shown->SetActive(star < lvl);
}

void MPUIManager::ShowAllScoreBoard()
{
    if (RoomService::Client().Players().size() <= kRoomForAllRows)
        return;
    showFullScores = true;
    if (tapToShow)
        tapToShow->SetActive(false);
    // Dropping the pending reset makes a repeated call start the full 3 seconds anew, instead of
    // being cut short by the earlier timer.
    Cancel(&MPUIManager::ResetSB);
    After(kShowAllTime, &MPUIManager::ResetSB);
}

void MPUIManager::ResetSB()
{
    showFullScores = false;
    if (tapToShow)
        tapToShow->SetActive(true);
}

// Relies on the first score being the local team's and the second the enemy's.
void MPUIManager::UpdateTDMScore()
{
    const std::array<int, 2> scores = TeamScores();
    if (localTeamScoreTxt)
        localTeamScoreTxt->text = std::to_string(scores[0]);
    if (enemyTeamScoreTxt)
        enemyTeamScoreTxt->text = std::to_string(scores[1]);
}

// Fills a row for both the live feed and the full feed at the end; the flag only changes the shade
// of blue for our side. A weapon id outside gunLogos leaves the picture as it is.
void MPUIManager::PaintFeedRow(Object& row, const KillFeedInfo& kill, bool fullFeed) const
{
    Write(row, kFeedKiller, Literal(kill.killer));
    Write(row, kFeedTarget, Literal(kill.target));
    if (const Ref<Object> weapon = row.Child(kFeedWeapon))
        if (const Ref<Image> picture = weapon->Get<Image>();
            picture && kill.weaponId >= 0 && kill.weaponId < static_cast<int>(gunLogos.size()))
            picture->sprite = gunLogos[static_cast<std::size_t>(kill.weaponId)];
    if (const Ref<Object> mark = row.Child(kFeedHeadshot))
        mark->SetActive(kill.IsHeadshot);

    if (!IsTeamMatch()) {
        Paint(row, kFeedKiller, kWhiteText);
        Paint(row, kFeedTarget, kVictimRed);
        return;
    }
    const Color ours = fullFeed ? kFullFeedBlue : blue;
    // Actor numbers settle it when known; otherwise equal names count as a suicide.
    const bool suicide = kill.killerActor != 0 ? kill.killerActor == kill.targetActor : kill.killer == kill.target;
    Color killer = kill.IsKillerTM ? ours : red;
    // A victim is taken to be on the side opposite the killer, except in a suicide, where both
    // names share a colour. If an enemy downs a teammate, the killer is red and the victim blue.
    Color target;
    if (suicide)
        target = kill.IsKillerTM ? ours : red;
    else
        target = kill.IsKillerTM ? red : ours;
    // Green for the local player comes last so that it overrides the team colour; a suicide of
    // their own turns both names green.
    if (IsLocal(kill.killer, kill.killerActor))
        killer = kLocalGreen;
    if (IsLocal(kill.target, kill.targetActor))
        target = kLocalGreen;
    Paint(row, kFeedKiller, killer);
    Paint(row, kFeedTarget, target);
}

void MPUIManager::ShowKillFeed(const std::string& killer, const std::string& target, int gunId, bool IsKillerTM,
                               bool headshot, int killerActor, int targetActor)
{
    std::erase_if(killFeedBlocks, [](const Ref<Object>& row) { return !row; });
    if (killFeedBlocks.empty())
        return;
    // Rows that hid themselves through HideMe keep their place in this list, so a free one can
    // stand anywhere and is found by its active state.
    auto free = std::ranges::find_if(killFeedBlocks, [](const Ref<Object>& row) { return !row->IsActiveSelf(); });
    Ref<Object> row;
    if (free != killFeedBlocks.end()) {
        row = *free;
    } else {
        // With all rows in use, the front one is retired to the back and the count drops. With
        // four rows the count goes from 4 to 3, and index 3 is the row just freed.
        HideKillFeedBlock();
        row =
            killFeedBlocks[std::min<std::size_t>(static_cast<std::size_t>(kfActiveBlocks), killFeedBlocks.size() - 1)];
    }
    const std::array<int, 2> scores = TeamScores();
    // The team scores are copied as they stand now, because the full feed later shows the running
    // score at each kill.
    const KillFeedInfo kill{.killer = killer,
                            .weaponId = gunId,
                            .target = target,
                            .IsHeadshot = headshot,
                            .IsKillerTM = IsKillerTM,
                            .localTeamScore = scores[0],
                            .enemyTeamScore = scores[1],
                            .killerActor = killerActor,
                            .targetActor = targetActor};
    // Moves the row behind its siblings, so the newest kill stands last.
    row->SetSiblingIndex(row->Parent() ? static_cast<int>(row->Parent()->ChildCount()) - 1 : 0);
    PaintFeedRow(*row, kill, false);
    row->SetActive(true);
    if (const Ref<Animator> fade = row->Get<Animator>())
        fade->Play("Feed");
    ++kfActiveBlocks;
    killFeedInfos.push_back(kill);
}

void MPUIManager::HideKillFeedBlock()
{
    if (kfActiveBlocks <= 0) {
        kfActiveBlocks = 0;
        Cancel(&MPUIManager::HideKillFeedBlock);
        return;
    }
    if (killFeedBlocks.empty() || !killFeedBlocks.front())
        return;
    // This copy keeps hold of the row while its entry is erased from the front and added at the
    // back.
    const Ref<Object> oldest = killFeedBlocks.front();
    oldest->SetActive(false);
    if (oldest->Parent())
        oldest->SetSiblingIndex(static_cast<int>(oldest->Parent()->ChildCount()) - 1);
    killFeedBlocks.erase(killFeedBlocks.begin());
    killFeedBlocks.push_back(oldest);
    --kfActiveBlocks;
}

void HideFeedBlock::HideMe()
{
    constexpr int kLastRow = MPUIManager::kKillFeedRows - 1;
    // The count is held at 0 or above, since HideKillFeedBlock may already have lowered it.
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->kfActiveBlocks = std::max(0, hud->kfActiveBlocks - 1);
    Owner().SetSiblingIndex(kLastRow);
    Owner().SetActive(false);
}

void MPUIManager::ShowKillUI(const std::string& enemyName)
{
    if (eliminatedTxt)
        eliminatedTxt->text = Literal(enemyName);
    if (anim)
        anim->SetTrigger("Kill");
}

// Shows one badge from the queue and arms a timer for the next. A call made while the timer is
// pending does nothing, so a newly queued badge waits its turn: three queued together appear at 0,
// 1.5 and 3 seconds.
void MPUIManager::ShowKillBadge()
{
    if (IsSandbox() || IsPending(&MPUIManager::ShowKillBadge) || !KillBadges || badgesToShow.empty())
        return;
    // The previous badge stays active until the next one replaces it, so it is switched off here.
    if (const Ref<Object> shown = KillBadges->Child(currbadgeId))
        shown->SetActive(false);
    currbadgeId = badgesToShow.front();
    badgesToShow.pop_front();
    if (const Ref<Object> badge = KillBadges->Child(currbadgeId)) {
        badge->SetActive(true);
        if (currbadgeId == kStreakCounterBadge)
            Write(*badge, 1, std::to_string(currentStreak));
    }
    if (anim)
        anim->SetTrigger("ShowBadge");
    if (const Ref<SoundSource> sound = Get<SoundSource>(); sound && badgeSound)
        sound->PlayOneShot(badgeSound);
    if (!badgesToShow.empty())
        After(kBadgeGap, &MPUIManager::ShowKillBadge);
}

// Clears the playing HUD, fills the header and the result rows, groups the rows by team in a team
// match, and ends with the full kill feed. ShowFinalScoreBoard follows 6 seconds later.
void MPUIManager::ShowMatchResult(const std::vector<PlayerScore>& playerScores)
{
    if (IsSandbox() || !matchResultContainer)
        return;
    if (stats)
        stats->SetActive(false);
    ShowFpsUI(false);
    if (respawnMenu)
        respawnMenu->SetActive(false);
    // A countdown still running from a death must not carry on under the result.
    Cancel(&MPUIManager::RespawnCountdown);

    NetManager& net = *NetManager::Instance;
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    const int localTeam = hub ? hub->localTeam_Id : 0;
    const Ref<Object> panel = matchResultContainer->Parent();
    if (panel)
        if (const Ref<Object> header = panel->Child(kResultHeader)) {
            Write(*header, kHeaderTitle,
                  (net.selected_game_mode == kFreeForAll ? "Free for All - " : "Team DeathMatch - ") +
                      net.GetMapName());
            const int team1 = hub ? hub->score_team_1 : 0;
            const int team2 = hub ? hub->score_team_2 : 0;
            // A free-for-all has no team score to show.
            const bool teams = IsTeamMatch();
            // The scores are stored by team number and swapped here to put ours first: with 10 to
            // 7 and the local player on team 2, the header shows 7, then 10.
            Write(*header, kHeaderOurScore, teams ? std::to_string(localTeam == 1 ? team1 : team2) : "");
            Write(*header, kHeaderTheirScore, teams ? std::to_string(localTeam == 1 ? team2 : team1) : "");
        }
    After(kFinalScoreDelay, &MPUIManager::ShowFinalScoreBoard);

    const Ref<Widget> list = matchResultContainer->Get<Widget>();
    std::vector<Ref<Object>> ours, theirs;
    for (const PlayerScore& score : playerScores) {
        if (!resultScoreBlock)
            break;
        Object& row = Clone(*resultScoreBlock, matchResultContainer);
        row.name = std::to_string(score.actorNumber);
        row.SetActive(true);
        Write(row, kResultPosition, std::to_string(score.position));
        Write(row, kResultName, Literal(score.playerName));
        Write(row, kResultKills, std::to_string(score.kills));
        Write(row, kResultDeaths, std::to_string(score.deaths));
        // No deaths count as one, which avoids a division by zero: 7 kills without a death give
        // 7.00, and 5 kills with 2 deaths give 2.50.
        Write(row, kResultRatio,
              fmt::format("{:.2f}", static_cast<float>(score.kills) / static_cast<float>(std::max(1, score.deaths))));
        // The list must grow with its rows: six rows add 192, and a team match adds 64 more for
        // its two headers.
        if (list)
            list->size.y += kResultRowHeight;
        if (IsTeamMatch()) {
            const bool mine = score.team_id == localTeam;
            if (const Ref<Image> colour = row.Get<Image>())
                colour->color = mine ? blue : red;
            (mine ? ours : theirs).emplace_back(row);
        }
    }
    if (IsTeamMatch() && resultScoreBlock) {
        if (list)
            list->size.y += kTeamHeadersHeight;
        // A header is a clone of the result row with all its labels blanked and the title put in
        // the name column.
        const auto header = [&](const std::string& title, int at) {
            Object& row = Clone(*resultScoreBlock, matchResultContainer);
            row.name = title;
            row.SetActive(true);
            for (int child = 0; child < static_cast<int>(row.ChildCount()); ++child)
                Write(row, child, "");
            Write(row, kResultName, title);
            if (const Ref<Image> colour = row.Get<Image>())
                colour->color = kTeamHeaderColor;
            row.SetSiblingIndex(at);
        };
        header("Our Team", 1);
        for (std::size_t i = 0; i < ours.size(); ++i) {
            ours[i]->SetSiblingIndex(static_cast<int>(i) + 2);
            // Places restart within each team: if ours came 1st and 4th overall, they now read 1
            // and 2.
            Write(*ours[i], kResultPosition, std::to_string(i + 1));
        }
        const int ourCount = static_cast<int>(ours.size());
        header("Opponent Team", ourCount + 3);
        for (std::size_t i = 0; i < theirs.size(); ++i) {
            theirs[i]->SetSiblingIndex(ourCount + 4 + static_cast<int>(i));
            Write(*theirs[i], kResultPosition, std::to_string(i + 1));
        }
    }
    if (matchStatusTxt)
        Destroy(matchStatusTxt->Owner());
    CreateFullKillFeed();
}

void MPUIManager::ShowFinalScoreBoard()
{
    if (anim)
        anim->SetBool("MatchOver", true);
}

// Builds a lasting row for each recorded kill, oldest at the top.
void MPUIManager::CreateFullKillFeed()
{
    if (!fullKillFeedRoot || !killFeedBlock)
        return;
    const Ref<Widget> root = fullKillFeedRoot->Get<Widget>();
    float y = kFullFeedFirstRow;
    for (const KillFeedInfo& kill : killFeedInfos) {
        Object& row = Clone(*killFeedBlock, fullKillFeedRoot);
        row.SetActive(true);
        PaintFeedRow(row, kill, true);
        if (const Ref<Animator> fade = row.Get<Animator>()) {
            fade->SetEnabled(false); // Before it poses the row once more.
            Destroy(*fade);
        }
        // Without its hider the row can neither vanish nor lower the live feed's count of active
        // rows.
        if (const Ref<HideFeedBlock> hider = row.Get<HideFeedBlock>())
            Destroy(*hider);
        if (const Ref<Widget> box = row.Get<Widget>()) {
            box->anchorMin = box->anchorMax = box->pivot = {0.5f, 1.0f};
            // The row has lost its animator, so full opacity has to be set by hand.
            box->alpha = 1.0f;
            box->SetAnchoredPosition({kFullFeedX, y});
        }
        row.SetLocalScale(Vec3{kFullFeedScale});
        if (const Ref<Object> killerText = row.Child(kFeedKiller)) {
            // The score label is a copy of the killer's, which gives it the same text style. It is
            // added after the row is painted and the killer's label is left untouched.
            Object& score = Clone(*killerText, row);
            score.name = "Running score";
            if (const Ref<Label> label = score.Get<Label>()) {
                // White is left for the colon; the tags colour the numbers, with our score in the
                // same blue as kFullFeedBlue.
                label->color = kWhiteText;
                label->text = fmt::format("<color=#4CAFFF>{}</color> : <color=#ED4444>{}</color>", kill.localTeamScore,
                                          kill.enemyTeamScore);
            }
            if (const Ref<Widget> box = score.Get<Widget>()) {
                box->anchorMin = box->anchorMax = {0.0f, 0.5f};
                box->pivot = side::kCenter;
                box->SetAnchoredPosition(kFullFeedScorePlace);
            }
        }
        if (root)
            root->size.y += kFullFeedRowHeight;
        y -= kFullFeedRowHeight;
    }
}

} // namespace vex
