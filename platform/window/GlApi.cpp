/*
 * Fills the shared OpenGL table and describes vertex layouts through it, so load() must have
 * succeeded before describeFloatAttributes() is called.
 */
#include "platform/window/GlApi.h"

#include <SDL2/SDL_video.h>

#include "engine/core/Log.h"

namespace platform {

GlApi gl;

bool GlApi::load() {
    loaded = false;
#define KESTRAVA_GL_LOAD(name, ret, params)                                            \
    name = reinterpret_cast<ret(APIENTRY*) params>(SDL_GL_GetProcAddress("gl" #name)); \
    if (!name) {                                                                       \
        engine::Log::error("OpenGL function gl" #name " is missing");                  \
        return false;                                                                  \
    }
    // Expands to one lookup per listed function and returns at the first null, which leaves loaded
    // false.
    KESTRAVA_GL_FUNCTIONS(KESTRAVA_GL_LOAD)
#undef KESTRAVA_GL_LOAD
    loaded = true;
    return true;
}

void describeFloatAttributes(std::initializer_list<int> sizes) {
    GLsizei stride = 0;
    // Sizes {3, 2} give a stride of 20 bytes, with attribute 0 at byte 0 and attribute 1 at byte
    // 12.
    for (int n : sizes)
        stride += static_cast<GLsizei>(n * sizeof(float));
    std::size_t offset = 0;
    GLuint attribute = 0;
    for (int n : sizes) {
        gl.EnableVertexAttribArray(attribute);
        gl.VertexAttribPointer(attribute, n, GL_FLOAT, GL_FALSE, stride,
                               reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(n);
        ++attribute;
    }
}

}  // namespace platform
