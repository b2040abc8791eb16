/*
 * Collects quads as interleaved floats, four corners each, and sends them to the GPU in one
 * indexed draw. Adding touches no GL state; flush() creates the GL objects on first use, uploads,
 * draws and empties the batch. The program, texture and blending that count are those bound at
 * flush(), so a caller has to flush before changing them.
 */
#include "platform/window/GlQuadBatch.h"

namespace platform {
namespace {
constexpr int kFloatsPerVertex = 3 + 2 + 4 + 2;  // position, uv, colour, local
}

GlQuadBatch::~GlQuadBatch() {
    if (!gl.DeleteBuffers) return;
    if (vao_) gl.DeleteVertexArrays(1, &vao_);
    if (vbo_) gl.DeleteBuffers(1, &vbo_);
    if (ibo_) gl.DeleteBuffers(1, &ibo_);
}

void GlQuadBatch::add(const QuadCorner (&corners)[4], const glm::vec4& colour) {
    for (const QuadCorner& c : corners) {
        const float v[kFloatsPerVertex] = {c.position.x, c.position.y, c.position.z, c.uv.x,
                                           c.uv.y,       colour.r,     colour.g,     colour.b,
                                           colour.a,     c.local.x,    c.local.y};
        vertices_.insert(vertices_.end(), std::begin(v), std::end(v));
    }
    ++quads_;
}

void GlQuadBatch::addRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                          const glm::vec4& colour, glm::vec2 localMin, glm::vec2 localMax) {
    // Corners run round the rectangle, as the shared index pattern splits a quad along the
    // diagonal from corner 0 to corner 2.
    const QuadCorner corners[4] = {
        {{min.x, min.y, 0.0f}, {uvMin.x, uvMin.y}, {localMin.x, localMin.y}},
        {{max.x, min.y, 0.0f}, {uvMax.x, uvMin.y}, {localMax.x, localMin.y}},
        {{max.x, max.y, 0.0f}, {uvMax.x, uvMax.y}, {localMax.x, localMax.y}},
        {{min.x, max.y, 0.0f}, {uvMin.x, uvMax.y}, {localMin.x, localMax.y}},
    };
    add(corners, colour);
}

// Must run with vao_ bound, since the element buffer binding is stored in it. The pattern never
// depends on the quads' contents, so it is rebuilt only to grow: from a capacity of 64, a need of
// 200 doubles to 128 and then 256.
void GlQuadBatch::ensureIndices(std::size_t quads) {
    if (quads <= indexCapacity_) return;
    std::size_t capacity = std::max<std::size_t>(64, indexCapacity_ * 2);
    while (capacity < quads)
        capacity *= 2;
    indices_.clear();
    for (std::size_t q = 0; q < capacity; ++q) {
        // Quad 1 starts at vertex 4 and gives the triangles 4, 5, 6 and 4, 6, 7.
        auto b = static_cast<GLuint>(q * 4);
        indices_.insert(indices_.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                  static_cast<GLsizeiptr>(indices_.size() * sizeof(GLuint)), indices_.data(),
                  GL_STATIC_DRAW);
    indexCapacity_ = capacity;
}

void GlQuadBatch::flush() {
    if (quads_ == 0) return;
    if (!vao_) {
        gl.GenVertexArrays(1, &vao_);
        gl.GenBuffers(1, &vbo_);
        gl.GenBuffers(1, &ibo_);
        gl.BindVertexArray(vao_);
        gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Attribute pointers capture the array buffer bound at this moment, so vbo_ is bound
        // first.
        describeFloatAttributes({3, 2, 4, 2});
    }
    gl.BindVertexArray(vao_);
    ensureIndices(quads_);
    gl.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Orphaning the old store lets the driver keep drawing from it while we refill.
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                  vertices_.data(), GL_STREAM_DRAW);
    gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_ * 6), GL_UNSIGNED_INT, nullptr);
    ++draws_;
    gl.BindVertexArray(0);
    // clear() keeps the vector's capacity for the next batch.
    vertices_.clear();
    quads_ = 0;
}

}  // namespace platform
