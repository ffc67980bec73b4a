/*
 * Checks the city's clock, weather, powers, door and effects by setting the state close to an
 * event and letting the game run over it. FxManager holds most of that state: its clock drives
 * light, ambience and snow, and its powerTimer cuts the powers short. Small helpers reach it and
 * jump to an hour. Tests that compare before and after must read the first value before the
 * change.
 */
#include "content/animations/day_night.h"
#include "content/scenes/city/places.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/camera_shake.h"
#include "engine/render/environment.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/mixer_groups.h"
#include "game/core/effects/fx_manager.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/layers.h"
#include "game/core/tags.h"
#include "game/player/character/player_controller.h"
#include "game/player/look/look.h"
#include "game/player/weapons/shooter.h"
#include "support/play_test.h"

namespace vex {
namespace {

// How long one hour of the game's day lasts in play, used to bound the waits for dusk and dawn.
constexpr float kHour = kDayLength / FxManager::kHoursInDay;

FxManager& Fx()
{
    return *FxManager::Instance;
}

void GoToHour(Playthrough& play, float hour)
{
    // The clock takes a fraction of the day, so 18.6 becomes 0.775. The short run afterwards lets
    // light and sound follow.
    Fx().SetTimeOfDay(hour / FxManager::kHoursInDay);
    play.RunFor(0.3f);
}

float PowersBar()
{
    return UIManager::Instance->slowMoSlider->fill;
}

TEST_F(CityPlay, NightFallsAndDayBreaksInLightAndSound)
{
    StartInCity();
    const AudioManager& sounds = *AudioManager::Instance;
    Teleport(OnStreet(-136, -12), 335);
    EXPECT_NEAR(Fx().MyTime, 9.0f, 0.2f);
    EXPECT_EQ(sounds.dayAmb->volume, 0.03f);
    // Kept for the night check further down, which compares against this daylight.
    const Color daylight = TheEnvironment().ambient;
    Picture("day");

    GoToHour(*this, 18.6f);
    Picture("dusk");
    GoToHour(*this, 19.3f);
    // From 19.3 the change has a fifth of an hour, so night must fall by about 19.5.
    ASSERT_TRUE(RunUntil([] { return !Fx().IsDay; }, 0.2f * kHour));
    RunFor(0.2f);
    EXPECT_EQ(sounds.dayAmb->volume, 0.0f);
    EXPECT_EQ(sounds.nightAmb->volume, 0.1f);
    EXPECT_TRUE(sounds.nightAmb->IsPlaying());
    EXPECT_EQ(Fx().treeMat->texture, Fx().treeInfos[0].nightTexture);

    // Sleeping through midnight.
    Fx().SkipTime(6);
    RunFor(6);
    // About 19.5 plus 6 is 25.5, which must wrap past midnight to 1.5.
    EXPECT_NEAR(Fx().MyTime, 1.5f, 0.1f);
    EXPECT_LT(TheEnvironment().ambient.r, daylight.r / 2);
    EXPECT_FALSE(Fx().snowPs->Particles().empty());
    Picture("night");

    GoToHour(*this, 5.7f);
    // Switched on by hand, so that finding it off after dawn proves that the morning cleared it.
    Fx().spookyStuff->SetActive(true);
    ASSERT_TRUE(RunUntil([] { return Fx().IsDay; }, 0.2f * kHour));
    RunFor(5);
    EXPECT_FALSE(Fx().spookyStuff->IsActive());
    EXPECT_TRUE(Fx().snowPs->Particles().empty());
    Picture("dawn");
}

TEST_F(CityPlay, ThunderComesWithLightningThatPasses)
{
    StartInCity();
    GoToHour(*this, 22);
    const float dark = TheEnvironment().ambient.r;
    // One call need not bring thunder, so it is repeated until it plays, with a limit of 50. No
    // frame runs in between, which leaves the flash for the wait below.
    for (int tries = 0; tries < 50 && !Audio::IsPlaying(AudioManager::Instance->thunder); ++tries)
        Fx().SpookySounds();
    EXPECT_TRUE(RunUntil([&] { return TheEnvironment().ambient.r > 2 * dark; }, 0.2f));
    Picture("lightning");
    RunFor(1);
    EXPECT_NEAR(TheEnvironment().ambient.r, dark, 0.01f);
    EXPECT_EQ(Fx().skyMat->color, kWhite);
}

TEST_F(CityPlay, TheNewsHelicopterFliesOverThePlayer)
{
    StartInCity();
    const Object& helicopter = *Fx().helicopter;
    ASSERT_TRUE(RunUntil([&] { return helicopter.IsActive(); }, 60));
    // Looks at the horizontal distance alone; the height is checked on its own afterwards.
    const auto isOverhead = [&] { return Length(Flat(helicopter.Position() - Player().Position())) < 2; };
    EXPECT_TRUE(RunUntil(isOverhead, 20));
    EXPECT_GE(helicopter.Position().y, 35.0f);
}

TEST_F(OnFootPlay, SlowMotionDrainsTheBarAndEndsWithIt)
{
    StartInCity();
    // Read before the power starts, since the power changes it and the end must restore exactly
    // this value.
    const float sensitivity = Player().look->sensitivity;
    Press(Key::X);
    RunFor(5);
    EXPECT_FLOAT_EQ(TimeScale(), 0.2f);
    // The physics step shrinks along with time, so that slowed motion does not turn jerky.
    EXPECT_FLOAT_EQ(PhysicsStep(), 0.004f);
    EXPECT_FLOAT_EQ(Player().look->sensitivity, 2.5f * sensitivity);
    EXPECT_EQ(Mixer::Pitch(mixer::kWorld), 0.7f);
    EXPECT_NEAR(PowersBar(), 0.98f, 0.001f);
    Picture("slow-motion");

    // A slow-motion kill neither deepens it nor cuts it short.
    Fx().SloMoShort(0.2f, 0.1f);
    RunFor(1);
    EXPECT_FLOAT_EQ(TimeScale(), 0.2f);

    // Shortens what is left of the power, so the test need not wait for the whole bar to drain.
    Fx().powerTimer = 0.2f;
    ASSERT_TRUE(RunUntil([] { return TimeScale() == 1.0f; }, 1));
    EXPECT_EQ(PhysicsStep(), kDefaultPhysicsStep);
    EXPECT_EQ(Player().look->sensitivity, sensitivity);
    EXPECT_EQ(Mixer::Pitch(mixer::kWorld), 1.0f);
    RunFor(5);
    EXPECT_NEAR(PowersBar(), 0.1f, 0.001f);
}

TEST_F(OnFootPlay, TheFreezeNeedsAFullBarAndStopsWhatSpins)
{
    StartInCity();
    Hub().selectedZorp = GameManager::kVarora;
    // The power only starts when there is a body to freeze.
    Object& cart = NewObject("Cart", Player().Position() + kRight * 5.0f + kUp);
    cart.Add<Body>();
    Object& hull = cart.AddChild("Hull");
    hull.tag = tag::kCar;
    hull.SetLayer(layer::kVehicle);
    hull.Add<BoxCollider>();
    RunFrames(2);
    // Runs five frames itself to compare the rotation before and after, so asking also moves the
    // game on a little.
    const auto isTurning = [&] {
        const Quat before = Fx().spinners.back().obj->Rotation();
        RunFrames(5);
        return Fx().spinners.back().obj->Rotation() != before;
    };
    Press(Key::X);
    EXPECT_FALSE(isTurning());

    RunFor(4);
    Press(Key::X);
    // Two presses in a row must leave things turning, while a single one two seconds later freezes
    // them again.
    Press(Key::X);
    EXPECT_TRUE(isTurning());

    RunFor(2);
    Press(Key::X);
    EXPECT_FALSE(isTurning());
    Fx().powerTimer = 0.1f;
    RunFor(0.5f);
    EXPECT_TRUE(isTurning());
}

TEST_F(OnFootPlay, ADoorOpensShutsAndIgnoresAPressInMidSwing)
{
    StartInCity();
    Object& door = Find("Jack's door");
    const auto pushDoor = [&] {
        // The point is given in the door's own space, so the aim follows the door when it stands
        // open.
        LookAt(door.PointToWorld({kDoorwaySize / 2.0f, 0}));
        Press(Key::F);
    };
    const Spot outside = SpotOf(Place::FirstHome).Moved({0, 0, 1}, 180);
    Teleport(outside.position, outside.yaw);
    pushDoor();
    EXPECT_TRUE(Audio::IsPlaying(AudioManager::Instance->door));
    // Comes in mid swing and must be ignored, or the door would not finish at 130 degrees.
    Press(Key::F);
    RunFor(1);
    EXPECT_NEAR(door.LocalEulerAngles().y, 130, 1);

    WalkTo(outside.Moved({0, 0, 3}).position);
    pushDoor();
    RunFor(1);
    // A shut door may read as 359.9 degrees; DeltaAngle turns that into -0.1, where a plain
    // comparison with 0 would fail.
    EXPECT_NEAR(DeltaAngle(door.LocalEulerAngles().y, 0), 0, 1);
}

TEST_F(OnFootPlay, AShotStartsTheFireworksAndAnotherStopsThem)
{
    StartInCity();
    GoToHour(*this, 21);
    const Object& launcher = Find("Fireworks");
    const ParticleSystem& rockets = *launcher.Child(0)->Get<ParticleSystem>();
    const auto shoot = [&] {
        LookAt(launcher.Position() + kUp);
        Press(Key::MouseLeft);
        // Long enough for the first rockets to show, and after the second shot for the last sparks
        // to fade.
        RunFor(3);
    };
    Hub().shooter->SwitchWeaponDirectly(1);
    StandFacing("Fireworks", 4);
    shoot();
    EXPECT_FALSE(rockets.Particles().empty());
    PictureFrom("fireworks", launcher.PointToWorld({-30, 8, 50}), launcher.Position() + kUp * 24.0f);
    shoot();
    EXPECT_TRUE(rockets.Particles().empty());
}

TEST_F(OnFootPlay, OverlappingBlastsAllShowAndLeaveTheCameraAsItWas)
{
    StartInCity();
    const Vec3 here = Player().Position();
    const CameraShake& shake = *Fx().Get<CameraShake>();
    // A blast 101 away must not shake the camera at all.
    Fx().PlayExplposionPs(here + kForward * 101.0f);
    EXPECT_FALSE(shake.IsShaking());

    Object& chaseCamera = NewObject("Chase camera", here, Euler(10, 20, 0));
    // The blasts come 0.3 seconds apart, so a shake starts while the last may still be running.
    // Were a shifted position taken as the resting one, the camera would not return exactly to
    // where it began.
    for (int blast = 0; blast < 3; ++blast) {
        Fx().PlayExplposionPs(here + Player().Forward() * 15.0f);
        EXPECT_TRUE(Find("Explosion(Clone)").Get<ParticleSystem>()->IsPlaying());
        Fx().ShakeCam(chaseCamera, 15);
        RunFor(0.3f);
        Picture(fmt::format("blast-{}", blast));
    }
    RunFor(5);
    EXPECT_EQ(chaseCamera.Position(), here);
    EXPECT_FALSE(scenes::Find("Explosion(Clone)"));
}

} // namespace
} // namespace vex
