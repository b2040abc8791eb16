#include "game/rigs/RigMeshes.h"

#include "engine/core/World.h"
#include "engine/render/MeshShapes.h"

RigMeshes& RigMeshes::of(engine::World& world) {
    return world.system<RigMeshes>();
}

template <class Make>
std::shared_ptr<engine::Mesh> RigMeshes::shared(const Key& key, Make&& make) {
    auto it = meshes_.find(key);
    if (it == meshes_.end()) it = meshes_.emplace(key, make()).first;
    return it->second;
}

std::shared_ptr<engine::Mesh> RigMeshes::box(const glm::vec3& size) {
    return shared({Shape::Box, size.x, size.y, size.z, 0, 0},
                  [&] { return engine::makeBox(size); });
}

std::shared_ptr<engine::Mesh> RigMeshes::sphere(float radius, int segments, int rings) {
    return shared({Shape::Sphere, radius, 0.0f, 0.0f, segments, rings},
                  [&] { return engine::makeSphere(radius, segments, rings); });
}

std::shared_ptr<engine::Mesh> RigMeshes::capsule(float radius, float height, int segments,
                                                 int rings) {
    return shared({Shape::Capsule, radius, height, 0.0f, segments, rings},
                  [&] { return engine::makeCapsule(radius, height, segments, rings); });
}

std::shared_ptr<engine::Mesh> RigMeshes::cylinder(float radius, float height, int segments) {
    return shared({Shape::Cylinder, radius, height, 0.0f, segments, 0},
                  [&] { return engine::makeCylinder(radius, height, segments); });
}
