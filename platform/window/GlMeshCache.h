#pragma once
// GPU copies of meshes, one per Mesh object, uploaded again when the mesh's revision moves
// and dropped once the mesh itself is gone.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "platform/window/GlApi.h"

namespace platform {

struct GlMesh {
    GLuint vao = 0;
    GLuint buffers[2] = {0, 0};  // vertices, indices
    GLsizei indexCount = 0;
    std::uint64_t revision = 0;
};

class GlMeshCache {
  public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // Null for a mesh that cannot be drawn (see Mesh::isValid).
    const GlMesh* get(const std::shared_ptr<engine::Mesh>& mesh);
    // Vertex attributes from `first` on, `count` of them, that every copy of a mesh brings
    // (drawn instanced): each mesh's vertex array has them on, advancing once per copy, from
    // its upload on. Their buffer and places are the drawer's to point, before each draw.
    void setPerCopyAttributes(GLuint first, GLuint count);
    // Frees the copies of meshes nobody holds any more.
    void collect();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::weak_ptr<engine::Mesh> owner;
        GlMesh mesh;
    };
    void upload(const engine::Mesh& mesh, GlMesh& out);
    static void release(GlMesh& m);

    std::unordered_map<const engine::Mesh*, Entry> entries_;
    std::vector<float> scratch_;
    GLuint firstPerCopy_ = 0, perCopyCount_ = 0;
};

}  // namespace platform
