#pragma once

#include "engine/math/random.h"
#include "engine/scene/object.h"

namespace vex {

/// A cartoon face that blinks, and once its microphone is on, talks along with the player's voice.
class MicInput : public Component {
public:
    float MicLoudness = 0.0f; ///< The last level heard: the peak of the squared samples.
    float mouthUpdateInterval = 0.1f;
    float maxVolume = 0.2f; ///< The level of a full voice.
    /// From shut to wide open. The first one's children are alternative shut mouths.
    std::array<Ref<Object>, 4> mouthSprites;
    Ref<Object> eyebrows;
    Ref<Object> beard;
    Ref<Object> moustache;
    std::array<Ref<Object>, 2> Eyes;
    Vec3 eyebrowsRest{0.0024f, 0.0f, 0.1584f}; ///< Where the eyebrows sit while the face is silent.
    Vec3 beardRest{};
    Vec3 moustacheRest{};
    std::string _device; ///< The recording device; the first one while empty.
    bool _isInitialized = false;
    int _sampleWindow = 128;
    float smoothVolume = 0.0f;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Only in single player. A face with no microphone to hear stays still.
    void StartMic();
    void StopMicrophone();
    void InitMic();
    float LevelMax() const;
    void UpdateMouth();
    void CloseEyes();
    void OpenEyes();

private:
    void ShowMouth(int shape);

    Rng blinks{0xB11C};    ///< Its own, because a face must not change how the game plays.
    bool isWanted = false; ///< The player has switched the microphone on, and not off again.
};

} // namespace vex
