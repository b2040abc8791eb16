/*
 * Looks up GPU copies by mesh address and builds or refreshes them on demand, interleaving the
 * vertex data through one shared scratch array. Weak pointers let the cache notice a dead mesh
 * without keeping it alive; its GL objects then go at the next lookup of that address, in a sweep,
 * or at destruction. The per-copy attribute range has to be set before the first upload, because a
 * vertex array picks it up only there.
 */
#include "platform/window/GlMeshCache.h"

#include "engine/core/Log.h"

namespace platform {
namespace {
constexpr int kFloatsPerVertex = 3 + 3 + 4 + 2;  // position, normal, colour, uv
}

GlMeshCache::~GlMeshCache() {
    for (auto& [key, e] : entries_)
        release(e.mesh);
}

void GlMeshCache::release(GlMesh& m) {
    // Without loaded GL entry points there is nothing to call, so the names are left as they are.
    if (!gl.DeleteBuffers) return;
    if (m.vao) gl.DeleteVertexArrays(1, &m.vao);
    if (m.buffers[0]) gl.DeleteBuffers(2, m.buffers);
    m = {};
}

const GlMesh* GlMeshCache::get(const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto it = entries_.find(mesh.get());
    // Same address but a different, newer mesh: the old one died and its slot was reused.
    if (it != entries_.end() && it->second.owner.expired()) {
        release(it->second.mesh);
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        if (!mesh->isValid()) return nullptr;
        it = entries_.emplace(mesh.get(), Entry{mesh, {}}).first;
        upload(*mesh, it->second.mesh);
    } else if (it->second.mesh.revision != mesh->revision()) {
        // The older copy stays cached but is not handed out. Its revision still differs, so a
        // later call tries again.
        if (!mesh->isValid()) return nullptr;
        upload(*mesh, it->second.mesh);
    }
    // Map nodes stay put when the table grows, so the pointer holds until its entry is erased, and
    // drawing code may keep it through a frame.
    return &it->second.mesh;
}

void GlMeshCache::setPerCopyAttributes(GLuint first, GLuint count) {
    firstPerCopy_ = first;
    perCopyCount_ = count;
}

void GlMeshCache::collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired()) {
            release(it->second.mesh);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::upload(const engine::Mesh& mesh, GlMesh& out) {
    const std::size_t n = mesh.positions.size();
    scratch_.resize(n * kFloatsPerVertex);
    float* v = scratch_.data();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& p = mesh.positions[i];
        const glm::vec3& nn = mesh.normals[i];
        glm::vec4 c = mesh.colours.empty() ? glm::vec4(1.0f) : mesh.colours[i];
        glm::vec2 uv = mesh.uvs.empty() ? glm::vec2(0.0f) : mesh.uvs[i];
        const float values[kFloatsPerVertex] = {p.x, p.y, p.z, nn.x, nn.y, nn.z,
                                                c.r, c.g, c.b, c.a,  uv.x, uv.y};
        std::copy(std::begin(values), std::end(values), v + i * kFloatsPerVertex);
    }
    if (!out.vao) {
        gl.GenVertexArrays(1, &out.vao);
        gl.GenBuffers(2, out.buffers);
    }
    gl.BindVertexArray(out.vao);
    gl.BindBuffer(GL_ARRAY_BUFFER, out.buffers[0]);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)),
                  scratch_.data(), GL_STATIC_DRAW);
    // The vertex array bound above records this binding, so a draw needs to bind only the vertex
    // array.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, out.buffers[1]);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                  mesh.indices.data(), GL_STATIC_DRAW);
    describeFloatAttributes({3, 3, 4, 2});
    // With firstPerCopy_ 4 and perCopyCount_ 9, locations 4 to 12 are switched on and step once
    // per copy.
    for (GLuint location = firstPerCopy_; location < firstPerCopy_ + perCopyCount_; ++location) {
        gl.EnableVertexAttribArray(location);
        gl.VertexAttribDivisor(location, 1);
    }
    gl.BindVertexArray(0);
    out.indexCount = static_cast<GLsizei>(mesh.indices.size());
    out.revision = mesh.revision();
}

}  // namespace platform
