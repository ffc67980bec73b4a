/*
 * Plays sine tones through the engine's audio and checks both what counts as playing and what can
 * be heard. AudioTest looks at the state of sources alone. LoopbackTest opens the loopback output
 * first, so that Listen can take the recorded samples and reduce them to a level for each side and
 * a pitch. Its tests change a source, the mixer or a listener, then listen again and mostly
 * compare the two results.
 */
#include "engine/audio/audio.h"
#include "engine/audio/engine_sound.h"
#include "engine/audio/microphone.h"
#include "support/engine_test.h"

namespace vex {
namespace {

// Pitch and length both go into the name, to tell the test clips apart. The lambda copies hz, as
// it may run after this call has returned.
SoundClip Sine(float hz, float seconds = 1.0f)
{
    return {fmt::format("Test sine, {} Hz, {} s", hz, seconds), seconds, [hz](float length) {
                std::vector<float> samples(static_cast<std::size_t>(length * kSampleRate));
                for (std::size_t i = 0; i < samples.size(); ++i)
                    samples[i] = 0.3f * std::sin(2.0f * kPi * hz * static_cast<float>(i) / kSampleRate);
                return samples;
            }};
}

struct Heard {
    float left = 0.0f; ///< RMS.
    float right = 0.0f;
    float hz = 0.0f;

    // Joins both sides by power, so it does not depend on which side is louder.
    float Level() const { return std::hypot(left, right); }
};

class AudioTest : public EngineTest {
protected:
    static SoundSource& AddSource(SoundClip clip, Vec3 position = {})
    {
        Object& object = NewObject("Source");
        object.SetPosition(position);
        SoundSource& source = object.Add<SoundSource>();
        // The clip is set but not started, which leaves the caller free to set loops, pitch or
        // group before Play.
        source.clip = clip;
        return source;
    }
};

class LoopbackTest : public AudioTest {
protected:
    void SetUp() override
    {
        Audio::Open(AudioOutput::Loopback);
        ASSERT_EQ(Audio::Output(), AudioOutput::Loopback);
    }

    /// Lets changes settle, then measures a fifth of a second.
    Heard Listen(float settle = 0.05f)
    {
        RunFor(settle);
        // Throws away what was recorded while settling, so that only the new state is measured.
        Audio::TakeRecording();
        RunFor(0.2f);
        const std::vector<StereoSample> samples = Audio::TakeRecording();
        Heard sums;
        bool wasPositive = false;
        for (const StereoSample& sample : samples) {
            sums.left += Square(sample.left);
            sums.right += Square(sample.right);
            const bool isPositive = sample.left + sample.right > 0.0f;
            // Counts the steps from negative to positive, one for each cycle. In 0.2 s a tone of
            // 400 Hz makes 80 of them, and 80 / 0.2 s gives 400 again.
            sums.hz += isPositive && !wasPositive ? 1.0f : 0.0f;
            wasPositive = isPositive;
        }
        const auto count = static_cast<float>(samples.size());
        return {std::sqrt(sums.left / count), std::sqrt(sums.right / count), sums.hz * kSampleRate / count};
    }

    static SoundSource& AddHum(Vec3 position = {})
    {
        SoundSource& source = AddSource(Sine(400), position);
        source.loops = true;
        source.Play();
        return source;
    }

