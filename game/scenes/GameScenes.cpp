#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"
#include "game/scenes/TrainingScene.h"

void registerGameScenes(engine::World& world) {
    world.registerScene(kTrainingSceneName, buildTrainingScene);
}

std::string defaultSceneName() {
    return "training";
}
