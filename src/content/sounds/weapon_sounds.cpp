/*
 * Synthesises the sounds of guns, explosives and other weapon handling from noise, thumps, clicks
 * and clangs. One table row per gun drives both Shot, which turns the row's pitches into a Bang,
 * and Reload, which reads just the feed. The remaining clips are fixed recipes, many of them put
 * together from the same small helpers for latches, slides, rocket motors and spinning barrels.
 * Each recipe has to place its parts within the length it gives to Once.
 */
#include "content/sounds/weapon_sounds.h"

#include "content/sounds/synth/wave.h"

namespace vex::sounds {

using namespace synth;

namespace {

// How a gun is loaded. Its number also names the reload clip, so guns with the same feed share one
// name and one sound.
enum class Feed { Magazine, Shells, Bolt, Cell };

struct Report {
    float seconds; ///< Until its echo has gone.
    float body;    ///< The pitch of the thump, in hertz.
    float crack;   ///< The brightness of the blast, in hertz.
    float level;
    Feed feed;
};

/// By GunSound. The fast guns are quieter, because their shots overlap.
constexpr Report kReports[] = {
    {0.35f, 150, 6500, 0.6f, Feed::Magazine},  // Pistol
    {0.55f, 105, 5500, 0.7f, Feed::Magazine},  // HeavyPistol
    {0.7f, 120, 8000, 0.72f, Feed::Shells},    // Revolver
    {0.14f, 260, 1600, 0.35f, Feed::Magazine}, // SilencedPistol
    {0.2f, 200, 7500, 0.42f, Feed::Magazine},  // MachinePistol
    {0.24f, 165, 5000, 0.45f, Feed::Magazine}, // Submachine
    {0.38f, 118, 7000, 0.52f, Feed::Magazine}, // AssaultRifle
    {0.32f, 140, 9500, 0.5f, Feed::Magazine},  // Carbine
    {0.55f, 95, 6000, 0.62f, Feed::Magazine},  // BattleRifle
    {0.4f, 84, 4500, 0.52f, Feed::Magazine},   // MachineGun
    {0.75f, 72, 4200, 0.8f, Feed::Shells},     // PumpShotgun
    {0.9f, 60, 3400, 0.85f, Feed::Shells},     // DoubleBarrel
    {1.0f, 100, 9000, 0.75f, Feed::Bolt},      // HuntingRifle
    {1.4f, 70, 11000, 0.85f, Feed::Bolt},      // SniperRifle
    {0.16f, 110, 5200, 0.4f, Feed::Magazine},  // Minigun
    {0.3f, 320, 2600, 0.45f, Feed::Cell},      // RayGun
    {1.2f, 62, 1800, 0.75f, Feed::Bolt},       // Launcher
    {1.3f, 46, 2600, 0.85f, Feed::Bolt},       // Cannon
};
// This checks the number of rows but not their order. A new gun needs its row at the same position
// as its enumerator, and Cannon has to stay last for the count to hold.
static_assert(std::size(kReports) == static_cast<std::size_t>(GunSound::Cannon) + 1);

// A shot is a bright blast and a low thump, distorted together, over a softer echo. For the Pistol
// (0.35 s, 150, 6500) the blast's filter falls from 6500 through 1300 to 520 Hz, the thump lasts
// 0.175 s, and the echo's filter starts at 1625 Hz. The thump stops growing at 0.3 s, which any
// gun longer than 0.6 s reaches.
Wave Bang(float seconds, float body, float crack)
{
    const Wave blast = Hiss(seconds, static_cast<int>(body))
                           .Low({crack, crack * 0.2f, crack * 0.08f})
                           .Decay(seconds / 9)
                           .Peaking(1.2f);
    const Wave tail = Hiss(seconds, 1).Low({crack * 0.25f, 200}).Decay(seconds / 3.5f).Peaking(0.16f);
    // The tail is added after Drive, so the distortion does not thicken the echo or bring it up to
    // the level of the blast.
    return (blast + Thump(body, std::min(seconds * 0.5f, 0.3f))).Drive(3) + tail;
}

Wave RocketMotor(float seconds)
{
    // Peaking comes last, so that 0.9 is the peak after the filter, the throb and the fades have
    // all changed the level.
    return Hiss(seconds).Band({700, 2600, 1200, 500}, 1).Throb(38, 0.3f).Swell(0.08f, seconds * 0.8f).Peaking(0.9f);
}
Wave Latch(float pitch)
{
    return Click(pitch) + Clang(pitch * 0.8f, 0.07f) * 0.4f;
}
Wave Slide(float pitch)
{
    // The latch comes in at 0.11 s, near the end of the 0.13 s scrape, so each slide ends by
    // hitting its stop.
    return Hiss(0.13f).Band({pitch, pitch * 1.7f}, 4).Swell(0.04f, 0.03f).Peaking(0.4f) + Latch(pitch).At(0.11f);
}

Wave Loading(Feed feed)
{
    // Offsets are in seconds within the one second that Reload allows. The latest contact is in
    // Shells, where the last slide starts at 0.8 s and its latch falls at 0.91 s.
    switch (feed) {
    case Feed::Magazine:
        return Latch(2200) * 0.6f + Slide(1200).At(0.32f) + Slide(2000).At(0.66f) + Latch(1500).At(0.87f);
    case Feed::Shells:
        return Latch(900) + Latch(960).At(0.2f) + Latch(1010).At(0.4f) + Slide(1100).At(0.62f) + Slide(1500).At(0.8f);
    case Feed::Bolt: return Latch(1700) + Slide(1300).At(0.12f) + Slide(1600).At(0.55f) + Latch(1000).At(0.82f);
    case Feed::Cell: return Latch(1400) + Tone(0.7f, {300, 2400}, Shape::Triangle).Swell(0.1f, 0.1f).At(0.2f) * 0.35f;
    }
    // Reached only by a value outside the four feeds, which gives an empty wave.
    return {};
}

Wave Barrels(float seconds, const Glide& rate, const Glide& whine)
{
    return Hiss(seconds).Band(1800).Throb(rate, 1, 4) * 2 + Tone(seconds, whine, Shape::Saw).Low(1800) * 0.3f;
}

} // namespace

SoundClip Shot(GunSound gun)
{
    // The enumerator's number is the row index, so gun must be one of the named guns.
    const Report report = kReports[static_cast<int>(gun)];
    return Once(fmt::format("Shot {}", static_cast<int>(gun)), report.seconds, report.level, [=](float s) {
        // The ray gun reuses its row as a falling tone: crack (2600 Hz) is where it starts and
        // body (320 Hz) where it ends.
        if (gun == GunSound::RayGun)
            return Tone(s, Glide{report.crack, 700, report.body}.Shaking(60, 0.1f), Shape::Square)
                .Low(5000)
                .Decay(0.1f);
        // The bang is held to 0.5 s whatever the clip's length, while the motor burns on for all
        // of it.
        if (gun == GunSound::Launcher)
            return Bang(0.5f, report.body, report.crack) + RocketMotor(s);
        return Bang(s, report.body, report.crack);
    });
}

SoundClip Reload(GunSound gun)
{
    const Feed feed = kReports[static_cast<int>(gun)].feed;
    return Once(fmt::format("Reload {}", static_cast<int>(feed)), 1, 0.45f, [feed](float) { return Loading(feed); });
}

SoundClip SwitchGun()
{
    return Once("Switch gun", 0.2f, 0.3f, [](float) { return Slide(1400); });
}

SoundClip SpinUp()
{
    return Once("Spin up", 0.8f, 0.4f, [](float s) {
        // Ends at a rate of 48 and a whine of 560, the values SpinDown starts from, so one can
        // follow the other without a jump in pitch.
        return Barrels(s, {8, 30, 48}, {90, 380, 560}).Swell(0.1f, 0.1f);
    });
}

SoundClip SpinDown()
{
    return Once("Spin down", 1.1f, 0.35f, [](float s) {
        return Barrels(s, {48, 20, 6}, {560, 240, 70}).Swell(0.01f, 0.8f);
    });
}

SoundClip LockBlip()
{
    return Once("Lock blip", 0.1f, 0.3f, [](float s) { return Tone(s, 1760, Shape::Triangle); });
}

SoundClip MissileLaunch()
{
    return Once("Missile launch", 1.4f, 0.65f, [](float s) { return Thump(80, 0.25f) * 0.6f + RocketMotor(s); });
}

SoundClip AircraftGun()
{
    return Once("Aircraft gun", 0.25f, 0.45f, [](float s) { return Bang(s, 92, 3800); });
}

SoundClip PinPull()
{
    return Once("Pin pull", 0.35f, 0.35f, [](float) { return Click(2800) + Clang(3300, 0.3f).At(0.04f); });
}

SoundClip Throw()
{
    return Once("Throw", 0.35f, 0.45f, [](float s) { return Hiss(s).Band({500, 2000, 800}, 3).Swell(0.1f, 0.22f); });
}

SoundClip MoneyFlutter()
{
    return Once("Money flutter", 0.35f, 0.3f, [](float s) {
        return Hiss(s).Band(3500, 1).Throb({40, 22}, 0.9f, 2).Swell(0.02f, 0.25f);
    });
}

SoundClip Explosion()
{
    return Once("Explosion", 2.4f, 0.85f, [](float s) {
        // Drive and Swell shape only the thump and the roar. The debris joins afterwards from 0.25
        // s, so its light clicks are neither distorted nor faded with them.
        return (Thump(44, 1) + Hiss(s).Low({4500, 600, 220, 110, 70}).Decay(0.42f).Peaking(1.6f))
                   .Drive(4)
                   .Swell(0.002f, 1.2f) +
               Scatter(1.4f, 24, 7, [](float r) { return Click(500 + 1800 * r, 0.06f) * 0.12f; }).At(0.25f);
    });
}

SoundClip Pump()
{
    // The second slide is pitched higher, which makes the two strokes sound like back and forth.
    // Its latch falls at 0.28 s, well inside the clip.
    return Once("Pump", 0.4f, 0.45f, [](float) { return Slide(900) + Slide(1250).At(0.17f); });
}

SoundClip ShellsFalling()
{
    return Once("Shells falling", 0.5f, 0.22f, [](float) {
        return Scatter(0.4f, 4, 11, [](float r) { return Clang(3600 + 2400 * r, 0.08f) * 0.5f; });
    });
}

SoundClip Draw()
{
    return Once("Draw", 0.3f, 0.3f, [](float s) {
        return Hiss(s).Band({900, 2600}, 2).Swell(0.05f, 0.15f) * 0.5f + Latch(1800).At(0.2f);
    });
}

} // namespace vex::sounds
