#include "game/scenes/GameScenes.h"

#include <string>

#include "engine/core/World.h"
#include "game/sceneries/Sceneries.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/TrainingScene.h"

void registerGameScenes(engine::World& world) {
    world.registerScene(kTrainingSceneName, buildTrainingScene);
    world.registerScene(kLevelSceneName, buildLevelScene);
    for (std::string_view scenery : sceneries::levelSceneryNames())
        world.registerScene(std::string(kSceneryPreviewPrefix) + std::string(scenery),
                            [scenery](engine::World& w) { buildSceneryPreview(w, scenery); });
}

std::string defaultSceneName() {
    return "training";
}
