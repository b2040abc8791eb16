#pragma once
// The folder the game reads its data files from. One per process: set it once at start-up
// (or in a test); until set it is, in this order, the folder named by KESTRAVA_DATA_DIR,
// the source tree's data folder when it exists, or "data" next to the executable.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataRoot {
  public:
    static const std::filesystem::path& path();
    static void set(std::filesystem::path root);
    static void reset();  // back to the default
    static std::filesystem::path defaultPath();
    // Counts changes of the root, so caches of files read from it know when to forget.
    static std::uint64_t generation();

    // Where a data file of that name lives.
    static std::filesystem::path file(std::string_view name);
    // How errors name a data file: "data/fighters.json".
    static std::string displayName(std::string_view name);
};

}  // namespace engine
