/*
 * Fills a GameSettings from JSON along two routes that share readFields(). load() takes the record
 * through the world's resources, logs its faults and still returns a result, while checkDataFile()
 * opens the file itself and hands it to fromFile(), where check() turns kept faults into an
 * exception.
 */
#include "progression/GameSettings.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/DataRoot.h"
#include "engine/resources/Resources.h"

namespace {

const std::string kFileName = std::string(GameSettings::kResourceName) + ".json";

// Each fault is kept in the file's list; the field keeps its class default.
void readFields(const engine::DataNode& root, GameSettings& s) {
    if (!root.isObject()) {
        root.report(root.error("expected an object, got " + root.kind()));
        return;
    }
    // An absent key is skipped before read() is reached, so leaving a field out is no fault.
    auto optional = [&](const char* key, auto& out, auto lowest, auto highest) {
        if (root.has(key)) root.read(key, out, lowest, highest);
    };
    optional("timeScale", s.timeScale, 0.0f, 100.0f);
    optional("framerate", s.framerate, -1, 1000);
    optional("MusicVolume", s.MusicVolume, 0.0f, 1.0f);
    optional("SFXVolume", s.SFXVolume, 0.0f, 1.0f);
    if (root.has("showFPSCounter")) root.read("showFPSCounter", s.showFPSCounter);
    root.checkKnownFields({"timeScale", "framerate", "MusicVolume", "SFXVolume", "showFPSCounter"});
}

}  // namespace

std::optional<GameSettings> GameSettings::load(engine::World& world) {
    std::optional<nlohmann::json> record =
        world.system<engine::Resources>().loadJson(kResourceName);
    if (!record) return std::nullopt;
    GameSettings s;
    // The JSON is moved out of `record` here, so `record` must not be read after this line.
    const engine::DataFile file(engine::DataRoot::displayName(kFileName), std::move(*record));
    readFields(file.root(), s);
    file.report();
    return s;
}

GameSettings GameSettings::checkDataFile() {
    GameSettings s;
    std::error_code ec;
    // With `ec` passed, a failed lookup gives false instead of throwing, so a path that cannot be
    // examined also counts as missing.
    if (!std::filesystem::exists(engine::DataRoot::file(kFileName), ec)) {
        engine::Log::warning(engine::DataRoot::displayName(kFileName) +
                             " is missing; the game settings keep their class defaults");
        return s;
    }
    return fromFile(engine::DataReader::open(kFileName));
}

GameSettings GameSettings::fromFile(const engine::DataFile& file) {
    GameSettings s;
    readFields(file.root(), s);
    file.check();
    return s;
}
