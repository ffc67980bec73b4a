#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "game/multiplayer/match/player_score.h"

#include <string>
#include <vector>

namespace vex {

class Image;
class Label;

/// The match HUD's side of the clock and the result: the status line, messages, the flash, the scoreboard rows and
/// the result list.
class MPUIManager : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<MPUIManager> Instance;

    static constexpr float kMessageTime = 3.0f; ///< Seconds a message stays.
    static constexpr float kFlashTime = 0.4f;

    Ref<Label> matchStatusTxt;
    Ref<Label> timerTxt;
    Ref<Label> messageTxt;
    Ref<Label> notificationTxt;
    Ref<Image> flash;
    Ref<Object> switchBtn;
    Ref<Object> stats;
    Ref<Object> privateMatchSettings;
    Ref<Object> fpsUi;        ///< The on-foot controls.
    Ref<Object> scoreBoard;   ///< Holds one row per player, named by the player's number.
    Ref<Object> scoreRow;     ///< The template of a row.
    Ref<Object> resultPanel;  ///< Shown with the result list.
    Ref<Label> resultList;
    Color myRowColor = Color::Hex(0xFFD23F);
    Color rowColor = Color::Hex(0xFFFFFF);

    void OnCreate() override { Instance = *this; }
    void OnStart() override;
    void OnFrame() override;

    /// The result's way out: back to the multiplayer menu.
    void LeaveRoom();

    /// The status line or the timer, by the state of the match: the seconds of the wait, the countdown, or m:ss.
    void DisplayRoundTime(double decTimer);
    void ShowMessage(const std::string& text);
    void ShowNotification(const std::string& text);
    void Flash();
    void ShowFpsUI(bool show);
    void ShowMatchResult(const std::vector<PlayerScore>& scores);

    void AddScoreBlock(const std::string& name, int score, int playerNumber);
    void UpdateScoreBoard(const std::string& name, int score, int index, int playerNumber, int killStreak);
    void SetBlockColor(int playerNumber, bool mine);
    void RemoveOtherPlayerScoreBlock(const std::string& playerNumber);

    static std::string ClockText(double seconds);

private:
    Ref<Object> RowOf(int playerNumber) const;
    void HideMessage();
    void HideNotification();

    float flashLeft = 0.0f;
};

} // namespace vex
