#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/TrainingScene.h"

void registerGameScenes(engine::World& world) {
    world.registerScene(kTrainingSceneName, buildTrainingScene);
    world.registerScene(kLevelSceneName, buildLevelScene);
}

std::string defaultSceneName() {
    return "training";
}
