#pragma once
// The Bullet shape a collider builds for one world scale, and what keeps it valid. Bodies
// share it with the collider, so a collider destroyed mid-frame never leaves a body holding
// a freed shape until the body is rebuilt.
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

struct ColliderShape {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> parts;  // children of a compound shape
    std::shared_ptr<void> data;                            // mesh arrays the shape reads
};

}  // namespace engine
