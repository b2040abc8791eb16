#include "game/scenes/GameScenes.h"

#include "engine/core/World.h"

void registerGameScenes(engine::World& world) {
    (void)world;
}

std::string defaultSceneName() {
    return "training";
}
