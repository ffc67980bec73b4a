#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vex {

/// What the owner of an installation may set without rebuilding; see docs/configuration.md. All of it is optional.
struct Configuration {
    /// Web addresses. A button whose link is empty is hidden.
    struct Links {
        std::string twitter;
        std::string youtube;
        std::string instagram;
        std::string discord;
        std::string privacy;
        std::string storePage;
        std::string otherGames;
        std::string firstFeaturedGame;
        std::string secondFeaturedGame;
    } links;

    struct Ads {
        std::string appKey; ///< A secret: never log or show it.
        bool testing = false;
        std::vector<std::string> restrictedDevices; ///< Models that get an interstitial in place of a rewarded video.
    } ads;

    /// "HOST:PORT" of the room service by region code; the entry "default" serves regions without one.
    std::map<std::string, std::string> servers;

    /// Names the code library in every save file written.
    std::string recordLibrary = "Vexmoor";
};

/// The configuration file's name within the persistent folder.
inline constexpr const char* kConfigurationFile = "config.json";

/// The defaults if there is no such file. If it is broken, throws a FatalError that says where and how.
Configuration ReadConfiguration(const std::filesystem::path& file);

/// The configuration in force, which the application assigns at launch.
Configuration& Config();

} // namespace vex
