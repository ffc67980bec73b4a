#pragma once

namespace vex {

/// Makes every scene and streamed part known to the engine. Once, at launch; nothing is built until it is loaded.
void RegisterScenes();

} // namespace vex
