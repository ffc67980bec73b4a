#include "content/scenes/city/places.h"
#include "content/templates/people.h"
#include "content/templates/vehicles/vehicle_catalogue.h"
#include "content/templates/vehicles/vehicle_model.h"
#include "engine/audio/audio.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "game/core/game_manager.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/weapons/mp_weapon.h"
#include "game/player/character/player_controller.h"
#include "game/vehicles/damage/vehicle_damage.h"
#include "game/vehicles/vehicle_parent.h"
#include "support/match_game.h"
#include "support/people_steps.h"
#include "support/play_test.h"

#include <cmath>

namespace vex {
namespace {

/// An action's loudest moment, in decibels of full scale, must reach this to be noticed under the city.
constexpr float kAudible = -40.0f;
/// How far above the average level of the quiet just before it that moment must rise, in decibels. A hand swung at a
/// crate, which makes no sound, comes to half as much.
constexpr float kAboveTheFloor = 6.0f;
constexpr float kQuietSeconds = 0.5f;
/// About a syllable: the span over which an ear hears a level.
constexpr std::size_t kMomentSamples = kSampleRate / 20;

float Decibels(double power)
{
    return static_cast<float>(10.0 * std::log10(std::max(power, 1e-12)));
}

double PowerOf(std::span<const StereoSample> samples)
{
    double sum = 0.0;
    for (const StereoSample& sample : samples)
        sum += sample.left * sample.left + sample.right * sample.right;
    return samples.empty() ? 0.0 : sum / (2.0 * static_cast<double>(samples.size()));
}

struct Level {
    float average = 0.0f; ///< Decibels of full scale, over the whole stretch.
    float loudest = 0.0f; ///< The same over its loudest moment.
};

Level LevelOf(std::span<const StereoSample> samples)
{
    double loudest = 0.0;
    for (std::size_t start = 0; start < samples.size(); start += kMomentSamples / 2)
        loudest = std::max(loudest, PowerOf(samples.subspan(start, std::min(kMomentSamples, samples.size() - start))));
    return {Decibels(PowerOf(samples)), Decibels(loudest)};
}

/// Sixteen-bit stereo, clipped where the mix was.
std::string EncodeWav(std::span<const StereoSample> samples)
{
    constexpr std::uint16_t kChannels = 2;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint32_t kHeaderBytes = 36;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kChannels * sizeof(std::int16_t));
    std::string wav;
    const auto put = [&](auto value) { wav.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
    wav += "RIFF";
    put(kHeaderBytes + dataBytes);
    wav += "WAVEfmt ";
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(kChannels);
    put(static_cast<std::uint32_t>(kSampleRate));
    put(static_cast<std::uint32_t>(kSampleRate * kChannels * kBits / 8));
    put(static_cast<std::uint16_t>(kChannels * kBits / 8));
    put(kBits);
    wav += "data";
    put(dataBytes);
    for (const StereoSample& sample : samples)
        for (const float channel : {sample.left, sample.right})
            put(static_cast<std::int16_t>(std::lround(std::clamp(channel, -1.0f, 1.0f) * 32767.0f)));
    return wav;
}

/// Hears a game through the loopback output: each action against the quiet just before it, and the whole run on a
/// tape that is kept as a sound file beside the pictures.
class Ears {
public:
    explicit Ears(Playthrough& game) : game(game)
    {
        Audio::Open(AudioOutput::Loopback);
        Audio::TakeRecording();
    }

    ~Ears()
    {
        if (Stage::IsKeeping()) {
            EXPECT_TRUE(WriteFileAtomically(game.Folder() / "heard.wav", EncodeWav(tape)));
        }
    }
    Ears(const Ears&) = delete;
    Ears& operator=(const Ears&) = delete;

    /// Runs `act`, which plays the action through input, and checks that it stands out.
    void Hear(std::string_view action, const std::function<void()>& act)
    {
        Take();
        game.RunFor(kQuietSeconds);
        const std::vector<StereoSample> quiet = Take();
        act();
        const std::vector<StereoSample> heard = Take();
        const Level floor = LevelOf(quiet);
        const Level level = LevelOf(heard);
        std::printf("%-16s at %6.1f dB over a floor of %6.1f dB\n", std::string(action).c_str(), level.loudest,
                    floor.average);
        EXPECT_GT(level.loudest, kAudible) << action << " is too quiet to hear";
        EXPECT_GT(level.loudest, floor.average + kAboveTheFloor)
            << action << " is lost under what was playing before it";
    }

    /// The largest sample of the whole run. At 1, full scale, a speaker clips.
    float Peak() const
    {
        float peak = 0.0f;
        for (const StereoSample& sample : tape)
            peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
        return peak;
    }

private:
    std::vector<StereoSample> Take()
    {
        std::vector<StereoSample> samples = Audio::TakeRecording();
        tape.insert(tape.end(), samples.begin(), samples.end());
        return samples;
    }

