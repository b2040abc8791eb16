#pragma once
// The programs behind particles, shadow discs and widgets (see shaders::kQuadFragment): one
// for each way of filling a quad, with and without a radial cut, so a pixel runs only the
// work its quad needs (a software renderer would otherwise run every branch for every pixel).
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

#include "platform/window/GlProgram.h"

namespace platform {

// Copy draws the texture as it is, unblended and uncoloured: a software renderer turns that
// into a plain copy of texels, many times cheaper than running a shader for every pixel.
enum class QuadMode { Flat = 0, Textured = 1, SoftDisc = 2, Copy = 3 };

class GlQuadShader {
  public:
    bool build(bool gles);
    // Starts drawing quads with this matrix, flat and uncut.
    void begin(const glm::mat4& viewProjection);
    void setMode(QuadMode mode);
    // Keeps the part of the quad within `amount` of a turn from `originDirection`.
    void setRadial(glm::vec2 originDirection, float amount, bool clockwise);
    void clearRadial();

  private:
    static constexpr int kModes = 4;
    struct Variant {
        GlProgram program;
        GLint viewProjection = -1, texture = -1, radial = -1;
        std::uint64_t matrixVersion = 0;  // the matrix last handed to this program
    };
    Variant& variant(QuadMode mode, bool radial);
    // Puts the variant for the current mode and cut in use, with the current matrix.
    void use();

    std::array<Variant, 2 * kModes> variants_;
    glm::mat4 viewProjection_{1.0f};
    std::uint64_t matrixVersion_ = 0;
    QuadMode mode_ = QuadMode::Flat;
    bool radial_ = false;
};

}  // namespace platform
