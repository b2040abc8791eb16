#pragma once
// The parts of a picture worth drawing: boxes in texture coordinates (v up, as the textures
// are uploaded) that together hold every texel with any alpha and the neighbours smooth
// filtering reads beside it. A round button, a ring or a line of text is drawn over these
// instead of its whole square: the pixels left out would have come out fully transparent
// anyway, and blending them is most of what an interface costs a software renderer.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace platform {

struct UvBox {
    glm::vec2 min{0.0f};
    glm::vec2 max{1.0f};
};

class VisibleParts {
  public:
    // Rows from the top, RGBA.
    void measure(int width, int height, const std::uint8_t* rgba);
    // Empty when nothing shows; one box over the whole picture when all of it may.
    const std::vector<UvBox>& boxes() const { return boxes_; }
    bool whole() const { return whole_; }

  private:
    std::vector<UvBox> boxes_{UvBox{}};
    bool whole_ = true;
};

}  // namespace platform
