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
    KESTRAVA_GL_FUNCTIONS(KESTRAVA_GL_LOAD)
#undef KESTRAVA_GL_LOAD
    loaded = true;
    return true;
}

}  // namespace platform
