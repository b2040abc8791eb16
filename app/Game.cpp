#include "Game.h"

#include <iostream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/DataError.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/sounds/SoundCatalogue.h"

bool setUpWorld(engine::World& world, const CommandLine& options) {
    if (options.seed) engine::Random::seed(*options.seed);
    const bool scripted = options.scenario.has_value();
    if (!scripted || options.dataDir) {
        std::optional<std::filesystem::path> dir;
        if (options.dataDir) dir = *options.dataDir;
        auto file = engine::SettingsStore::defaultFile(dir);
        world.system<engine::Settings>().install(engine::SettingsStore::openFile(file));
    }
    // Widgets take touches in every run, windowed or not.
    world.system<engine::UiSystem>();
    try {
        installGameSounds(world);
    } catch (const engine::DataError& e) {
        std::cerr << "kestrava: " << e.what() << "\n";
        return false;
    }
    registerGameScenes(world);
    return true;
}

void startAutoplayIfAsked(engine::World& world, const CommandLine& options) {
    if (!options.autoplay) return;
    (void)world;
    engine::Log::warning("autoplay: this build has no built-in player yet");
}

void printRunSummary(engine::World& world, const CommandLine& options) {
    (void)world;
    (void)options;
}