    Playthrough& game;
    std::vector<StereoSample> tape;
};

Ref<VehicleParent> ParkOnTheRunway(Playthrough& game, int id, float ahead, float yaw)
{
    const Spot spot = SpotOf(Place::RunwayStart).Moved({0, kVehicleRideHeight, ahead}, yaw);
    return Clone(*game.Hub().garageCars[id], spot.position, spot.Rotation()).Get<VehicleParent>();
}

TEST_F(CityPlay, EachMainActionIsHeardAndNothingClips)
{
    Settings().SetInt(MyPlayerPrefs::Consent, 1);
    Settings().SetInt(MyPlayerPrefs::SessionCount, 1);
    Launch();
    Ears ears(*this);
    ears.Hear("a menu click", [&] {
        Click("Play");
        RunFor(0.3f);
    });
    Click("Choose Jack");
    WaitForScene(kCityScene);

    EmptyTheStreets();
    Teleport(kQuietPavement);
    ears.Hear("walking", [&] { HoldFor(Key::W, 1.5f); });
    ears.Hear("the phone", [&] {
        Press(Key::Tab);
        RunFor(0.5f);
    });
    Press(Key::Tab);
    Teleport(kQuietPavement);
    const Vec3 face = PutAhead(PedestrianTemplate(), 2.0f).Position() + kUp * 1.4f;
    LookAt(face);
    ears.Hear("a slap", [&] {
        HoldFor(Key::MouseLeft, 0.12f);
        RunFor(0.4f);
    });

    const Spot start = SpotOf(Place::RunwayStart);
    Teleport(start.position, start.yaw);
    ParkOnTheRunway(*this, vehicle_id::kBus, 60, 90);
    const Ref<VehicleParent> car = ParkOnTheRunway(*this, vehicle_id::kSaloon, 20, 0);
    Teleport(Flat(car->Position() - car->Right() * 2.0f) + kUp, YawOf(car->Right()));
    ASSERT_TRUE(SeesText("Drive"));
    ears.Hear("a car starting", [&] {
        Press(Key::F);
        RunFor(0.5f);
        HoldFor(Key::W, 1.0f);
    });
    ASSERT_TRUE(Hub().InTheCar);
    ears.Hear("the crash", [&] {
        Hold(Key::W);
        const bool crashed = RunUntil([&] { return car->Get<VehicleDamage>()->totalDamage > 0; }, 10);
        Release(Key::W);
        ASSERT_TRUE(crashed);
        RunFor(0.3f);
    });
    RunFor(1.0f);
    Press(Key::F);
    RunFor(0.5f);
    ASSERT_FALSE(Hub().InTheCar);

    // A wreck waiting to happen: one shot sets it alight.
    car->carHealth = 1;
    Teleport(Flat(car->Position() - car->Forward() * 9.0f) + kUp, YawOf(car->Forward()));
    LookAt(car->Position());
    Press(Key::E);
    RunFor(1.0f);
    ears.Hear("a gunshot", [&] {
        Press(Key::MouseLeft);
        RunFor(0.4f);
    });
    ASSERT_EQ(car->fireLevel, VehicleParent::kBurning);
    ears.Hear("an explosion", [&] {
        ASSERT_TRUE(RunUntil([&] { return car->IsWrecked(); }, 8));
        RunFor(0.5f);
    });
    EXPECT_LT(ears.Peak(), 1.0f);
}

TEST_F(CityPlay, AStreetOfCarsBlowingUpAtOnceIsHeldAtFullScale)
{
    StartInCity();
    Ears ears(*this);
    Press(Key::Tab);
    RunFor(0.4f);
    Click("Cheats app");
    Click("Cheat word");
    Type("kaboom");
    ears.Hear("every car going up", [&] {
        Press(Key::Return);
        RunFor(3.0f);
    });
    // Together they would go well past it: the limiter holds them there.
    EXPECT_LE(ears.Peak(), 1.0f);
}

TEST_F(MatchPlay, AShotIsHeardAndNothingClips)
{
    Match match(*this);
    match.StartWithGuest();
    const MPShooter& shooter = *match.Hub().shooter;
    Press(Key::Digit2);
    RunFor(1.0f);

    Ears ears(*this);
    ears.Hear("a match shot", [&] {
        const int shots = shooter.shotsFired;
        Hold(Key::MouseLeft);
        match.Require([&] { return shooter.shotsFired > shots; }, "a shot");
        Release(Key::MouseLeft);
        RunFor(0.4f);
    });
    EXPECT_LT(ears.Peak(), 1.0f);
}

} // namespace
} // namespace vex
