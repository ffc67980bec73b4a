#pragma once

#include "support/engine_test.h"
#include "support/playthrough.h"

namespace vex {

class PlayTest : public StagedTest<Playthrough> {};

// The suites. A suite's cases may be spread over many files, so its fixture is declared once, here.
class BootPlay : public PlayTest {};
class YardPlay : public PlayTest {};
class CityPlay : public PlayTest {};
class OnFootPlay : public PlayTest {};
class DrivingPlay : public PlayTest {};
class FlyingPlay : public PlayTest {};
class GaragePlay : public PlayTest {};
class PolicePlay : public PlayTest {};
class StoryPlay : public PlayTest {};
class PhonePlay : public PlayTest {};
/// The multiplayer menu. Each test hosts the room service on a loopback port of its own, and leaves none behind.
class LobbyPlay : public PlayTest {
public:
    LobbyPlay();
    ~LobbyPlay() override;
};
class MatchPlay : public PlayTest {};
/// The online sandbox on map 3: the city shared by real games on the real service over loopback.
class SandboxPlay : public PlayTest {};

/// The port that this process hosts the room service on, when it does, out of the way of other tests.
void HostOnAPortOfOurOwn();
/// The menu moves the client to Europe a second after it loads.
constexpr float kEuropeDelay = 1.5f;
void WaitForLobby(Playthrough& play);
/// Through the main menu's Multiplayer button, as a player comes; to the room service at `server`, if one is given.
void EnterLobby(Playthrough& play, const std::string& server = {});

} // namespace vex
