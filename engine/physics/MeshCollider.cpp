/*
 * Checks and stores a triangle mesh, then builds one of three Bullet shapes from it: an empty
 * shape, a convex hull, or an exact triangle mesh. Changes go through shapeChanged(), while the
 * scale is multiplied into the vertices each time a shape is built.
 */
#include "engine/physics/MeshCollider.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderShape.h"

namespace engine {
namespace {

// The scaled copy of a mesh that Bullet's triangle shape reads from.
struct TriangleData {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> array;
};

}  // namespace

bool MeshCollider::setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices) {
    if (indices.size() % 3 != 0) {
        Log::error("Mesh collider on '" + object().name() + "' refused: " +
                   std::to_string(indices.size()) + " indices do not make whole triangles");
        return false;
    }
    // All indices are checked before anything is stored, so a refusal leaves the old mesh whole.
    // With 4 vertices the highest index accepted is 3. An empty mesh passes and builds an empty
    // shape.
    for (std::uint32_t i : indices) {
        if (i >= vertices.size()) {
            Log::error("Mesh collider on '" + object().name() + "' refused: index " +
                       std::to_string(i) + " is past its " + std::to_string(vertices.size()) +
                       " vertices");
            return false;
        }
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    shapeChanged();
    return true;
}

void MeshCollider::setConvex(bool convex) {
    if (convex_ == convex) return;
    convex_ = convex;
    shapeChanged();
}

std::shared_ptr<ColliderShape> MeshCollider::buildShape(const glm::vec3& scale,
                                                        bool forBody) const {
    auto built = std::make_shared<ColliderShape>();
    // A hull needs only vertices, so missing indices matter just for the exact mesh.
    if (vertices_.empty() || (!convex_ && !forBody && indices_.empty())) {
        built->shape = std::make_unique<btEmptyShape>();
        return built;
    }
    if (convex_ || forBody) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounding box update, which is then done once after the last
        // point.
        for (const glm::vec3& v : vertices_)
            hull->addPoint(toBt(v * scale), false);
        hull->recalcLocalAabb();
        built->shape = std::move(hull);
        return built;
    }
    // Bullet's vertex array keeps pointers to these buffers instead of copying them, so they are
    // stored in the returned shape's data and must not be resized afterwards.
    auto data = std::make_shared<TriangleData>();
    data->vertices.reserve(vertices_.size() * 3);
    for (const glm::vec3& v : vertices_) {
        const glm::vec3 s = v * scale;
        data->vertices.insert(data->vertices.end(), {s.x, s.y, s.z});
    }
    data->indices.assign(indices_.begin(), indices_.end());
    // Bullet takes the triangle count and strides in bytes: 12 indices make 4 triangles.
    data->array = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(data->indices.size() / 3), data->indices.data(),
        static_cast<int>(3 * sizeof(int)), static_cast<int>(vertices_.size()),
        data->vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
    built->shape = std::make_unique<btBvhTriangleMeshShape>(data->array.get(), true);
    built->data = data;
    return built;
}

}  // namespace engine
