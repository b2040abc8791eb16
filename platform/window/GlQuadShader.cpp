#include "platform/window/GlQuadShader.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/window/GlShaders.h"

namespace platform {

bool GlQuadShader::build(bool gles) {
    if (!program_.build("quad", gles, shaders::kQuadVertex, shaders::kQuadFragment,
                        {"aPosition", "aUv", "aColour", "aLocal"})) {
        return false;
    }
    viewProjection_ = program_.uniform("uViewProjection");
    texture_ = program_.uniform("uTexture");
    mode_ = program_.uniform("uMode");
    radial_ = program_.uniform("uRadial");
    return true;
}

void GlQuadShader::begin(const glm::mat4& viewProjection) const {
    program_.use();
    gl.UniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl.Uniform1i(texture_, 0);
    setMode(QuadMode::Flat);
    clearRadial();
}

void GlQuadShader::setMode(QuadMode mode) const {
    gl.Uniform1i(mode_, static_cast<int>(mode));
}

void GlQuadShader::setRadial(glm::vec2 origin, float amount, bool clockwise) const {
    gl.Uniform4f(radial_, origin.x, origin.y, amount, clockwise ? 1.0f : 0.0f);
}

void GlQuadShader::clearRadial() const {
    gl.Uniform4f(radial_, 0.0f, -1.0f, -1.0f, 0.0f);
}

}  // namespace platform
