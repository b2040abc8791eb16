#pragma once
// A linked shader program. Sources are written once for both GL 3.3 core and GLES 3.0; the
// version line is put in front here.
#include <string>
#include <string_view>

#include "platform/window/GlApi.h"

namespace platform {

class GlProgram {
  public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Attribute names are bound to locations 0, 1, 2... in the given order. False, with the
    // compiler's log in the game log, when a stage does not compile or link.
    bool build(std::string_view name, bool gles, std::string_view vertexBody,
               std::string_view fragmentBody, std::initializer_list<const char*> attributes);
    void use() const;
    GLint uniform(const char* name) const;
    GLuint id() const { return id_; }

  private:
    GLuint compile(GLenum stage, bool gles, std::string_view body);
    void release();

    GLuint id_ = 0;
    std::string name_;
};

}  // namespace platform
