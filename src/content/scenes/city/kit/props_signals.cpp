/*
 * Builds lamps, signs and other things on poles, and the patches of light below the lamps. Each
 * pole or board is made inside an entered frame, so an arm, a lamp head and its light all turn
 * with the spot. Thin layers such as letters and lit panels sit a few hundredths in front of what
 * they cover, and those steps must stay in order to be seen.
 */
#include "content/scenes/city/kit/facades.h"
#include "content/scenes/city/kit/props.h"

namespace vex::props {
namespace {

using namespace palette;

struct Advert {
    std::string_view headline;
    std::string_view smallPrint;
    Color color;
};

constexpr Advert kAdverts[] = {
    {"FIZZ BOP", "NOW WITH FLAVOUR", kRed},        {"GOT SOCKS?", "COLLECT BOTH", kTeal},
    {"VISIT VEXMOOR", "OH. YOU DID", kBlue},       {"HIT BY A CAR?", "CALL SUE & SUE", kNavy},
    {"EAT MORE PEAS", "SIGNED: A CARROT", kGreen}, {"LOOK AT THE ROAD", "NOT AT THIS", kOrange},
    {"NAP CLUB", "JOIN TOMORROW", kPurple},        {"GRAVITY", "TRY IT TODAY", kPink},
};

// Stands at the origin of the current frame, so the caller enters its spot first. It leaves large
// painted in the pole's colour, which the arms and heads drawn next rely on.
void Pole(Site& site, Color color, float height, float radius)
{
    site.large.Paint(color).Lathe({}, {{radius * 1.4f, 0}, {radius, height}}, Along::Y, 5);
    site.Solid({}, {radius * 2, height, radius * 2});
}

} // namespace

void LightPool(Site& site, Vec3 center, float radius)
{
    // Built once with a radius of 1 and shared by every pool; the scale below gives it its size.
    // The colour falls to black at the rim.
    static const MeshPtr pool = SoftDisc({0.42f, 0.34f, 0.16f}, kBlack);
    site.lightPool.Push(center + kUp * 0.14f, {}, {radius, 1, radius}).Append(*pool).Pop();
}

void StreetLamp(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    Pole(site, kSlate, 6.6f, 0.1f);
    site.medium.Paint(kSlate).Block({}, {0.38f, 0.9f, 0.38f});
    site.large.Rod({0, 6.5f, 0}, {0, 7.1f, 1.7f}, 0.09f, 3).Block({0, 7.05f, 2.1f}, {0.6f, 0.16f, 1.2f});
    site.large.Glow(kLamplight).Box({0, 6.95f, 2.1f}, {0.5f, 0.22f, 1.05f});
    LightPool(site, {0, 0, 1.5f}, 7.5f);
}

void Lantern(Site& site, Vec3 position)
{
    const auto frame = site.Enter(position);
    Pole(site, kCharcoal, 3.6f, 0.08f);
    site.large.Lathe({0, 4.3f, 0}, {{0, 0}, {0.6f, 0}, {0, 0.45f}}, Along::Y, 4);
    site.large.Glow(kLamplight).Lathe({0, 3.6f, 0}, {{0, 0}, {0.25f, 0}, {0.45f, 0.7f}}, Along::Y, 4);
    LightPool(site, {}, 6);
}

void Floodlight(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    Pole(site, kSteel, 11, 0.16f);
    // The tilt applies to large only, and the panels below are placed in the head's tilted space.
    // The Pop must come before the frame closes, or the scope would remove the wrong transform.
    site.large.Push({0, 11.4f, 0}, {25, 0, 0}).Box({}, {2.8f, 1.3f, 0.4f}).Glow(kLamplight);
    for (const float x : {-0.9f, 0.0f, 0.9f})
        site.large.Panel({x, 0, 0.22f}, {0.7f, 0.95f});
    site.large.Pop();
    LightPool(site, {0, 0, 10}, 14);
}

void TrafficLight(Site& site, const Spot& spot, bool isGreen)
{
    const auto frame = site.Enter(spot);
    Pole(site, kCharcoal, 6.4f, 0.11f);
    site.large.Rod({0, 6.2f, 0}, {5, 6.2f, 0}, 0.1f, 3).Paint(kGold).Box({5, 6, 0}, {0.65f, 1.7f, 0.5f});
    const Color lamps[] = {kLime, kOrange, kRed};
    for (int i = 0; i < 3; ++i) {
        // Lamps are stacked from the bottom up, so index 0 is green and 2 is red. The middle one
        // is never lit.
        const bool isLit = i == (isGreen ? 0 : 2);
        site.medium.Paint(isLit ? lamps[i] : kCharcoal, isLit ? Finish::Unlit : Finish::Matte);
        site.medium.Disc({5, 6 + Share(i, 3, 1.55f), 0.27f}, 0.23f, Along::Z, 6);
    }
}

void StopSign(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    Pole(site, kGrey, 2.9f, 0.05f);
    site.medium.Paint(kSilver).Cylinder({0, 2.9f, 0.08f}, 0.62f, 0.04f, Along::Z, 8);
    site.medium.Paint(kRed).Disc({0, 2.9f, 0.11f}, 0.56f, Along::Z, 8);
    site.small.Paint(kSnow).Text("STOP", {0, 2.9f, 0.12f}, 0.36f, 0.88f);
}

void Signpost(Site& site, const Spot& spot, std::string_view text, Color color, Vec2 size, float clearance)
{
    const auto frame = site.Enter(spot);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 foot{side * (size.x / 2 - 0.1f), 0, 0};
        site.large.Paint(kSlate).Block(foot, {0.2f, clearance, 0.2f});
        site.Solid(foot, {0.2f, clearance, 0.2f});
        // Each pass adds one post and one lettered side. The half turn starts only after the post
        // is placed; any earlier, it would carry the second post onto the first.
        const auto face = site.Enter({}, side > 0 ? 0.0f : 180.0f);
        SignBoard(site, text, {0, clearance + size.y / 2, 0}, size, color);
    }
}

void Billboard(Site& site, const Spot& spot)
{
    const auto frame = site.Enter(spot);
    const Advert& advert = site.rng.Pick(kAdverts);
    site.large.Paint(kSlate).Block({-3.5f, 0, 0}, {0.4f, 2.6f, 0.4f}).Block({3.5f, 0, 0}, {0.4f, 2.6f, 0.4f});
    site.large.Paint(kSnow)
        .Box({0, 4.9f, 0}, {11.6f, 4.8f, 0.4f})
        .Glow(advert.color)
        .Panel({0, 4.9f, 0.22f}, {11, 4.2f});
    site.large.Glow(kSnow).Text(advert.headline, {0, 5.6f, 0.25f}, 1.6f, 10);
    site.large.Glow(kButter).Text(advert.smallPrint, {0, 3.9f, 0.25f}, 0.8f, 10);
    // This matches the board, which spans 2.5 to 7.3. The posts have no box.
    site.Solid({0, 2.5f, 0}, {11.6f, 4.8f, 0.4f});
}

void Flag(Site& site, Vec3 position, Color color)
{
    // A fixed yaw makes all flags in one frame fly the same way.
    const auto frame = site.Enter(position, 60);
    Pole(site, kSilver, 9, 0.07f);
    site.large.Paint(color).Extrude({0, 7.3f, 0}, {{0, 0}, {2.8f, 0.1f}, {2.1f, 0.8f}, {2.8f, 1.5f}, {0, 1.6f}}, 0.05f);
}

} // namespace vex::props
