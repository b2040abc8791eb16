#pragma once
// A spawn point that, like the scenery's entrance, takes its place only when a spawner asks
// just before an enemy appears: here it steps one unit down -x each time it is asked.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "level/WaveNames.h"

class SteppingSpawnPoint : public engine::Component {
    KE_COMPONENT(SteppingSpawnPoint, engine::Component)
  public:
    static void bindOperations(engine::Operations<SteppingSpawnPoint>& ops) {
        ops.bind<&SteppingSpawnPoint::PlaceForNextEnemy>(waves::kPlaceForNextEnemy);
    }
    void PlaceForNextEnemy() {
        ++asked;
        transform().setPosition(transform().position() - glm::vec3(1.0f, 0.0f, 0.0f));
    }
    int asked = 0;
};
