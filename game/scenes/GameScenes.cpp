/*
 * Gives the world a builder for each scene name. Registration only stores the builders, and a
 * scene's objects are made when its builder runs. The menu builders place the language manager
 * themselves, while the training and level scenes are registered with their build functions
 * directly.
 */
#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/World.h"
#include "game/enemies/EnemyDataReader.h"
#include "game/fighters/FighterDataReader.h"
#include "game/levels/LevelDataReader.h"
#include "game/menus/LinksDataReader.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/StartupScene.h"
#include "game/sceneries/Sceneries.h"
#include "game/scenes/LanguageManagerObject.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/TrainingScene.h"
#include "level/CamShakeData.h"

void registerGameScenes(engine::World& world) {
    // The language manager goes first, so the menus' labels translate as they are made.
    world.registerScene(kStartupSceneName, [](engine::World& w) {
        placeLanguageManager(w);
        buildStartupScene(w);
    });
    world.registerScene(kMainMenuSceneName, [](engine::World& w) {
        placeLanguageManager(w);
        buildMainMenuScene(w);
    });
    world.registerScene(kTrainingSceneName, buildTrainingScene);
    world.registerScene(kLevelSceneName, buildLevelScene);
    // The builder captures a view, not a copy, so the name's characters must outlive this loop for
    // as long as the scene can be loaded.
    for (std::string_view scenery : sceneries::levelSceneryNames())
        world.registerScene(std::string(kSceneryPreviewPrefix) + std::string(scenery),
                            [scenery](engine::World& w) { buildSceneryPreview(w, scenery); });
}

// The results are not used here. The first reader to throw ends the run of checks, so later files
// go unread.
void checkGameDataFiles() {
    readFighterRoster(kFightersDataFile, gameFighterNameChecks());
    readEnemyRoster(kEnemiesDataFile, gameFighterNameChecks());
    readLevelTable(kLevelsDataFile, gameLevelNameChecks());
    readCamShakeData();
    loadMenuLinks();
}

std::string defaultSceneName() {
    return kStartupSceneName;
}
