/*
 * The position is read after the message, so a move made in answering counts.
 */
#include "level/SpawnPoint.h"

#include "engine/core/SceneObject.h"
#include "level/WaveNames.h"

glm::vec3 nextSpawnPosition(engine::SceneObject& point) {
    point.sendMessage(waves::kPlaceForNextEnemy);
    return point.transform().position();
}
