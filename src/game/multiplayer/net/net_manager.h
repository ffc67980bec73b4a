#pragma once

#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "game/multiplayer/net/map_info.h"
#include "game/multiplayer/net/room_service.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

class Image;
class Label;
class MenuUI;
class MPMenuUI;

/// The connection manager, on the boot object: the link to the room service, regions, the ping read-out, the
/// nickname, matchmaking and the way into the multiplayer menu and the match. It keeps the chosen map and game mode
/// for the whole run; none of it is saved.
class NetManager : public Component, public RoomCallbacks {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<NetManager> Instance;

    // Room properties.
    static constexpr const char* kMapKey = "mp";
    static constexpr const char* kModeKey = "gm";
    static constexpr const char* kTeam1ScoreKey = "t1s";
    static constexpr const char* kTeam2ScoreKey = "t2s";
    // The local player's properties.
    static constexpr const char* kKills = "Kills";
    static constexpr const char* kDeaths = "Deaths";
    static constexpr const char* kKillStreak = "KS";
    static constexpr const char* kTeamKey = RoomService::kTeamKey;
    static constexpr const char* kWantedLevel = "WL";
    static constexpr const char* kCash = "MN";

    /// The networked object of each client's match manager.
    static constexpr const char* kPlayerManagerTemplate = "NET_PLAYER_MANAGER";

    struct Region {
        std::string_view code;
        std::string_view label;
    };
    static constexpr std::array<Region, 5> kRegions{
        {{"us", "USA"}, {"eu", "Europe"}, {"asia", "ASIA"}, {"ru", "Russia"}, {"in", "India"}}};
    static constexpr int kEurope = 1;

    int selectedMapId = 0;
    int selected_game_mode = kFreeForAll;
    Ref<MenuUI> menuUi;              ///< Set by the main menu when it wakes.
    Ref<MPMenuUI> mpMenu;            ///< Set by the multiplayer menu when it wakes.
    std::vector<MPMapInfo> mapInfos; ///< One entry per map id.
    bool Join_Private_Room = false;  ///< A join by room code is under way.
    bool changingServer = false;     ///< A region switch is under way: its disconnection is no failure.
    Ref<Label> ping;
    Ref<Image> pingImg;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The link.

    /// Connects with the stored settings, then asks the main menu to show its connection window.
    void ConnectToServer();
    void DisconnectFromServer();
    bool IsConnected() const;
    /// The region code of the current connection.
    std::string GetRegion() const;
    /// Disconnects, and connects to another region's master server.
    void ConnectToRegion(std::string_view code);
    void SetNickName(const std::string& nickname);
    void SetPingText(Ref<Label> text);
    void UpdatePing();
    /// The ping lamp's colour for a round trip in milliseconds.
    static Color PingColor(int ms);
    std::string GetPlayerCount() const;
    std::string GetNetAppVersion() const;

    // Matchmaking.

    /// A random join of a room with the chosen map, mode and the map's player limit.
    void JoinRandomSelectedMap();
    /// A random join of any open room.
    void JoinRandomMap();
    /// A room for others to find, with the chosen map and mode.
    void CreateRoom();
    /// A hidden room named by six random digits.
    void CreatePrivateRoom();
    /// Joins the room of that code.
    void JoinPrivateRoom(const std::string& code);
    std::string GetRoomName() const;
    void CloseRoom();
    void LoadMpGame();
    void LeaveRoom();

    // The room.

    void GetMapIdFromNetwork();
    void GetGameMode();
    /// Creates this client's match manager at the origin.
    Ref<Object> SpawnPlayerManager();
    /// The match hub's team scores into the room, and back.
    void SetTDMScores(int team1, int team2);
    void GetTDMScores(int& team1, int& team2) const;
    void InitializeMyPlayerProperties();

    // The chosen map's settings.

    std::uint8_t GetMaxPlayerInMap() const;
    int GetSelectedMapTime() const;
    int GetMapPickupTime() const;
    float GetMapSpawnDistance() const;
    int GetMapAmmoMultiplier() const;
    float GetGunDistanceX() const;
    int GetMapScoreLimit() const;
    std::string GetMapName() const;

    // The service's callbacks.

    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnJoinedRoom() override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(JoinFailure failure, const std::string& message) override;
    void OnJoinRandomFailed(JoinFailure failure, const std::string& message) override;
    void OnJoinRoomFailed(JoinFailure failure, const std::string& message) override;
    void OnLeftRoom() override;

private:
    const MPMapInfo& SelectedMap() const;
    RoomOptions OptionsForRoom(bool visible) const;
    void ShowPingParent(bool show);
    void LeaveUnknownRoom();
};

} // namespace vex
