#pragma once
// The program behind particles, shadow discs and widgets (see shaders::kQuadFragment).
#include <glm/glm.hpp>

#include "platform/window/GlProgram.h"

namespace platform {

enum class QuadMode { Flat = 0, Textured = 1, SoftDisc = 2 };

class GlQuadShader {
  public:
    bool build(bool gles);
    void begin(const glm::mat4& viewProjection) const;
    void setMode(QuadMode mode) const;
    // Keeps the part of the quad within `amount` of a turn from `originDirection`.
    void setRadial(glm::vec2 originDirection, float amount, bool clockwise) const;
    void clearRadial() const;

  private:
    GlProgram program_;
    GLint viewProjection_ = -1, texture_ = -1, mode_ = -1, radial_ = -1;
};

}  // namespace platform
