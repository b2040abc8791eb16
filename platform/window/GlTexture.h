#pragma once
// An RGBA texture owned by the renderer.
#include <cstdint>
#include <utility>

#include "platform/window/GlApi.h"
#include "platform/window/VisibleParts.h"

namespace platform {

class GlTexture {
  public:
    GlTexture() = default;
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    GlTexture(GlTexture&& other) noexcept { *this = std::move(other); }
    GlTexture& operator=(GlTexture&& other) noexcept;
    ~GlTexture();

    // Rows from the top, as pictures and text come; uploaded bottom row first so that v = 0
    // is the picture's bottom, like the interface's uv rectangles.
    void upload(int width, int height, const std::uint8_t* rgba, bool smooth = true);
    // Storage to draw into, its texels undefined. `bgra` keeps them blue first (desktop GL
    // only), the order a software renderer copies from fastest.
    void reserve(int width, int height, bool bgra);
    void setSmooth(bool smooth);
    void bind(int unit = 0) const;
    bool valid() const { return id_ != 0; }
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Where the picture has any alpha, measured at upload (see VisibleParts).
    const VisibleParts& visible() const { return visible_; }

  private:
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
    VisibleParts visible_;
};

}  // namespace platform
