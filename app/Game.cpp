/*
 * Prepares a world to run the game and follows an autoplay run to its end. setUpWorld has to come
 * first, since it registers the scenes that openStartScene then looks up by name. openStartScene
 * loads the chosen scene and returns an AutoplayRun that refers to the level player, game player
 * or enemy fight it started. autoplayDone takes that record to tell whether the run can stop,
 * while printRunSummary searches the world for the players and writes their results to standard
 * output.
 */
#include "app/Game.h"

#include <iostream>

#include "autoplay/FightAutoplay.h"
#include "autoplay/GameAutoplay.h"
#include "autoplay/LevelAutoplay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/resources/DataError.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/enemies/EnemyFight.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/StartupScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelScene.h"
#include "game/shop/ShopPrices.h"
#include "game/sounds/SoundCatalogue.h"
#include "localization/LanguageDigits.h"
#include "localization/LanguageNumber.h"
#include "progression/GameSettings.h"
#include "progression/game_data.h"

namespace {

// "no scene named X; the scenes are: a, b, c"
std::string unknownSceneMessage(engine::World& world, const std::string& scene) {
    std::string names;
    for (const std::string& name : world.sceneNames())
        names += (names.empty() ? "" : ", ") + name;
    return "no scene named \"" + scene + "\"; the scenes are: " + names;
}

// Besides choosing the name, this writes the --level number into game_data, even when --scene
// decides the scene. "--level 7" alone gives level_no 7 and the level scene; adding "--scene X"
// keeps level_no 7 but opens X.
std::string startSceneName(engine::World& world, const CommandLine& options) {
    if (options.level) engine::SingleInstance<game_data>::instance(world).level_no = *options.level;
    if (options.scene) return *options.scene;
    return options.level ? std::string(kLevelSceneName) : defaultSceneName();
}

// Starts at most one player: the level's, the whole game's or the plain fight's, tried in that
// order. The enemy fight is separate and starts with or without --autoplay. The plain fight player
// is not kept in the record, so autoplayDone has to search for it.
AutoplayRun startAutoplayIfAsked(engine::World& world, const CommandLine& options) {
    AutoplayRun run;
    if (options.enemies && *options.enemies > 0) {
        run.referee = startEnemyFight(world, *options.enemies);
        if (!run.referee) {
            engine::Log::warning("--enemies: this scene has no fighter to fight them");
        }
    }
    if (!options.autoplay) return run;
    if (options.level && world.activeScene() == kLevelSceneName) {
        auto* level = world.createObject("LevelAutoplay")->addComponent<LevelAutoplay>();
        level->levelNumber = *options.level;
        run.level = level;
        return run;
    }
    const std::string& scene = world.activeScene();
    if (scene == kStartupSceneName || scene == kMainMenuSceneName) {
        GameAutoplay& game = GameAutoplay::startIn(world);
        // std::endl flushes each line, so progress can be followed while the run is still going.
        game.report = [](const std::string& line) { std::cout << line << std::endl; };
        run.game = &game;
        return run;
    }
    world.createObject("Autoplay")->addComponent<FightAutoplay>();
    return run;
}

}  // namespace

bool setUpWorld(engine::World& world, const CommandLine& options) {
    if (options.seed) engine::Random::seed(*options.seed);
    const bool scripted = options.scenario.has_value();
    // The relaunch verb puts the old in-memory store into the new world before it calls
    // setUpWorld. Installing a store here for a scripted run without a data folder would replace
    // it and lose what the scenario had saved.
    if (!scripted || options.dataDir) {
        std::optional<std::filesystem::path> dir;
        if (options.dataDir) dir = *options.dataDir;
        auto file = engine::SettingsStore::defaultFile(dir);
        world.system<engine::Settings>().install(engine::SettingsStore::openFile(file));
    }
    if (options.language) LanguageNumber::store(world, *options.language);
    useLanguageDigits(world);
    // Widgets take touches in every run, windowed or not.
    world.system<engine::UiSystem>();
    // Only a DataError becomes a refusal; any other exception passes to the caller. The scenes are
    // registered after these checks, so a refused world gets none of them.
    try {
        GameSettings::checkDataFile();
        checkShopDataFiles();  // a store with broken or missing prices does not open
        checkGameDataFiles();
        installGameSounds(world);
    } catch (const engine::DataError& e) {
        std::cerr << "kestrava: " << e.what() << "\n";
        return false;
    }
    registerGameScenes(world);
    return true;
}

bool autoplayDone(engine::World& world, const CommandLine& options, const AutoplayRun& run) {
    if (!options.autoplay) return false;
    // The first reference that is set decides alone. The searches further down are reached only
    // when all three are null, as in a plain --autoplay fight.
    if (GameAutoplay* game = run.game.get()) return game->finished();
    if (LevelAutoplay* level = run.level.get()) return level->finished();
    // The fight of --enemies is what counts (no search through a crowd's objects each frame).
    if (EnemyFightReferee* referee = run.referee.get()) return referee->decided();
    // Plays until the time is up or every level is won.
    if (GameAutoplay* game = world.findObjectOfType<GameAutoplay>()) return game->finished();
    if (LevelAutoplay* level = world.findObjectOfType<LevelAutoplay>()) return level->finished();
    // One undecided fight keeps the run going; without a referee in the world the loop has no
    // effect.
    for (EnemyFightReferee* referee : world.findObjectsOfType<EnemyFightReferee>()) {
        if (!referee->decided()) return false;
    }
    if (options.enemies && *options.enemies > 0) return true;  // the fight is what counts
    FightAutoplay* autoplay = world.findObjectOfType<FightAutoplay>();
    return autoplay && autoplay->finished();
}

// The account of a whole game or a level stands alone, while that of a fight player can be
// followed by the line about the enemies.
void printRunSummary(engine::World& world, const CommandLine& options) {
    if (!options.autoplay && !options.enemies) return;
    if (GameAutoplay* game = world.findObjectOfType<GameAutoplay>()) {
        std::cout << game->summary() << "\n";
        return;
    }
    if (LevelAutoplay* level = world.findObjectOfType<LevelAutoplay>()) {
        std::cout << level->summary() << "\n" << level->movesLine() << "\n";
        return;
    }
    if (FightAutoplay* autoplay = world.findObjectOfType<FightAutoplay>()) {
        std::cout << autoplay->summary() << "\n";
    }
    const std::string fights = enemyFightSummary(world);
    if (!fights.empty()) std::cout << fights << "\n";
}

// A record with every reference null is still a success, so callers test the optional itself. By
// the time an unknown scene is refused, level_no has already been written.
std::optional<AutoplayRun> openStartScene(engine::World& world, const CommandLine& options) {
    const std::string scene = startSceneName(world, options);
    if (!world.hasScene(scene)) {
        std::cerr << "kestrava: " << unknownSceneMessage(world, scene) << "\n";
        return std::nullopt;
    }
    world.loadScene(scene);
    return startAutoplayIfAsked(world, options);
}
