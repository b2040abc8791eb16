/*
 * Compiles a vertex and a fragment stage, links them and keeps the program name. A failed build
 * leaves the name at zero and the driver's log in the game log. Uniform locations belong to one
 * link, so they have to be fetched again after another build().
 */
#include "platform/window/GlProgram.h"

#include <vector>

#include "engine/core/Log.h"

namespace platform {

GlProgram::~GlProgram() {
    release();
}

void GlProgram::release() {
    if (id_ && gl.DeleteProgram) gl.DeleteProgram(id_);
    id_ = 0;
}

GLuint GlProgram::compile(GLenum stage, bool gles, std::string_view body) {
    // The version line has to come before anything else in a shader, so bodies, and any defines
    // put in front of them, must not bring their own.
    std::string source = gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
    source += body;
    GLuint shader = gl.CreateShader(stage);
    const char* text = source.c_str();
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // A driver may report a log length of 0; one zeroed char still gives a terminated string
        // to print.
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        engine::Log::error("Shader " + name_ +
                           (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                           " does not compile: " + log.data());
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool GlProgram::build(std::string_view name, bool gles, std::string_view vertexBody,
                      std::string_view fragmentBody,
                      std::initializer_list<const char*> attributes) {
    release();
    name_ = name;
    GLuint vs = compile(GL_VERTEX_SHADER, gles, vertexBody);
    GLuint fs = compile(GL_FRAGMENT_SHADER, gles, fragmentBody);
    // Both stages are compiled before this test, so one build reports the errors of both.
    // Whichever did compile is freed here.
    if (!vs || !fs) {
        if (vs) gl.DeleteShader(vs);
        if (fs) gl.DeleteShader(fs);
        return false;
    }
    id_ = gl.CreateProgram();
    gl.AttachShader(id_, vs);
    gl.AttachShader(id_, fs);
    // Locations take effect at link time, so they are bound before LinkProgram.
    GLuint location = 0;
    for (const char* a : attributes)
        gl.BindAttribLocation(id_, location++, a);
    gl.LinkProgram(id_);
    // An attached shader is only marked for deletion and lives on until the program goes, so
    // nothing else has to keep track of the stages.
    gl.DeleteShader(vs);
    gl.DeleteShader(fs);
    GLint ok = 0;
    gl.GetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl.GetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        gl.GetProgramInfoLog(id_, static_cast<GLsizei>(log.size()), nullptr, log.data());
        engine::Log::error("Shader " + name_ + " does not link: " + log.data());
        release();
        return false;
    }
    return true;
}

void GlProgram::use() const {
    gl.UseProgram(id_);
}

GLint GlProgram::uniform(const char* name) const {
    return gl.GetUniformLocation(id_, name);
}

}  // namespace platform
