#pragma once
// The level scene "1": plays the level in game_data.level_no. It opens paused behind the
// start panel with the chosen fighter, the level's scenery and the waves ready; the tap on
// the panel starts the fight, and the level controller ends it won or lost.
#include "progression/SceneFlow.h"

namespace engine {
class World;
}

inline constexpr const char* kLevelSceneName = SceneFlow::kLevelScene;

void buildLevelScene(engine::World& world);
