#pragma once
// The kestrava program's options.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool autoplay = false;
    bool printDigest = false;
    bool help = false;
    // Frames stepped by an even 1/60 s as fast as they can be drawn: no vsync, no pacing.
    bool unpaced = false;
    // Prints the frames per second (and, in a window, the draw calls per frame) at the end.
    bool printFps = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::string> scenario;
    std::optional<std::string> scene;
    std::optional<std::string> dataDir;
    std::optional<std::string> screenshot;
    std::optional<float> seconds;
    std::optional<int> frames;
    std::optional<int> enemies;
    std::optional<int> language;  // stored as the chosen language before the first scene
    std::optional<int> level;
    std::optional<std::pair<int, int>> windowSize;  // width, height of the window
    // Keys pressed through the window's own event queue at a frame: "j@30" (picture tests).
    struct KeyPress {
        std::string key;
        int frame = 0;
    };
    std::vector<KeyPress> presses;
};

// Level numbers a player can reach; beyond the table's own they replay earlier entries.
inline constexpr int kHighestLevel = 999;
// Bounds that keep a run's set-up and frame count sane (the speed benchmarks use 100 enemies).
inline constexpr int kMostEnemies = 500;
inline constexpr float kLongestRunSeconds = 86400.0f;

struct CommandLineResult {
    CommandLine options;
    std::string error;  // empty when the command line was understood
};

CommandLineResult parseCommandLine(const std::vector<std::string>& args);
const char* usageText();
