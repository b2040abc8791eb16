#pragma once
// A small painter for the menu's pictures, drawn once at start: soft-edged rounded boxes,
// discs, rings and stars with vertical gradients, in straight RGBA.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/picture/RgbaPicture.h"

class MenuPainter {
  public:
    MenuPainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // `top` at the shape's upper edge blending to `bottom` at its lower edge.
    void gradient(glm::vec4 top, glm::vec4 bottom);
    void roundedBox(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 top, glm::vec4 bottom);
    void disc(glm::vec2 centre, float radius, glm::vec4 top, glm::vec4 bottom);
    void ring(glm::vec2 centre, float radius, float thickness, glm::vec4 colour);
    void star(glm::vec2 centre, float outer, float inner, glm::vec4 top, glm::vec4 bottom);
    void glow(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour);
    // Any shape given as a signed distance (negative inside), in pixels.
    void shape(const std::function<float(glm::vec2)>& distance, float yTop, float yBottom,
               glm::vec4 top, glm::vec4 bottom);

    engine::RgbaPicture picture() const;

  private:
    void blend(int x, int y, glm::vec4 colour);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};
