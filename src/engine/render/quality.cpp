/*
 * Turns a settings level into detail and shadow values, and holds the one Quality that the
 * renderer reads.
 */
#include "engine/render/quality.h"

#include <algorithm>

namespace vex {

void Quality::SetLevel(int newLevel)
{
    struct Preset {
        float lodBias;
        float shadowDistance;
        int shadowMapSize;
    };
    constexpr int kFirstLevel = 6;
    constexpr Preset kPresets[] = {{0.5f, 40, 1024}, {0.75f, 55, 1024}, {1.0f, 70, 1536}, {1.5f, 100, 2048}};

    level = newLevel;
    // Only the index is clamped, while `level` keeps what was given: 3 uses the first preset, 8
    // the third.
    const Preset& preset = kPresets[std::clamp<int>(level - kFirstLevel, 0, std::size(kPresets) - 1)];
    lodBias = preset.lodBias;
    shadowDistance = preset.shadowDistance;
    shadowMapSize = preset.shadowMapSize;
}

Quality& TheQuality()
{
    static Quality quality;
    return quality;
}

} // namespace vex
