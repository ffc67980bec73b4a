/*
 * Runs short scenes and counts the particles or trail points left at the end. The fixture gives
 * each test a new system; the test sets its fields, starts it with Play or Emit and then advances
 * time. Expected counts follow from rate, bursts, lifetime and run time together, so changing one
 * number shifts the others.
 */
#include "engine/particles/particle_system.h"
#include "engine/particles/ribbons.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

namespace vex {
namespace {

struct ParticlesTest : EngineTest {
    ParticleSystem& system = NewObject("Particles").Add<ParticleSystem>();
};

TEST_F(ParticlesTest, ARoundEmitsItsRateAndBurstsAndPlaysUntilTheLastParticleDies)
{
    system.rate = 10.5f;
    system.bursts = {{0.0f, 3}, {0.5f, 4}};
    system.lifetime = 2.0f;
    ParticleSystem& child = system.Owner().AddChild("Child").Add<ParticleSystem>();
    child.loops = true;
    child.duration = 0.5f;
    child.lifetime = 9.0f;
    child.bursts = {{0.0f, 1}};

    system.Play();
    EXPECT_EQ(system.Particles().size(), 3u);
    EXPECT_TRUE(Clone(system.Owner()).Get<ParticleSystem>()->Particles().empty());
    RunFor(1.2f);
    // The bursts give 3 + 4 and the rate gives 10 whole particles out of 10.5, which fits a round
    // of one second. A lifetime of 2 keeps all 17 alive at 1.2 seconds.
    EXPECT_EQ(system.Particles().size(), 17u);
    EXPECT_FALSE(system.IsEmitting());
    EXPECT_TRUE(system.IsPlaying());
    system.Stop();
    RunFor(2.0f);
    EXPECT_FALSE(system.IsPlaying());
    // The child fired at 0, 0.5 and 1.0 seconds, and Stop at 1.2 reached it before the burst due
    // at 1.5.
    EXPECT_EQ(child.Particles().size(), 3u);
}

TEST_F(ParticlesTest, ALateCallbackSeesEachBirthAndEachDeathOnce)
{
    struct Counter : Component {
        void OnLateFrame() override
        {
            for (const Particle& particle : Get<ParticleSystem>()->Particles()) {
                // A particle passes each of these two tests in a single frame, its first and its
                // last, so nothing is counted twice.
                births += particle.remainingLifetime >= particle.startLifetime - FrameTime();
                deaths += particle.remainingLifetime < FrameTime();
            }
        }
        int births = 0;
        int deaths = 0;
    };
    const Counter& counter = system.Owner().Add<Counter>();
    ParticleSystem& sparks = NewObject("Sparks").Add<ParticleSystem>();
    sparks.lifetime = 9.0f;
    system.rate = 5.5f;
    system.lifetime = {0.5f, 1.0f};
    system.deathEffect = sparks;
    system.deathCount = 2;
    system.Play();
    RunFor(2.5f);
    EXPECT_EQ(counter.births, 5);
    EXPECT_EQ(counter.deaths, 5);
    // Five deaths at two sparks each; the 9 second lifetime outlasts the run, so none has gone
    // yet.
    EXPECT_EQ(sparks.Particles().size(), 10u);
}

TEST_F(ParticlesTest, ParticlesBounceOffWhatTheyStrikeAndSaySo)
{
    struct Listener : ParticleListener {
        void OnParticleCollision(Object& other) override { struck.push_back(other.name); }
        std::vector<std::string> struck;
    };
    const Listener& listener = system.Owner().Add<Listener>();
    NewObject("Wall", {0, 0, 3}).Add<BoxCollider>();
    system.collisionMask = kAllLayers;
    system.coneAngle = 0;
    system.speed = 10.0f;
    system.Emit(1);
    RunFor(0.5f);
    EXPECT_EQ(listener.struck, std::vector<std::string>{"Wall"});
    EXPECT_LT(system.Particles()[0].velocity.z, 0.0f);
}

TEST_F(ParticlesTest, ATrailReachesBackForItsLifetime)
{
    Trail& trail = NewObject("Plane").Add<Trail>();
    for (int frame = 0; frame < 120; ++frame) {
        trail.Owner().Translate(kForward);
        RunFrames();
    }
    EXPECT_EQ(trail.Path().front(), trail.Position());
    // The plane ends at z = 120 after one unit per frame, so a tail at 60 is 60 frames old.
    EXPECT_NEAR(trail.Path().back().z, 60.0f, 1.0f);
}

} // namespace
} // namespace vex
