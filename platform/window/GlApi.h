/*
 * Keeps a single list of OpenGL functions and expands it with different macros, so the pointer
 * members and the code that loads them cannot drift apart. Each entry gives the name without its
 * gl prefix, the return type and the parameter types in parentheses. GlApi turns the entries into
 * pointers that start out null, and load() fills them in list order. Callers then go through the
 * shared object, as in gl.EnableVertexAttribArray(0). A context has to be current before load()
 * runs, and load() has to return true before a pointer is called.
 */
#pragma once
// The OpenGL functions the renderer uses, loaded by name from the context (no libGL link).
// One context per program, so one table: platform::gl.
#include <initializer_list>

#include <SDL2/SDL_opengl.h>

namespace platform {

// name, return type, parameters
#define KESTRAVA_GL_FUNCTIONS(X)                                                           \
    X(Viewport, void, (GLint, GLint, GLsizei, GLsizei))                                    \
    X(Scissor, void, (GLint, GLint, GLsizei, GLsizei))                                     \
    X(Clear, void, (GLbitfield))                                                           \
    X(ClearColor, void, (GLfloat, GLfloat, GLfloat, GLfloat))                              \
    X(Enable, void, (GLenum))                                                              \
    X(Disable, void, (GLenum))                                                             \
    X(BlendFunc, void, (GLenum, GLenum))                                                   \
    X(BlendFuncSeparate, void, (GLenum, GLenum, GLenum, GLenum))                           \
    X(DepthMask, void, (GLboolean))                                                        \
    X(DepthFunc, void, (GLenum))                                                           \
    X(CullFace, void, (GLenum))                                                            \
    X(FrontFace, void, (GLenum))                                                           \
    X(GetError, GLenum, (void))                                                            \
    X(GetString, const GLubyte*, (GLenum))                                                 \
    X(GetIntegerv, void, (GLenum, GLint*))                                                 \
    X(PixelStorei, void, (GLenum, GLint))                                                  \
    X(ReadPixels, void, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))           \
    X(GenBuffers, void, (GLsizei, GLuint*))                                                \
    X(DeleteBuffers, void, (GLsizei, const GLuint*))                                       \
    X(BindBuffer, void, (GLenum, GLuint))                                                  \
    X(BufferData, void, (GLenum, GLsizeiptr, const void*, GLenum))                         \
    X(BufferSubData, void, (GLenum, GLintptr, GLsizeiptr, const void*))                    \
    X(GenVertexArrays, void, (GLsizei, GLuint*))                                           \
    X(DeleteVertexArrays, void, (GLsizei, const GLuint*))                                  \
    X(BindVertexArray, void, (GLuint))                                                     \
    X(EnableVertexAttribArray, void, (GLuint))                                             \
    X(DisableVertexAttribArray, void, (GLuint))                                            \
    X(VertexAttribPointer, void, (GLuint, GLint, GLenum, GLboolean, GLsizei, const void*)) \
    X(VertexAttrib4f, void, (GLuint, GLfloat, GLfloat, GLfloat, GLfloat))                  \
    X(VertexAttrib2f, void, (GLuint, GLfloat, GLfloat))                                    \
    X(DrawElements, void, (GLenum, GLsizei, GLenum, const void*))                          \
    X(DrawArrays, void, (GLenum, GLint, GLsizei))                                          \
    X(DrawElementsInstanced, void, (GLenum, GLsizei, GLenum, const void*, GLsizei))        \
    X(VertexAttribDivisor, void, (GLuint, GLuint))                                         \
    X(CreateShader, GLuint, (GLenum))                                                      \
    X(ShaderSource, void, (GLuint, GLsizei, const GLchar* const*, const GLint*))           \
    X(CompileShader, void, (GLuint))                                                       \
    X(GetShaderiv, void, (GLuint, GLenum, GLint*))                                         \
    X(GetShaderInfoLog, void, (GLuint, GLsizei, GLsizei*, GLchar*))                        \
    X(DeleteShader, void, (GLuint))                                                        \
    X(CreateProgram, GLuint, (void))                                                       \
    X(AttachShader, void, (GLuint, GLuint))                                                \
    X(BindAttribLocation, void, (GLuint, GLuint, const GLchar*))                           \
    X(LinkProgram, void, (GLuint))                                                         \
    X(GetProgramiv, void, (GLuint, GLenum, GLint*))                                        \
    X(GetProgramInfoLog, void, (GLuint, GLsizei, GLsizei*, GLchar*))                       \
    X(DeleteProgram, void, (GLuint))                                                       \
    X(UseProgram, void, (GLuint))                                                          \
    X(GetUniformLocation, GLint, (GLuint, const GLchar*))                                  \
    X(Uniform1i, void, (GLint, GLint))                                                     \
    X(Uniform1f, void, (GLint, GLfloat))                                                   \
    X(Uniform2f, void, (GLint, GLfloat, GLfloat))                                          \
    X(Uniform3f, void, (GLint, GLfloat, GLfloat, GLfloat))                                 \
    X(Uniform4f, void, (GLint, GLfloat, GLfloat, GLfloat, GLfloat))                        \
    X(UniformMatrix4fv, void, (GLint, GLsizei, GLboolean, const GLfloat*))                 \
    X(GenTextures, void, (GLsizei, GLuint*))                                               \
    X(DeleteTextures, void, (GLsizei, const GLuint*))                                      \
    X(BindTexture, void, (GLenum, GLuint))                                                 \
    X(ActiveTexture, void, (GLenum))                                                       \
    X(TexImage2D, void,                                                                    \
      (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*))        \
    X(TexParameteri, void, (GLenum, GLenum, GLint))                                        \
    X(GenFramebuffers, void, (GLsizei, GLuint*))                                           \
    X(DeleteFramebuffers, void, (GLsizei, const GLuint*))                                  \
    X(BindFramebuffer, void, (GLenum, GLuint))                                             \
    X(CheckFramebufferStatus, GLenum, (GLenum))                                            \
    X(FramebufferRenderbuffer, void, (GLenum, GLenum, GLenum, GLuint))                     \
    X(FramebufferTexture2D, void, (GLenum, GLenum, GLenum, GLuint, GLint))                 \
    X(GenRenderbuffers, void, (GLsizei, GLuint*))                                          \
    X(DeleteRenderbuffers, void, (GLsizei, const GLuint*))                                 \
    X(BindRenderbuffer, void, (GLenum, GLuint))                                            \
    X(RenderbufferStorage, void, (GLenum, GLenum, GLsizei, GLsizei))                       \
    X(BlitFramebuffer, void,                                                               \
      (GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum))

