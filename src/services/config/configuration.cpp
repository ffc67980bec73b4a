#include "services/config/configuration.h"

#include "engine/base/fatal_error.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace vex {

namespace {

using Json = nlohmann::json;

/// A JSON object whose entries are taken one by one, so that whatever is left over is a misspelt name.
class Section {
public:
    Section(Json json, std::string place) : entries(std::move(json)), place(std::move(place)) {}

    template <class T>
    void Take(const char* name, T& value, const char* expected)
    {
        const auto entry = entries.find(name);
        if (entry == entries.end())
            return;
        try {
            entry->get_to(value);
        } catch (const Json::type_error&) {
            throw FatalError(fmt::format("{}{} must be {}", place, name, expected));
        }
        entries.erase(entry);
    }

    void Take(const char* name, std::string& value) { Take(name, value, "a string"); }

    Section TakeSection(const char* name)
    {
        Json::object_t inner;
        Take(name, inner, "an object");
        return {inner, fmt::format("{}{}.", place, name)};
    }

    void RefuseTheRest() const
    {
        if (!entries.empty())
            throw FatalError(fmt::format("{}{} is not a known setting", place, entries.begin().key()));
    }

private:
    Json entries;
    std::string place; ///< Begins each message: the file, and the path to this object.
};

void ReadLinks(Section section, Configuration::Links& links)
{
    section.Take("twitter", links.twitter);
    section.Take("youtube", links.youtube);
    section.Take("instagram", links.instagram);
    section.Take("discord", links.discord);
    section.Take("privacy", links.privacy);
    section.Take("storePage", links.storePage);
    section.Take("otherGames", links.otherGames);
    section.Take("firstFeaturedGame", links.firstFeaturedGame);
    section.Take("secondFeaturedGame", links.secondFeaturedGame);
    section.RefuseTheRest();
}

void ReadAds(Section section, Configuration::Ads& ads)
{
    section.Take("appKey", ads.appKey);
    section.Take("testing", ads.testing, "true or false");
    section.Take("restrictedDevices", ads.restrictedDevices, "a list of strings");
    section.RefuseTheRest();
}

/// The parser's account of the line, column and fault, without its error code or its quotation of the file, which
/// could hold the ad key.
std::string_view PlaceAndFault(std::string_view message)
{
    message.remove_prefix(message.find("] ") + 2);
    return message.substr(0, message.find("; last read"));
}

Json ParseObject(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream || !is_regular_file(file))
        throw FatalError(fmt::format("{}: it cannot be read", file.string()));
    Json root;
    try {
        root = Json::parse(stream);
    } catch (const Json::exception& error) {
        throw FatalError(fmt::format("{}: {}", file.string(), PlaceAndFault(error.what())));
    }
    if (!root.is_object())
        throw FatalError(fmt::format("{}: the top level must be an object", file.string()));
    return root;
}

} // namespace

Configuration ReadConfiguration(const std::filesystem::path& file)
{
    Configuration configuration;
    if (std::error_code error; !exists(file, error))
        return configuration;

    Section root(ParseObject(file), file.string() + ": ");
    ReadLinks(root.TakeSection("links"), configuration.links);
    ReadAds(root.TakeSection("ads"), configuration.ads);
    root.Take("servers", configuration.servers, "an object of strings");
    root.Take("recordLibrary", configuration.recordLibrary);
    root.RefuseTheRest();
    return configuration;
}

Configuration& Config()
{
    static Configuration configuration;
    return configuration;
}

} // namespace vex
