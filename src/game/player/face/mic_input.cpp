/*
 * Animates a face with two timer chains: CloseEyes schedules the next blink, and UpdateMouth
 * schedules itself while it turns the microphone level into a mouth shape and small shifts of the
 * facial hair. StartMic starts the mouth chain and OnDisable cancels it, while StopMicrophone ends
 * only the recording. OnFrame stops recording when the game loses focus and resumes it afterwards
 * if the player still wants it. In online mode these microphone controls do nothing.
 */
#include "game/player/face/mic_input.h"

#include "engine/audio/microphone.h"
#include "engine/input/input.h"
#include "game/core/state/progress_manager.h"

namespace vex {
namespace {

constexpr float kFirstBlink = 5.0f; ///< Seconds.
constexpr float kBlinkLength = 0.1f;
constexpr int kShortestGap = 1; ///< Whole seconds between blinks.
constexpr int kLongestGap = 4;
constexpr Vec3 kShutEye{1, 0.1f, 1};
constexpr float kSmoothing = 15.0f; ///< The share of the way to the new level covered per second.

// Below these shares of `maxVolume`, the mouth opens no wider than shapes 0, 1 and 2.
constexpr std::array kShapeLimits{0.1f, 0.3f, 0.5f};

constexpr float kEyebrowLift = 0.025f;
constexpr float kBeardDrop = 0.015f;
constexpr float kMoustacheLift = 0.015f;

bool IsOnline()
{
    return ProgressManager::Instance && ProgressManager::Instance->OnlineMode;
}

} // namespace

void MicInput::OnStart()
{
    const auto shut = mouthSprites[0]->Children();
    if (!shut.empty()) {
        // The upper bound is exclusive: three children give 0, 1 or 2.
        const int picked = blinks.Int(0, static_cast<int>(shut.size()));
        for (int i = 0; i < std::ssize(shut); ++i)
            shut[i]->SetActive(i == picked);
    }
    After(kFirstBlink, &MicInput::CloseEyes);
}

void MicInput::OnFrame()
{
    if (IsOnline())
        return;
    const bool isRecording = Microphone::IsRecording();
    if (!HasFocus() && isRecording) {
        Microphone::Stop();
        // Clearing the flag is what lets the other branch start the microphone again once focus
        // returns.
        _isInitialized = false;
    } else if (HasFocus() && isWanted && !isRecording && !_isInitialized) {
        // The flag allows one attempt per return of focus, even if no recording comes of it, and
        // isWanted keeps a microphone off that the player switched off.
        InitMic();
        _isInitialized = true;
    }
}

void MicInput::OnDisable()
{
    if (IsOnline())
        return;
    if (Microphone::IsRecording())
        Microphone::Stop();
    Cancel(&MicInput::UpdateMouth);
}

void MicInput::OnDestroy()
{
    if (!IsOnline() && Microphone::IsRecording())
        Microphone::Stop();
}

void MicInput::StartMic()
{
    if (IsOnline())
        return;
    isWanted = true;
    InitMic();
    _isInitialized = true;
    // A second call must not start a second chain, or the mouth would update twice per interval.
    if (!IsPending(&MicInput::UpdateMouth))
        After(mouthUpdateInterval, &MicInput::UpdateMouth);
}

void MicInput::StopMicrophone()
{
    if (IsOnline())
        return;
    isWanted = false;
    if (Microphone::IsRecording())
        Microphone::Stop();
}

void MicInput::InitMic()
{
    // There is one device to hear from: the system's first.
    if (_device.empty())
        _device = "default";
    Microphone::Start();
}

float MicInput::LevelMax() const
{
    float peak = 0.0f;
    // Squaring drops the sign and weakens quiet sounds: a sample of -0.5 counts as 0.25, and one
    // of 0.1 as 0.01.
    for (const float sample : Microphone::Latest(_sampleWindow))
        peak = std::max(peak, sample * sample);
    return peak;
}

void MicInput::UpdateMouth()
{
    MicLoudness = LevelMax();
    // A frame of 0.02 s covers 0.02 * 15 = 0.3 of the way. The clamp stops a frame longer than
    // 1/15 s from overshooting.
    smoothVolume = Lerp(smoothVolume, MicLoudness, std::clamp(FrameTime() * kSmoothing, 0.0f, 1.0f));

    int shape = 0;
    // With maxVolume 0.2 the limits are 0.02, 0.06 and 0.1, so a volume of 0.07 passes two and
    // gives shape 2. Passing all three gives 3, the last of the four sprites.
    while (shape < std::ssize(kShapeLimits) && smoothVolume >= kShapeLimits[shape] * maxVolume)
        ++shape;
    ShowMouth(shape);

    const float v = smoothVolume;
    mouthSprites[shape]->SetLocalScale(kOne * (1.0f + v));
    // Each shift starts from the rest position and not from the current one, so the parts cannot
    // drift away over many updates.
    eyebrows->SetLocalPosition(eyebrowsRest + Vec3{0, v * kEyebrowLift, 0});
    beard->SetLocalPosition(beardRest - Vec3{0, v * kBeardDrop, 0});
    moustache->SetLocalPosition(moustacheRest + Vec3{0, v * kMoustacheLift, 0});
    After(mouthUpdateInterval, &MicInput::UpdateMouth);
}

void MicInput::ShowMouth(int shape)
{
    for (int i = 0; i < std::ssize(mouthSprites); ++i)
        mouthSprites[i]->SetActive(i == shape);
}

void MicInput::CloseEyes()
{
    // Returning here schedules nothing, so a face that lacks an eye stops blinking for good.
    if (!Eyes[0] || !Eyes[1])
        return;
    for (const Ref<Object>& eye : Eyes)
        eye->SetLocalScale(kShutEye);
    After(kBlinkLength, &MicInput::OpenEyes);
    // The gap is 1 to 4 whole seconds, longer than the blink itself, so the eyes open before they
    // shut again.
    After(static_cast<float>(blinks.Int(kShortestGap, kLongestGap + 1)), &MicInput::CloseEyes);
}

void MicInput::OpenEyes()
{
    for (const Ref<Object>& eye : Eyes)
        eye->SetLocalScale(kOne);
}

} // namespace vex
