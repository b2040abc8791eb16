#include "game/rigs/RigMeshes.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshShapes.h"

namespace {
// A rig's round part goes round in half its sides while it is small on the screen, never in
// fewer than eight (its stand-in then serves up to about 40 pixels across); the stand-in takes
// half the rings too.
int coarser(int count, int least) {
    return std::max(count / 2, least);
}

std::shared_ptr<engine::Mesh> withCoarse(std::shared_ptr<engine::Mesh> mesh, int segments,
                                         int coarseSegments, std::shared_ptr<engine::Mesh> coarse) {
    if (coarseSegments < segments) {
        mesh->coarse = std::move(coarse);
        mesh->coarseBelow = engine::coarseBelowShare(coarseSegments);
    }
    return mesh;
}
}  // namespace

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
    return shared({Shape::Sphere, radius, 0.0f, 0.0f, segments, rings}, [&] {
        const int few = coarser(segments, 8);
        auto coarse = engine::makeSphere(radius, few, coarser(rings, 4));
        // Heads and fists of sixteen sides or more have a middle step of three quarters of
        // their sides as well: from about 40 to 90 pixels across it looks as round.
        const int middle = segments * 3 / 4;
        if (middle > few) {
            coarse = withCoarse(engine::makeSphere(radius, middle, std::max(rings * 3 / 4, 4)),
                                middle, few, std::move(coarse));
            return withCoarse(engine::makeSphere(radius, segments, rings), segments, middle,
                              std::move(coarse));
        }
        return withCoarse(engine::makeSphere(radius, segments, rings), segments, few,
                          std::move(coarse));
    });
}

std::shared_ptr<engine::Mesh> RigMeshes::capsule(float radius, float height, int segments,
                                                 int rings) {
    return shared({Shape::Capsule, radius, height, 0.0f, segments, rings}, [&] {
        const int few = coarser(segments, 8);
        return withCoarse(engine::makeCapsule(radius, height, segments, rings), segments, few,
                          engine::makeCapsule(radius, height, few, coarser(rings, 2)));
    });
}

std::shared_ptr<engine::Mesh> RigMeshes::cylinder(float radius, float height, int segments) {
    return shared({Shape::Cylinder, radius, height, 0.0f, segments, 0}, [&] {
        const int few = coarser(segments, 8);
        return withCoarse(engine::makeCylinder(radius, height, segments), segments, few,
                          engine::makeCylinder(radius, height, few));
    });
}
