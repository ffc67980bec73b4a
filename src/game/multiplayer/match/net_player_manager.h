#pragma once

#include "engine/scene/object.h"
#include "game/multiplayer/match/player_score.h"
#include "game/multiplayer/net/room_service.h"

#include <vector>

namespace vex {

class NetView;

/// One per player, on every client. The own copy creates this client's avatar and keeps the room's start times; the
/// master's copy carries the start and end calls, which run on every client's copy of it.
class NetPlayerManager : public Component, public RoomCallbacks {
public:
    static constexpr const char* kRoomStartTime = "RoomStartTime";
    static constexpr const char* kMatchStartTime = "MatchStartTime";
    static constexpr const char* kAvatarTemplate = "MP_Player_Controller";
    static constexpr int kExtraTimeMs = 30000;
    static constexpr float kFirstStartCheck = 70.0f; ///< Seconds after this manager starts.
    static constexpr float kStartCheck = 7.0f;       ///< Seconds after each start call.
    static constexpr int kKillLimit = 70;            ///< Kills that end a free-for-all.

    Ref<NetView> pv;
    Ref<Object> playerAvatar; ///< On the own copy only.
    int matchStartTime = 0;
    int roomStartTime = 0;

    /// Binds the calls of the match manager.
    static void BindCalls();

    void OnCreate() override;
    void OnStart() override;

    void StartMatchEverywhere();
    void EndMatchEveryWhere();
    void GiveExtraTime();
    void VerifyRoomStartTime();
    void VerifyStartMatch();

    // Remote calls, run on every client's copy of the master's manager.
    void StartMatch();
    void EndMatch();
    void EndMatchOnLeft();

    void OnPlayerEnteredRoom(const NetPlayer& player) override;
    void OnPlayerLeftRoom(const NetPlayer& player) override;
    void OnRoomPropertiesUpdate(const NetPropertyChanges& changes) override;
    void OnPlayerPropertiesUpdate(const NetPlayer& target, const NetPropertyChanges& changes) override;

    /// Most kills first, then fewest deaths; the top one becomes the hub's winner.
    std::vector<PlayerScore> GetSortedPlayerScores() const;
    void DisplayRanking();
    void InitScoreBoard();
    /// The master's choice of team for a player who asks: 1 or 2. It counts the player in.
    std::uint8_t TeamToSelect(bool select_for_local);
    static int GetValueFromPlayer(const NetPlayer& player, const char* key);

    // Diagnostics.
    void Debuggg() const;
    void pp() const { (void)GetSortedPlayerScores(); }

private:
    bool IsMine() const;
};

} // namespace vex
