// The way a long evening goes: the main menu, the city, the menu, a match and the menu again, over and over. Nothing
// that a trip makes may outlive it, and memory must stop growing.
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/render/drawables.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/storage/storage.h"
#include "engine/ui/widget.h"
#include "game/core/state/my_player_prefs.h"
#include "game/core/state/scene_index.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/room_service.h"
#include "services/config/configuration.h"
#include "support/match_game.h"
#include "support/play_test.h"

#include <fstream>
#include <malloc.h>
#include <numeric>

#if defined(__SANITIZE_ADDRESS__)
#define VEXMOOR_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXMOOR_ADDRESS_SANITIZER 1
#endif
#endif
#if VEXMOOR_ADDRESS_SANITIZER
/// The address sanitizer's own allocator keeps this count; the C library's figures say nothing then.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vex {
namespace {

constexpr int kTrips = 20;
/// Growth in the heap over the second half of the trips that still counts as level. The heap, not resident memory,
/// is measured: the allocator keeps freed pages, and huge pages make resident memory jump by tens of megabytes.
constexpr double kLevelMb = 4.0;
/// Each level is a mean over this many trips.
constexpr int kLevelTrips = 5;

/// What the engine and the game can count of themselves.
struct Census {
    int entities = Entity::LivingCount();
    int actors = RunningActorCount();
    int renderers = static_cast<int>(drawables.meshes.Size());
    int lights = static_cast<int>(drawables.lights.Size());
    int cameras = static_cast<int>(drawables.cameras.Size());
    int canvases = static_cast<int>(Canvas::Shown().Size());
    int sounds = Audio::SoundCount();
    int meshes = Mesh::LivingCount();
    int textures = Texture::LivingCount();
    int netObjects = RoomService::ObjectCount();
    int netListeners = RoomService::CallbackTargetCount();

    bool operator==(const Census&) const = default;

    /// What the scenes hold, leaving out the shared meshes and textures that stay cached once made.
    Census Scenes() const
    {
        Census scenes = *this;
        scenes.meshes = scenes.textures = 0;
        return scenes;
    }

    std::string Text() const
    {
        return fmt::format("{} entities, {} physics actors, {} mesh renderers, {} lights, {} cameras, {} canvases, "
                           "{} sounds, {} meshes, {} textures, {} net objects, {} net listeners",
                           entities, actors, renderers, lights, cameras, canvases, sounds, meshes, textures, netObjects,
                           netListeners);
    }
};

std::ostream& operator<<(std::ostream& out, const Census& census)
{
    return out << census.Text();
}

double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024.0;
    return 0.0;
}

/// What the program's heap holds in use, free pages left out.
double HeapInUseMb()
{
#if VEXMOOR_ADDRESS_SANITIZER
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#endif
}

class RoundTrips : public PlayTest {
protected:
    void AwaitScene(int index)
    {
        match->Require([index] { return scenes::ActiveIndex() == index; }, fmt::format("scene {}", index),
                       kSceneLoadSeconds);
        WaitForScene(index);
    }

    /// The multiplayer menu may open with an advert, and the pause menu with a banner.
    void WaitOutAdverts()
    {
        RunFor(1.0f);
        if (!RunUntil([&] { return !Sees("Advert"); }, 60))
            throw std::runtime_error("The advert never ended.");
    }

    void ToTheCityAndBack()
    {
        Click("Play");
        Click("Choose Jack");
        AwaitScene(kCityScene);
        RunFor(3.0f);
        Picture("city");
        Press(Key::Escape);
        WaitOutAdverts();
        Click("Main menu");
        AwaitScene(kMenuScene);
    }

    /// A free-for-all with the guest, who comes in, and goes when the game has left.
    void ToAMatchAndBack()
    {
        Click("Multiplayer");
        AwaitScene(kMultiplayerMenuScene);
        RunFor(kEuropeDelay);
        WaitOutAdverts();
        for (MPMapInfo& info : NetManager::Instance->mapInfos)
            info.maxPlayers = 2;
        Click(MapDisplayName(0));
        Click("Free for all");
        Click("Play");
        match->EnterMatchScene();
        match->GuestJoins();
        match->GuestArrives(kTownSquare);
        RunFor(3.0f);
        Picture("match");
        Press(Key::Escape);
        Click("Leave match");
        match->Require([] { return !RoomService::InRoom(); }, "leaving the room");
        match->guest.client.Disconnect();
        AwaitScene(kMultiplayerMenuScene);
        WaitOutAdverts();
        Click("Main menu");
        AwaitScene(kMenuScene);
    }

    std::optional<Match> match;
};

TEST_F(RoundTrips, LeaveNothingBehindAndMemoryLevelsOff)
{
    HostOnAPortOfOurOwn();
    Settings().SetInt("CNST", 1);
    Settings().SetInt(MyPlayerPrefs::SessionCount, 1);
    match.emplace(*this);
    const Census atStart;
    fmt::print("before: heap {:.1f} MB, resident {:.0f} MB; {}\n", HeapInUseMb(), ResidentMb(), atStart.Text());
    std::optional<Census> first;
    std::vector<double> heap;
    for (int trip = 1; trip <= kTrips; ++trip) {
        ToTheCityAndBack();
        ToAMatchAndBack();
        const Census now;
        heap.push_back(HeapInUseMb());
        fmt::print("trip {}: heap {:.1f} MB, resident {:.0f} MB; {}\n", trip, heap.back(), ResidentMb(), now.Text());
        // The first trip fills the caches of what every trip shares.
        if (!first)
            first = now;
        EXPECT_EQ(now, *first) << "after trip " << trip;
        EXPECT_EQ(now.Scenes(), atStart.Scenes()) << "after trip " << trip;
    }
    const auto levelBefore = [&](int trip) {
        return std::accumulate(heap.begin() + trip - kLevelTrips, heap.begin() + trip, 0.0) / kLevelTrips;
    };
    const double halfway = levelBefore(kTrips / 2);
    const double end = levelBefore(kTrips);
    EXPECT_LT(end - halfway, kLevelMb) << "the heap grew from " << halfway << " MB to " << end << " MB over the last "
                                       << kTrips / 2 << " trips";
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors logged, the first: " << errors.front();
}

} // namespace
} // namespace vex
