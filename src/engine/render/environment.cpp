#include "engine/render/environment.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

constexpr float kDayHours = 24.0f;
constexpr float kMorning = 10.0f;
constexpr float kSunrise = 5.6f;
constexpr float kSunset = 19.2f;
constexpr float kLowestLight = 0.3f; ///< Sine of the elevation. Any lower and shadows stretch across the whole town.

struct Mood {
    float hour;
    uint32_t light;
    uint32_t ambient;
    uint32_t zenith;
    uint32_t horizon;
    uint32_t sunGlow;
    uint32_t cloud;
    float night;
};

// The light is black at sunrise and sunset, when it jumps between the sun and the moon.
// clang-format off
constexpr Mood kMoods[] = {
    // hour    light     ambient   zenith    horizon   sun glow  cloud     night
    {0.0f,     0x283452, 0x4d5887, 0x0a1033, 0x27356b, 0x27356b, 0x414f86, 1.0f},
    {4.6f,     0x283452, 0x4d5887, 0x0a1033, 0x27356b, 0x27356b, 0x414f86, 1.0f},
    {kSunrise, 0x000000, 0x8a80a6, 0x3a4a94, 0xd99a9c, 0xffb070, 0xe0a0b0, 0.7f},
    {6.5f,     0x8f6038, 0xaba1b5, 0x5088d8, 0xffd6b0, 0xffe0a0, 0xffe6d8, 0.0f},
    {8.2f,     0x70603d, 0xb8bac9, 0x3d92ee, 0xcdeafa, 0xfff8dc, 0xffffff, 0.0f},
    {15.6f,    0x70603d, 0xb8bac9, 0x3d92ee, 0xcdeafa, 0xfff8dc, 0xffffff, 0.0f},
    {17.2f,    0x946633, 0xb8adb8, 0x4a86dc, 0xffe2b4, 0xffe8a8, 0xfff0dc, 0.0f},
    {18.4f,    0xa85826, 0xad94ad, 0x4a56ae, 0xffa878, 0xffc860, 0xffb8a0, 0.0f},
    {kSunset,  0x000000, 0x8a78a3, 0x2a2c78, 0xb8688c, 0xff8a58, 0xb87098, 0.9f},
    {20.0f,    0x283452, 0x4d5887, 0x0a1033, 0x27356b, 0x27356b, 0x414f86, 1.0f},
    {kDayHours, 0x283452, 0x4d5887, 0x0a1033, 0x27356b, 0x27356b, 0x414f86, 1.0f},
};
// clang-format on

/// The way to a body that rises in the east at 0, stands high in the south, and sets in the west at 1.
Vec3 AlongArc(float progress)
{
    const float angle = glm::radians(180.0f * progress);
    return glm::normalize(Vec3{std::cos(angle), 0.85f * std::sin(angle), -0.5f * std::sin(angle) - 0.15f});
}

} // namespace

Environment::Environment()
{
    SetHour(kMorning);
}

void Environment::SetHour(float hour)
{
    hour -= kDayHours * std::floor(hour / kDayHours);
    const Mood* to = std::find_if(kMoods + 1, std::end(kMoods) - 1, [&](const Mood& mood) { return mood.hour > hour; });
    const Mood* from = to - 1;
    const float fraction = (hour - from->hour) / (to->hour - from->hour);
    const auto blend = [&](uint32_t Mood::*color) {
        return Lerp(Color::Hex(from->*color), Color::Hex(to->*color), fraction);
    };
    light = blend(&Mood::light);
    ambient = blend(&Mood::ambient);
    zenith = blend(&Mood::zenith);
    horizon = blend(&Mood::horizon);
    sunGlow = blend(&Mood::sunGlow);
    cloud = blend(&Mood::cloud);
    night = std::lerp(from->night, to->night, fraction);

    constexpr float kDaylight = kSunset - kSunrise;
    const float sinceSunset = hour > kDayHours / 2 ? hour - kSunset : hour + kDayHours - kSunset;
    towardsSun = AlongArc((hour - kSunrise) / kDaylight);
    towardsMoon = AlongArc(sinceSunset / (kDayHours - kDaylight));
    towardsLight = hour > kSunrise && hour < kSunset ? towardsSun : towardsMoon;
    towardsLight.y = std::max(towardsLight.y, kLowestLight);
    towardsLight = glm::normalize(towardsLight);
}

Environment& TheEnvironment()
{
    static Environment environment;
    return environment;
}

} // namespace vex
