#pragma once
// Small helpers the files of EnemyActions share; not for use outside the enemy's body.
#include <glm/glm.hpp>

#include "engine/core/World.h"

namespace enemyactions {

inline glm::vec3 normalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

// The main camera's shake and slow motion answer these messages; a camera without them
// simply ignores the blow.
inline void tellMainCamera(engine::World& world, engine::Name operation, float value) {
    if (engine::SceneObject* camera = world.findWithTag("MainCamera"))
        camera->sendMessage(operation, value);
}

}  // namespace enemyactions
