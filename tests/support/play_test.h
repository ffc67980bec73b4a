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

} // namespace vex
