#pragma once
// One wave of a level: how many enemies it takes to clear it, which enemy templates it draws
// from and, on levels walked area by area, the stretch of street it is fought in and the
// enemies already standing there.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class BoxCollider;
}

struct EnemyWave {
    std::string WaveName = "Wave";
    engine::Ref<engine::BoxCollider> AreaCollider;
    std::vector<engine::ObjectRef> EnemyList;
    int NumOfEnemies_In_Wave = 0;
    // Template names this wave spawns from, picked uniformly (a name listed twice comes twice
    // as often). Empty: the wave system's own list.
    std::vector<std::string> EnemyTypes;
};
