#pragma once
// A small painter for the pictures the game draws in code once at start (menu plates, shop
// icons, HUD badges, portraits): soft-edged shapes blended over what is there, or every pixel
// written as a function gives it, in straight RGBA, each channel 0..1 until the picture is made.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/picture/RgbaPicture.h"

namespace engine {

class PicturePainter {
  public:
    PicturePainter(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Every pixel as `shade` gives it at the pixel's centre, in picture units (0..1 each way,
    // y down), written over nothing.
    void fill(const std::function<glm::vec4(float u, float v)>& shade);
    // `colour` blended in wherever `coverage` is above 0 (1 inside, soft at the edge); both are
    // asked at the pixel's centre, in pixels.
    void paint(const std::function<float(float x, float y)>& coverage,
               const std::function<glm::vec4(float x, float y)>& colour);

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

    RgbaPicture picture() const;

  private:
    void blend(int x, int y, glm::vec4 colour);

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;
};

}  // namespace engine
