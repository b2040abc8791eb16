#include "progression/GameSettings.h"

#include "engine/core/World.h"
#include "engine/resources/DataFile.h"
#include "engine/resources/DataRoot.h"
#include "engine/resources/Resources.h"

std::optional<GameSettings> GameSettings::load(engine::World& world) {
    std::optional<nlohmann::json> record =
        world.system<engine::Resources>().loadJson(kResourceName);
    if (!record) return std::nullopt;
    GameSettings s;
    const engine::DataFile file(engine::DataRoot::displayName(std::string(kResourceName) + ".json"),
                                std::move(*record));
    const engine::DataNode root = file.root();
    if (!root.isObject()) {
        root.report(root.error("expected an object, got " + root.kind()));
    } else {
        auto optional = [&](const char* key, auto& out, auto lowest, auto highest) {
            if (root.has(key)) root.read(key, out, lowest, highest);
        };
        optional("timeScale", s.timeScale, 0.0f, 100.0f);
        optional("framerate", s.framerate, -1, 1000);
        optional("MusicVolume", s.MusicVolume, 0.0f, 1.0f);
        optional("SFXVolume", s.SFXVolume, 0.0f, 1.0f);
        if (root.has("showFPSCounter")) root.read("showFPSCounter", s.showFPSCounter);
    }
    file.report();
    return s;
}
