/*
 * Builds one program per fill mode and radial choice and switches between them as the mode or cut
 * changes. The matrix is kept here with a version number and handed to a program only when that
 * program comes into use with an older one. begin() comes first, then setMode(), then setRadial()
 * where a cut is wanted.
 */
#include "platform/window/GlQuadShader.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/window/GlShaders.h"

namespace platform {

GlQuadShader::Variant& GlQuadShader::variant(QuadMode mode, bool radial) {
    // Uncut variants fill slots 0 to 3 and radial ones 4 to 7: SoftDisc (2) with a cut is slot 6.
    return variants_[static_cast<std::size_t>(static_cast<int>(mode) + (radial ? kModes : 0))];
}

bool GlQuadShader::build(bool gles) {
    for (int m = 0; m < kModes; ++m) {
        for (bool radial : {false, true}) {
            const std::string fragment = "#define QUAD_MODE " + std::to_string(m) +
                                         "\n#define QUAD_RADIAL " + (radial ? "1" : "0") + "\n" +
                                         shaders::kQuadFragment;
            Variant& v = variant(static_cast<QuadMode>(m), radial);
            if (!v.program.build("quad", gles, shaders::kQuadVertex, fragment,
                                 {"aPosition", "aUv", "aColour", "aLocal"})) {
                return false;
            }
            v.viewProjection = v.program.uniform("uViewProjection");
            v.texture = v.program.uniform("uTexture");
            v.radial = v.program.uniform("uRadial");
            v.program.use();
            gl.Uniform1i(v.texture, 0);
            // begin() raises matrixVersion_ to at least 1, so 0 marks a program that has no matrix
            // yet.
            v.matrixVersion = 0;
        }
    }
    return true;
}

void GlQuadShader::use() {
    Variant& v = variant(mode_, radial_);
    v.program.use();
    if (v.matrixVersion != matrixVersion_) {
        gl.UniformMatrix4fv(v.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
        v.matrixVersion = matrixVersion_;
    }
}

void GlQuadShader::begin(const glm::mat4& viewProjection) {
    viewProjection_ = viewProjection;
    ++matrixVersion_;
    mode_ = QuadMode::Flat;
    radial_ = false;
    use();
}

void GlQuadShader::setMode(QuadMode mode) {
    mode_ = mode;
    use();
}

void GlQuadShader::setRadial(glm::vec2 origin, float amount, bool clockwise) {
    radial_ = true;
    use();
    // Uniforms belong to one program, so the cut reaches only the current mode's radial variant.
    // After a change of mode it has to be set again.
    gl.Uniform4f(variant(mode_, true).radial, origin.x, origin.y, amount, clockwise ? 1.0f : 0.0f);
}

void GlQuadShader::clearRadial() {
    radial_ = false;
    use();
}

}  // namespace platform
