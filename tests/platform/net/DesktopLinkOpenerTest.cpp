// Links go to the system browser as one argument of a program started without a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/net/DesktopLinkOpener.h"
#include "platform/net/ProcessSpawn.h"

namespace platform {
namespace {

class DesktopLinkOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::clear(); }

    // Replaces the real launcher: it records the argument vector and starts nothing. It captures
    // `this` and reads `launched` and `failWith` only when a link is opened, so it does not matter
    // that both are declared after it.
    DesktopLinkOpener opener{[this](const std::vector<std::string>& argv, std::string& error) {
        launched.push_back(argv);
        if (failWith.empty()) return true;
        error = failWith;
        return false;
    }};
    std::vector<std::vector<std::string>> launched;
    std::string failWith;
};

TEST_F(DesktopLinkOpenerTest, TheBrowserGetsTheAddressAsItsOnlyArgument) {
    // Holds characters that a shell would act on: &, ;, $(), backquotes and quotes. They must
    // arrive unchanged in a single argument.
    const std::string url = "https://example.com/details?id=com.example&x=$(id);`uname`'\"";
    EXPECT_TRUE(opener.open(url));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], DesktopLinkOpener::browserCommand(url));
    ASSERT_EQ(launched[0].size(), 2u);
    EXPECT_EQ(launched[0][1], url);
#if defined(__linux__)
    EXPECT_EQ(launched[0][0], "xdg-open");
#endif
}

TEST_F(DesktopLinkOpenerTest, OtherSchemesNeverReachTheLauncher) {
    // "-h" has no scheme and could be taken for an option by the browser command. The last address
    // has an allowed scheme but contains a space, and it is refused as well.
    for (const char* url : {"market://details?id=com.example", "file:///etc/passwd",
                            "javascript:alert(1)", "-h", "https://example.com/ --help"}) {
        EXPECT_FALSE(opener.open(url)) << url;
    }
    EXPECT_TRUE(launched.empty());
    EXPECT_TRUE(engine::Log::containsSubstring("link not opened: unsupported scheme 'market'"));
    EXPECT_TRUE(engine::Log::containsSubstring("link not opened: unsupported scheme 'file'"));
}

TEST_F(DesktopLinkOpenerTest, ABrowserThatCannotStartIsReportedAsNotOpened) {
    // A text here makes the launcher fail, and the log must carry it along with the address.
    failWith = "xdg-open: No such file or directory";
    EXPECT_FALSE(opener.open("https://example.com/privacy"));
    EXPECT_TRUE(engine::Log::containsSubstring(
        "could not open link https://example.com/privacy: xdg-open: No such file or directory"));
}

TEST(ProcessSpawn, StartsAProgramByArgumentVectorAndNeverThroughAShell) {
    std::string error;
    EXPECT_TRUE(spawnDetached({"true", "ignored argument"}, error)) << error;

    const auto marker = std::filesystem::temp_directory_path() / "kestrava-spawn-shell-marker";
    // A marker left by an earlier run would make the check below fail.
    std::filesystem::remove(marker);
    // The whole string is taken as one program name, which does not exist, so the start fails. A
    // shell would run `true` and then create the marker.
    EXPECT_FALSE(spawnDetached({"true; touch " + marker.string()}, error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(marker));

    // An empty vector names no program and is refused with its own message.
    EXPECT_FALSE(spawnDetached({}, error));
    EXPECT_EQ(error, "no program given");
}

}  // namespace
}  // namespace platform
