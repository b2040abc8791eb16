#pragma once
// What a contact tells both objects involved. Colliders belong to engine/physics; core only
// passes them through.
#include <glm/glm.hpp>

namespace engine {

class Collider;
class SceneObject;

struct Collision {
    Collider* collider = nullptr;   // the other object's collider
    SceneObject* object = nullptr;  // the other object
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace engine