// To add a function, add one entry to the list: the member, the lookup and the log line for a
// missing name all follow from it. The signature must match the OpenGL one exactly, because load()
// casts the address it finds to the listed type and the compiler cannot check that cast. Every
// entry is required: load() gives up at the first lookup that returns null, so one optional
// function in the list could keep the whole table from loading.
struct GlApi {
// The entry for Clear becomes void(APIENTRY* Clear)(GLbitfield) = nullptr; as a member. The
// parameter list carries its own parentheses in the table, so its commas do not split it into
// several macro arguments. APIENTRY is the calling convention of the OpenGL headers, and the cast
// in load() has to name the same one.
#define KESTRAVA_GL_MEMBER(name, ret, params) ret(APIENTRY* name) params = nullptr;
    // Each expanded member brings its own semicolon, so none follows here. The null defaults let
    // load() be the one place that gives the pointers a value; calling one before that is
    // undefined behaviour.
    KESTRAVA_GL_FUNCTIONS(KESTRAVA_GL_MEMBER)
#undef KESTRAVA_GL_MEMBER

    // Looks every function up through SDL_GL_GetProcAddress on the current context; false
    // (and a log line naming the first missing one) when one is absent.
    bool load();
    // Cleared when load() begins and set after the last lookup, so it is false both before the
    // first load and after a failed one. A failed load may already have filled the entries ahead
    // of the missing one, so a pointer that is not null does not show that the table is complete.
    bool loaded = false;
};

// The addresses come from the context that was current during load(). On some platforms they can
// differ between contexts, so a new context calls for another load(). Nothing here locks the
// table, so loading must not overlap with calls made through it.
extern GlApi gl;

// Describes the bound vertex buffer as interleaved floats, one attribute per entry of
// `sizes` (its float count), in order from attribute 0.
void describeFloatAttributes(std::initializer_list<int> sizes);

}  // namespace platform
