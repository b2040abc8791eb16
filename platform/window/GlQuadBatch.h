#pragma once
// Quads gathered on the CPU and drawn in one call: particles, shadow discs and widgets.
// Its buffers only grow, so a steady frame allocates nothing.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/window/GlApi.h"

namespace platform {

struct QuadCorner {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec2 local;
};

class GlQuadBatch {
  public:
    GlQuadBatch() = default;
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;
    ~GlQuadBatch();

    // Corners counter-clockwise as seen (or in any consistent order: culling is off).
    void add(const QuadCorner (&corners)[4], const glm::vec4& colour);
    // An upright rectangle on the screen or any plane z = const.
    void addRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax,
                 const glm::vec4& colour, glm::vec2 localMin = {0, 0}, glm::vec2 localMax = {1, 1});
    bool empty() const { return quads_ == 0; }
    // Draws what was added with the bound program and state, then empties the batch.
    void flush();
    // Draw calls made by flush() so far.
    std::uint64_t draws() const { return draws_; }

  private:
    void ensureIndices(std::size_t quads);

    std::vector<float> vertices_;
    std::vector<GLuint> indices_;
    std::size_t quads_ = 0;
    std::uint64_t draws_ = 0;
    std::size_t indexCapacity_ = 0;  // quads the index buffer holds
    GLuint vao_ = 0;
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
};

}  // namespace platform
