#include "game/multiplayer/match/mp_ui_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/player/capture/mouse_capture.h"

#include <fmt/format.h>

namespace vex {
namespace {

constexpr int kCountdownFrom = 5;
constexpr int kRowName = 0;
constexpr int kRowScore = 1;

void SetText(const Ref<Label>& label, std::string text)
{
    if (label)
        label->text = std::move(text);
}

} // namespace

void MPUIManager::OnStart()
{
    MouseCapture::EnableMouseCaptureGameScene();
    if (resultPanel)
        resultPanel->SetActive(false);
}

void MPUIManager::LeaveRoom()
{
    NetManager::Instance->LeaveRoom();
}

void MPUIManager::OnFrame()
{
    if (flashLeft <= 0.0f || !flash)
        return;
    flashLeft -= RealFrameTime();
    flash->alpha = std::max(0.0f, flashLeft / kFlashTime);
}

std::string MPUIManager::ClockText(double seconds)
{
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void MPUIManager::DisplayRoundTime(double decTimer)
{
    const MPGameManager& hub = *MPGameManager::Instance;
    if (hub.waitingForPlayers) {
        SetText(matchStatusTxt, fmt::format("Waiting for players\n{}", static_cast<int>(decTimer)));
    } else if (!hub.gameStarted) {
        SetText(matchStatusTxt, fmt::format("Starting in\n{}", kCountdownFrom - static_cast<int>(decTimer)));
    } else {
        SetText(timerTxt, ClockText(decTimer));
    }
}

void MPUIManager::ShowMessage(const std::string& text)
{
    SetText(messageTxt, text);
    Cancel(&MPUIManager::HideMessage);
    After(kMessageTime, &MPUIManager::HideMessage);
}

void MPUIManager::HideMessage()
{
    SetText(messageTxt, "");
}

void MPUIManager::ShowNotification(const std::string& text)
{
    SetText(notificationTxt, Literal(text));
    Cancel(&MPUIManager::HideNotification);
    After(kMessageTime, &MPUIManager::HideNotification);
}

void MPUIManager::HideNotification()
{
    SetText(notificationTxt, "");
}

void MPUIManager::Flash()
{
    flashLeft = kFlashTime;
    if (flash)
        flash->alpha = 1.0f;
}

void MPUIManager::ShowFpsUI(bool show)
{
    if (fpsUi)
        fpsUi->SetActive(show);
}

void MPUIManager::ShowMatchResult(const std::vector<PlayerScore>& scores)
{
    std::string lines;
    for (const PlayerScore& score : scores)
        lines += fmt::format("{}. {}   {} kills   {} deaths\n", score.position, Literal(score.playerName), score.kills,
                             score.deaths);
    SetText(resultList, lines);
    if (resultPanel)
        resultPanel->SetActive(true);
    if (MPGameManager::Instance && !scores.empty()) {
        for (const NetPlayer& player : RoomService::Client().Players())
            if (player.actorNumber == scores.front().actorNumber)
                MPGameManager::Instance->winner = player;
    }
}

Ref<Object> MPUIManager::RowOf(int playerNumber) const
{
    return scoreBoard ? scoreBoard->FindChild(std::to_string(playerNumber)) : Ref<Object>{};
}

void MPUIManager::AddScoreBlock(const std::string& name, int score, int playerNumber)
{
    if (!scoreBoard || !scoreRow || RowOf(playerNumber))
        return;
    Object& row = Clone(*scoreRow, scoreBoard);
    row.name = std::to_string(playerNumber);
    row.SetActive(true);
    if (Ref<Object> label = row.Child(kRowName))
        label->Get<Label>()->text = Literal(name);
    if (Ref<Object> label = row.Child(kRowScore))
        label->Get<Label>()->text = std::to_string(score);
}

void MPUIManager::UpdateScoreBoard(const std::string& name, int score, int index, int playerNumber, int killStreak)
{
    const Ref<Object> row = RowOf(playerNumber);
    if (!row)
        return;
    row->SetSiblingIndex(index);
    if (Ref<Object> label = row->Child(kRowName))
        label->Get<Label>()->text = fmt::format("{}. {}", index + 1, Literal(name));
    if (Ref<Object> label = row->Child(kRowScore))
        label->Get<Label>()->text = killStreak > 1 ? fmt::format("{}  x{}", score, killStreak) : std::to_string(score);
}

void MPUIManager::SetBlockColor(int playerNumber, bool mine)
{
    if (const Ref<Object> row = RowOf(playerNumber))
        for (const Ref<Label>& label : row->GetAllInChildren<Label>())
            label->color = mine ? myRowColor : rowColor;
}

void MPUIManager::RemoveOtherPlayerScoreBlock(const std::string& playerNumber)
{
    if (const Ref<Object> row = scoreBoard ? scoreBoard->FindChild(playerNumber) : Ref<Object>{})
        Destroy(*row);
}

} // namespace vex
