/*
 * Checks how the configuration file is read, how its faults are worded, and which links are handed
 * to the browser. The first two tests write JSON into a temporary folder and read it back,
 * expecting a filled value or a FatalError; the last one replaces the device's browser function
 * with a recorder.
 */
#include "engine/base/fatal_error.h"
#include "services/config/configuration.h"
#include "services/device/device.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(Configuration, EveryEntryIsOptional)
{
    const TemporaryFolder folder;
    const auto file = folder.path / kConfigurationFile;
    // The file does not exist yet, and that counts as empty settings, not as a fault.
    EXPECT_EQ(ReadConfiguration(file).links.privacy, "");

    PutFile(file, R"({"links": {"privacy": "https://a.test"}, "servers": {"eu": "b.test:1"}})");
    const Configuration configuration = ReadConfiguration(file);
    EXPECT_EQ(configuration.links.privacy, "https://a.test");
    EXPECT_EQ(configuration.servers.at("eu"), "b.test:1");
    // An entry left out keeps the value of a default-made Configuration.
    EXPECT_EQ(configuration.recordLibrary, Configuration().recordLibrary);
}

TEST(Configuration, AFaultNamesTheFileAndThePlaceButNeverTheKey)
{
    const TemporaryFolder folder;
    const auto file = folder.path / kConfigurationFile;
    const std::pair<const char*, const char*> cases[] = {
        {"{\"ads\":\n{\"appKey\": \"5ec2e7", "line 2"},
        {R"({"ads": {"testing": "yes"}})", "ads.testing must be true or false"},
        {R"({"links": {"privasy": ""}})", "links.privasy is not a known setting"},
        {R"({"links": 3})", "links must be an object"},
        {"[]", "the top level must be an object"},
    };
    for (const auto& [text, fault] : cases) {
        PutFile(file, text);
        try {
            ReadConfiguration(file);
            // Reached only when nothing was thrown; the remaining cases still run.
            ADD_FAILURE() << "accepted " << text;
        } catch (const FatalError& error) {
            const std::string message = error.what();
            EXPECT_TRUE(message.starts_with(file.string())) << message;
            EXPECT_NE(message.find(fault), std::string::npos) << message;
            // The first case breaks off inside a key, so a message quoting the faulty text would
            // give it away.
            EXPECT_EQ(message.find("5ec2e7"), std::string::npos) << message;
        }
    }
}

TEST(Links, OnlyWebAddressesReachTheBrowser)
{
    std::vector<std::string> opened;
    Device().openInBrowser = [&](const std::string& address) { opened.push_back(address); };
    for (const char* address : {"", "https://", "file:///etc/passwd", "--help", "http://a.test x", "https://a.test/?q"})
        OpenLink(address);
    // The device is shared by the whole process, so the recorder, which refers to a local vector,
    // must not outlive this test.
    Device() = DetectDevice();
    EXPECT_EQ(opened, std::vector<std::string>{"https://a.test/?q"});
}

} // namespace
} // namespace vex
