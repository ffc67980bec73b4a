/*
 * Starts a game in the city and moves the character about in it. StartInCity has to come first,
 * since the other methods reach the character through GameManager::Instance. Teleport sets the
 * pose directly, while LookAt and WalkTo work through mouse motion and a held key. StandFacing and
 * WalkInto are built from those three.
 */
#include "support/playthrough.h"

#include "engine/physics/queries.h"
#include "engine/render/display.h"
#include "engine/storage/storage.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/saves/bank.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/scene_index.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"

namespace vex {
namespace {

constexpr float kStreamingTime = 1.2f;
constexpr float kLookSettlingTime = 0.4f;
constexpr float kSlowestWalk = 2.0f;

/// The mouse motion that brings the view round to a point.
Vec2 MotionToward(const Look& look, Vec3 point)
{
    const Vec3 angles = EulerAngles(LookRotation(point - look.Position()));
    const Vec2 turn{DeltaAngle(look.yaw, angles.y), -DeltaAngle(look.pitch, angles.x) * look.invertPitch};
    // Divides by the sensitivity so that the player's setting cancels out: at twice the
    // sensitivity, the same turn takes half the motion.
    return turn * Display::Current()->MonitorSize() / look.sensitivity;
}

} // namespace

void Playthrough::StartInCity(const CitySetup& setup)
{
    // Has to happen before Launch, so that the city already finds a returning player. A count
    // above 0 is left as it is.
    if (!setup.isFirstVisit && Settings().GetInt(MyPlayerPrefs::SessionCount, 0) == 0)
        Settings().SetInt(MyPlayerPrefs::SessionCount, 1);
    Launch(kCityScene);
    if (setup.money) {
        Bank::Instance->MyMoney = *setup.money;
        UIManager::Instance->UpdateMoneyText(0, false);
    }
}

GameManager& Playthrough::Hub() const
{
    return *GameManager::Instance;
}
PlayerController& Playthrough::Player() const
{
    return *Hub().player;
}

void Playthrough::Teleport(Vec3 position, float yaw)
{
    Player().look->SetPitchYaw(0.0f, yaw);
    // Held in place, because the floor there may not have been loaded yet.
    for (float time = 0.0f; time < kStreamingTime; time += kFrame) {
        Player().Owner().SetPose(position, Euler(0, yaw, 0));
        // Keeps the time spent held here from adding up as a fall.
        Player().airTime = 0.0f;
        RunFrames();
    }
}

void Playthrough::LookAt(Vec3 point)
{
    MoveMouse(MotionToward(*Player().look, point));
    RunFor(kLookSettlingTime);
}

void Playthrough::StandFacing(std::string_view name, float distance)
{
    const Ref<Object> target = Find(name);
    const Vec3 spot = target->Position() + Normalized(Flat(target->Forward())) * distance;
    // The ray starts kUp above the spot, so ground slightly higher than the object's origin is
    // still hit. With no hit, the spot keeps the object's own height.
    const auto ground = CastRay(spot + kUp, -kUp, kEndless, mask::kScenery);
    Teleport(ground ? ground->point : spot, YawOf(target->Position() - spot));
    LookAt(target->Position());
    // The second look measures from where the first one left the view, and takes up the error that
    // remains.
    LookAt(target->Position());
}

void Playthrough::WalkTo(Vec3 point, float reach)
{
    const auto remaining = [&] { return Length(Flat(point - Player().Position())); };
    // Aims at eye height, which keeps the view level however high or low the point is.
    const auto aim = [&] { return Vec3(point.x, Player().look->Position().y, point.z); };
    LookAt(aim());
    Hold(Key::W);
    // The limit is set once, from the distance at the start: 10 units to go allow 2 + 10 / 2 = 7
    // seconds.
    for (float time = 2.0f + remaining() / kSlowestWalk; remaining() > reach && Player().IsRunning(); time -= kFrame) {
        if (time < 0.0f)
            throw std::runtime_error(fmt::format("The walk was still {:.1f} short when time ran out.", remaining()));
        MoveMouse(MotionToward(*Player().look, aim()));
    }
    Release(Key::W);
    // A release takes effect in the next frame, so frames must run before the caller goes on.
    RunFrames(2);
}

void Playthrough::WalkInto(std::string_view name, float distance)
{
    const Vec3 goal = Find(name).Position();
    StandFacing(name, distance);
    WalkTo(goal);
}

} // namespace vex
