// How a scenario file is read and split into lines: blank is blank whatever the white space,
// and a file that is no small readable text, or a wait or time scale beyond reason, is
// refused (exit 2) with a line that says why, before anything runs.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scenario/Scenario.h"

namespace engine {
namespace {

// What a run leaves behind for the checks: its exit code and everything it printed.
struct Outcome {
    int code;
    std::string out;
};

// Every call builds a new world and runner, so variables set by one scenario cannot leak into the
// next. The name "t.scn" is only a label here, and it is what the messages put before the line
// number.
Outcome runText(const std::string& text) {
    Log::setEcho(false);
    World world;
    ScenarioRunner runner(world);
    std::ostringstream out;
    const int code = runner.runText(text, "t.scn", out);
    return {code, out.str()};
}

Outcome runFile(const std::string& path) {
    Log::setEcho(false);
    World world;
    ScenarioRunner runner(world);
    std::ostringstream out;
    const int code = runner.runFile(path, out);
    return {code, out.str()};
}

TEST(ScenarioLines, AnyWhiteSpaceMakesABlankLine) {
    // Each blank sits between a set and an expect. If it were taken for a command the run would be
    // refused, and if it swallowed a neighbouring line the check would not hold.
    for (const char* blank : {"\f", "\v", "\r\r", " \t\f\v ", "\r", "  # a comment"}) {
        // PrintToString escapes the control characters, so a failing case can be read in the
        // trace.
        SCOPED_TRACE(testing::PrintToString(std::string(blank)));
        const Outcome run = runText("set int total_coins 7\n" + std::string(blank) +
                                    "\nexpect int total_coins 7\n");
        EXPECT_EQ(run.code, 0) << run.out;
        EXPECT_NE(run.out.find("all checks held"), std::string::npos) << run.out;
    }
    // Words are still split on form feeds and tabs.
    EXPECT_EQ(runText("set\fint\ttotal_coins\v3\nexpect int total_coins 3\n").code, 0);
}

TEST(ScenarioLines, WaitsAndTimeScalesBeyondReasonAreRefusedBeforeAnythingRuns) {
    // The faulty line comes second, after a valid set, hence the :2 in each message. The value
    // 1.8e6 is an ordinary number but still above 86400. Rows that leave out the "got" part work
    // because only a part of the output is searched for.
    const std::pair<const char*, const char*> cases[] = {
        {"seconds 1e30", "t.scn:2: malformed: seconds must be between 0 and 86400, got \"1e30\""},
        {"seconds 1.8e6", "t.scn:2: malformed: seconds must be between 0 and 86400"},
        {"seconds -1", "t.scn:2: malformed: seconds must be between 0 and 86400"},
        {"realseconds 1e30", "t.scn:2: malformed: seconds must be between 0 and 86400"},
        {"timescale 1e18",
         "t.scn:2: malformed: the time scale must be between 0 and 100, got \"1e18\""},
        {"timescale -2", "t.scn:2: malformed: the time scale must be between 0 and 100"},
    };
    for (const auto& [line, expected] : cases) {
        const Outcome run = runText("set int total_coins 1\n" + std::string(line) + "\n");
        EXPECT_EQ(run.code, 2) << line;
        EXPECT_NE(run.out.find(expected), std::string::npos) << run.out;
    }
    // The upper bound of 100 is itself allowed.
    EXPECT_EQ(runText("timescale 100\nseconds 0.5\n").code, 0);
}

TEST(ScenarioLines, ACheckReadsEveryLineAndRunsNone) {
    Log::setEcho(false);
    World world;
    ScenarioRunner runner(world);
    std::ostringstream out;
    EXPECT_EQ(runner.checkText("set int total_coins 7\nseconds 1\n", "t.scn", out), 0);
    // No frame has passed although the text asks for a second of waiting, so the lines were read
    // and not run.
    EXPECT_EQ(world.time().frameCount, 0u);
    // Both checks write to the same stream, so the message is searched for within it.
    EXPECT_EQ(runner.checkText("set int total_coins 7\nfly away\n", "t.scn", out), 2);
    EXPECT_NE(out.str().find("t.scn:2: malformed: unknown verb \"fly\""), std::string::npos)
        << out.str();
}

class ScenarioFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device seed;
        dir_ = std::filesystem::temp_directory_path() / ("kestrava-scn-" + std::to_string(seed()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Returns the full path so a table row can create its file in place. The unnamed stream closes
    // at the end of its statement, so the bytes are on disk before the path is handed out.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name, std::ios::binary) << text;
        return (dir_ / name).string();
    }
    std::filesystem::path dir_;
};

TEST_F(ScenarioFiles, WhatIsNotASmallReadableTextIsRefused) {
    std::string big;
    // Grows just past the limit with comment lines, so that nothing but the size can be objected
    // to.
    while (big.size() <= ScenarioRunner::kMaxFileBytes)
        big += "# a long comment line of a long scenario file\n";
    // The files are written while this table is being filled, so they exist before the loop
    // starts. /dev/zero never ends, so it has to be refused for its kind and not after reading it.
    const std::pair<std::string, const char*> cases[] = {
        {dir_.string(), "is a folder, not a scenario file"},
        {write("empty.scn", ""), "is empty: a scenario needs at least one line to run"},
        {write("blank.scn", " \n\f\n\r\r\n"), "is empty"},
        {"/dev/zero", "is not a regular file"},
        {write("big.scn", big), "is larger than the 1048576 bytes a scenario may hold"},
        {(dir_ / "missing.scn").string(), "cannot be read"},
    };
    for (const auto& [path, expected] : cases) {
        const Outcome run = runFile(path);
        EXPECT_EQ(run.code, 2) << path;
        EXPECT_NE(run.out.find("scenario " + path + ": " + expected), std::string::npos) << run.out;
    }
    // An ordinary file from the same folder runs, so the refusals above come from the files and
    // not from the place.
    EXPECT_EQ(runFile(write("good.scn", "set int a 2\nexpect int a 2\n")).code, 0);
}

}  // namespace
}  // namespace engine
