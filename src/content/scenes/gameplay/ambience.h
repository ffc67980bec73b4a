#pragma once

namespace vex {

class AudioManager;
class FxManager;
struct CityScenery;

/// The city's sound bank, with its ambience and its music.
AudioManager& AddAudioManager();

/// Day and night, the shared particle systems, the passing helicopter, and what moves in the scenery.
FxManager& AddFxManager(const CityScenery& scenery);

/// The launchers on the beach and in the plaza.
void AddFireworks();

} // namespace vex
