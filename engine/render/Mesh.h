#pragma once
// Triangles of one object: positions with normals, optional per-vertex colours and texture
// coordinates, and indices (three per triangle, counter-clockwise seen from the front in a
// right-handed frame). Renderers cache their GPU copy per Mesh and re-upload it when
// `revision` changes, so call markChanged() after editing the arrays.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"

namespace engine {

struct Mesh {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> colours;  // empty, or one per position
    std::vector<glm::vec2> uvs;      // empty, or one per position
    std::vector<std::uint32_t> indices;
    // A cheaper stand-in drawn while the mesh is small on the screen, and the share of the
    // screen's height below which it serves (see MeshDetail.h); null for none.
    std::shared_ptr<Mesh> coarse;
    float coarseBelow = 0.0f;

    std::size_t vertexCount() const { return positions.size(); }
    std::size_t triangleCount() const { return indices.size() / 3; }

    const Aabb& bounds() const { return bounds_; }
    std::uint64_t revision() const { return revision_; }
    // Recomputes the bounds and tells renderers to upload the arrays again.
    void markChanged();
    // Smooth normals from the triangles, weighted by their area.
    void recalculateNormals();
    // Empty arrays and indices that point past the positions make a mesh unusable.
    bool isValid() const;

    // Appends another mesh's triangles, moved by `m` (normals turned with it).
    void append(const Mesh& other, const glm::mat4& m);

  private:
    Aabb bounds_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
