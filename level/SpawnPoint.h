#pragma once
// Where the next enemy appears at a spawn point. The point is asked first, so that one which
// keeps itself where the next enemy should come from (the scenery's entrance, ahead of the
// fighter on the side it faces) takes its place then, and only then.
#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

glm::vec3 nextSpawnPosition(engine::SceneObject& point);
