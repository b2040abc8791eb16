// Any bytes as a JSON data file, through the reader and then through every loader of the game's
// data files. Refusing the file with a DataError is the expected outcome; anything else that
// escapes, and every memory or undefined-behaviour fault, is a finding.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/DataError.h"
#include "engine/resources/DataReader.h"
#include "game/enemies/EnemyDataReader.h"
#include "game/fighters/FighterDataReader.h"
#include "game/levels/LevelDataReader.h"
#include "game/sounds/SoundRecipeReader.h"
#include "level/CamShakeData.h"
#include "progression/GameSettings.h"
#include "progression/PriceTable.h"

namespace {

// The names the game's own files give the loaders to check against, read once.
struct Checks {
    FighterNameChecks fighters;
    LevelNameChecks levels;
};

const Checks& checks() {
    static const Checks made = [] {
        Checks c;
        try {
            c.fighters = gameFighterNameChecks();
            c.levels = gameLevelNameChecks();
        } catch (const engine::DataError&) {
            // Without the game's data the loaders check against empty name lists.
        }
        return c;
    }();
    return made;
}

template <class Load>
void tryLoader(const engine::DataFile& file, Load load) {
    try {
        load(file);
    } catch (const engine::DataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    checks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<engine::DataFile> file;
    try {
        file.emplace(engine::DataReader::parse(
            std::string_view(reinterpret_cast<const char*>(data), size), "data/fuzz.json"));
    } catch (const engine::DataError&) {
        return 0;
    }
    // Each loader gets a fresh copy: a loader's collected faults stay its own.
    const auto fresh = [&] { return engine::DataFile(file->name(), file->root().json()); };
    tryLoader(fresh(), [](const auto& f) { readSoundCatalogue(f); });
    tryLoader(fresh(), [](const auto& f) { readFighterRoster(f, checks().fighters); });
    tryLoader(fresh(), [](const auto& f) { readEnemyRoster(f, checks().fighters); });
    tryLoader(fresh(), [](const auto& f) { readLevelTable(f, checks().levels); });
    tryLoader(fresh(), [](const auto& f) { readCamShakeData(f); });
    tryLoader(fresh(), [](const auto& f) { GameSettings::fromFile(f); });
    tryLoader(fresh(), [](const engine::DataFile& f) { readPriceTable(f); });
    engine::Log::clear();
    return 0;
}
