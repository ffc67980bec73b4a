/*
 * Loads a scene holding the fireworks displays and judges a show by its effects: live particles in
 * the particle system, and sound sources that are playing above a given height. The fixture loads
 * the scene afresh for each test, so waits are counted from that load. One test waits for the
 * timed shows, while the others call Activate to start one at once.
 */
#include "content/scenes/gameplay/ambience.h"
#include "engine/audio/sound_source.h"
#include "engine/particles/particle_system.h"
#include "game/core/effects/particle_end_sound.h"
#include "support/engine_test.h"

namespace vex {
namespace {

struct FireworksTest : EngineTest {
    FireworksTest()
    {
        scenes::Register(0, AddFireworks);
        scenes::Load(0);
        RunFrames();
    }

    static int SoundsAbove(float height)
    {
        const auto isHeard = [height](Ref<SoundSource> s) { return s->IsPlaying() && s->Position().y > height; };
        return static_cast<int>(std::ranges::count_if(scenes::FindAll<SoundSource>(), isHeard));
    }

    static ParticleEndSound& FirstDisplay() { return *scenes::FindAll<ParticleEndSound>().front(); }
};

TEST_F(FireworksTest, AShowComesEveryFewMinutesAndLastsFifteenSeconds)
{
    const ParticleSystem& rockets = *FirstDisplay().Get<ParticleSystem>();
    const auto isFiring = [&] { return !rockets.Particles().empty(); };
    for (int show = 0; show < 2; ++show) {
        // RunUntil gives false when time runs out first. No rocket for 177 seconds, then one
        // within 123 more, puts each start 177 to 300 seconds into the wait.
        EXPECT_FALSE(RunUntil(isFiring, 177));
        ASSERT_TRUE(RunUntil(isFiring, 123));
        // Still firing after 15 seconds and empty within 2 more, so the second round begins with
        // no particles left.
        EXPECT_FALSE(RunUntil([&] { return !isFiring(); }, 15));
        EXPECT_TRUE(RunUntil([&] { return !isFiring(); }, 2));
    }
}

TEST_F(FireworksTest, RocketsWhistleOnTheGroundAndBangInTheSkyWithoutMakingObjects)
{
    constexpr float kSky = 20.0f;
    const int entities = Entity::LivingCount();
    EXPECT_EQ(SoundsAbove(0), 0);

    FirstDisplay().Activate();
    RunFor(0.5f);
    // One playing sound for each live rocket, so this fails if a whistle is missing or doubled.
    EXPECT_EQ(SoundsAbove(0), std::ssize(FirstDisplay().Get<ParticleSystem>()->Particles()));
    EXPECT_EQ(SoundsAbove(kSky), 0);
    RunFor(10);
    EXPECT_GT(SoundsAbove(kSky), 0);
    EXPECT_EQ(Entity::LivingCount(), entities);

    FirstDisplay().Activate();
    RunFor(3.5f);
    EXPECT_TRUE(scenes::FindAll<SoundSource>().empty());
}

TEST_F(FireworksTest, AMissingOrEmptyPoolPlaysNothing)
{
    auto& display = FirstDisplay().Owner().Add<ParticleEndSound>();
    display.pools = {{std::string(ParticleEndSound::kExplosionPool), {}, 0}};
    FirstDisplay().Activate();
    RunFor(3);
    EXPECT_EQ(SoundsAbove(0), 0);
    EXPECT_TRUE(Logged("Pool with tagAudioShot does not excist."));
}

} // namespace
} // namespace vex
