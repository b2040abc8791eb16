#pragma once
// The audio and pacing settings record, loaded by name ("GameSettings") from the game's
// resources. Fields left out of the record keep the class defaults.
#include <optional>

namespace engine {
class DataFile;
class World;
}  // namespace engine

struct GameSettings {
    static constexpr const char* kResourceName = "GameSettings";

    float timeScale = 1.0f;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;

    // Empty when there is no such record. A record with a bad field is reported in the log
    // (file and field) and that field keeps its default.
    static std::optional<GameSettings> load(engine::World& world);
    // The data file, read strictly at start-up like every other data file: a broken one
    // throws an engine::DataError naming file and field (the game refuses to start); a missing
    // one is a warning in the log and the class defaults.
    static GameSettings checkDataFile();
    // The same for a file in hand: throws an engine::DataError listing every fault.
    static GameSettings fromFile(const engine::DataFile& file);
};