    static constexpr float kSilence = 0.0005f;
    // One crossing more or less in 0.2 s shifts the result by 5 Hz, so this allows for two.
    static constexpr float kHzTolerance = 10.0f;
};

TEST_F(AudioTest, SilentClipsTakeTheirTimeButAreNeverSynthesised)
{
    // Static, so that the lambda can set it without a capture.
    static bool wasMade = false;
    SoundSource& source = AddSource({"Test clip that nobody hears", 1.0f, [](float) {
                                         wasMade = true;
                                         return std::vector<float>();
                                     }});
    // The clip must run its course even while game time stands still.
    SetTimeScale(0.0f);
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        source.pitch = pitch;
        source.Play();
        // The clip of 1 s takes 1 / pitch seconds. At pitch 2 it is checked at 0.45 s, still
        // playing, and at 0.55 s, over.
        RunFor(0.9f / pitch);
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        RunFor(0.2f / pitch);
        EXPECT_FALSE(source.IsPlaying()) << pitch;
    }
    EXPECT_FALSE(wasMade);
    EXPECT_FALSE(Microphone::Start());
    EXPECT_TRUE(Microphone::Latest(128).empty());
}

TEST_F(AudioTest, SoundsBelongToTheirRunningSource)
{
    const SoundClip shot = Sine(800);
    SoundSource& source = AddSource(Sine(400));
    source.loops = source.playsOnEnable = true;
    source.Play();
    source.PlayOneShot(shot);
    // An empty clip must be accepted and change nothing.
    source.PlayOneShot({});
    RunFor(1.5f);
    EXPECT_FALSE(Audio::IsPlaying(shot)) << "a one-shot does not loop with its source";
    EXPECT_TRUE(source.IsPlaying());

    Object& copy = Clone(source.Owner());
    source.Owner().SetActive(false);
    source.PlayOneShot(shot);
    EXPECT_FALSE(source.IsPlaying());
    // The copy has playback of its own, which goes on when the original is deactivated.
    EXPECT_TRUE(copy.Get<SoundSource>()->IsPlaying());

    Destroy(copy);
    RunFrames(2);
    // With the original inactive and the copy destroyed, nothing is left to play the tone.
    EXPECT_FALSE(Audio::IsPlaying(Sine(400)));
}

TEST_F(LoopbackTest, MixerGroupsAndTheMasterVolumeShapeWhatIsHeard)
{
    SoundSource& hum = AddHum();
    // Names the two mixer parameters that the group follows: the first scales pitch, the second is
    // a volume in decibels.
    hum.group = {"Speed", "Level"};
    const Heard plain = Listen();
    EXPECT_NEAR(plain.hz, 400, kHzTolerance);
    EXPECT_GT(plain.Level(), 0.1f);

    Mixer::Set("Speed", 0.5f);
    Mixer::Set("Level", -6.0f);
    const Heard changed = Listen();
    EXPECT_NEAR(changed.hz, 200, kHzTolerance);
    // -6 dB is a factor of 10^(-6/20), about 0.501.
    EXPECT_NEAR(changed.Level() / plain.Level(), 0.5f, 0.03f);

    Mixer::Set("Speed", 0.0f);
    EXPECT_LT(Listen().Level(), kSilence);
    Mixer::Reset();
    // Reset undoes both settings, and the hum is heard again without a new Play.
    EXPECT_NEAR(Listen().Level(), plain.Level(), 0.01f);

    Audio::SetMasterVolume(0.0f);
    EXPECT_LT(Listen().Level(), kSilence);
    // Silence from the master volume does not stop a source.
    EXPECT_TRUE(hum.IsPlaying());
}

TEST_F(LoopbackTest, ASpatialSoundComesFromItsSideAndFadesWithDistance)
{
    NewObject("Ears").Add<SoundListener>();
    // The listener is at the origin and looks along +z, so +x is to its right.
    SoundSource& hum = AddHum({5, 0, 0});
    hum.isSpatial = true;
    const Heard near = Listen();
    EXPECT_GT(near.right, near.left * 2);

    // The newer listener takes over while it is active. Turned by 180 degrees, it has the same
    // sound on its left.
    Object& turned = NewObject("Turned ears");
    turned.SetEulerAngles({0, 180, 0});
    turned.Add<SoundListener>();
    const Heard mirrored = Listen();
    EXPECT_GT(mirrored.left, mirrored.right * 2);
    turned.SetActive(false);

    hum.Owner().SetPosition({hum.farDistance + 1, 0, 0});
    EXPECT_LT(Listen().Level(), kSilence);
    // Six times as far as at first but still within range: fainter, yet audible and from the same
    // side.
    hum.Owner().SetPosition({30, 0, 0});
    const Heard distant = Listen();
    EXPECT_GT(distant.right, distant.left * 2);
    EXPECT_GT(distant.Level(), near.Level() / 10);
    EXPECT_LT(distant.Level(), near.Level() / 3);
}

TEST_F(LoopbackTest, ALoudSoundIsHeardAmongMoreFaintOnesThanThereAreVoices)
{
    // The faint hums start first, so the late tone is heard only if loudness decides who gets a
    // voice.
    for (int i = 0; i < 200; ++i)
        AddHum().volume = 0.002f;
    RunFrames(2);
    AddSource({}).PlayOneShot(Sine(1000));
    EXPECT_NEAR(Listen().hz, 1000, kHzTolerance);
}

TEST_F(LoopbackTest, AnEngineRevsCoastsAndStops)
{
    Object& car = NewObject("Car");
    // Kept inactive until the loops and the clip are set, so the component starts with all of them
    // in place.
    car.SetActive(false);
    EngineSound& sound = car.Add<EngineSound>();
    sound.pullingLoop = Sine(300);
    sound.coastingLoop = Sine(150);
    sound.shiftClip = Sine(2000, 0.1f);
    car.SetActive(true);
    // Longer than the default, to let the change from one loop to the other finish before
    // measuring.
    constexpr float kSettle = 0.6f;

    // Twice the loop's own engine speed plays it at twice the pitch: 300 Hz becomes 600.
    sound.reading = {.rpm = sound.loopRpm * 2, .isThrottleOpen = true};
    const Heard pulling = Listen(kSettle);
    EXPECT_NEAR(pulling.hz, 600, kHzTolerance);

    // isShifting stays true from here on. A clunk lasts 0.1 s, so one still playing after Listen
    // would have been started again.
    sound.reading = {.rpm = sound.loopRpm, .isShifting = true};
    RunFrames(2);
    EXPECT_TRUE(Audio::IsPlaying(sound.shiftClip));
    const Heard coasting = Listen(kSettle);
    EXPECT_FALSE(Audio::IsPlaying(sound.shiftClip)) << "one clunk for each shift";
    EXPECT_NEAR(coasting.hz, 150, kHzTolerance);
    EXPECT_LT(coasting.Level(), pulling.Level() * 0.7f);

    sound.SetEnabled(false);
    EXPECT_LT(Listen().Level(), kSilence);
}

} // namespace
} // namespace vex
