/*
 * Fills one OpenGL texture, either from a picture (upload) or with undefined storage to draw into
 * (reserve). Both create the GL name on first use and keep it, so the same object can be refilled
 * at another size. They need a current context with `gl` loaded, and leave the texture bound on
 * the active unit.
 */
#include "platform/window/GlTexture.h"

#include <cstring>
#include <utility>
#include <vector>

namespace platform {

// Swapping hands the old texture to `other`, whose destructor deletes it. The move constructor
// relies on this too: it swaps with freshly defaulted members, leaving the source empty.
GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    std::swap(id_, other.id_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    std::swap(visible_, other.visible_);
    return *this;
}

GlTexture::~GlTexture() {
    if (id_ && gl.DeleteTextures) gl.DeleteTextures(1, &id_);
}

void GlTexture::upload(int width, int height, const std::uint8_t* rgba, bool smooth) {
    if (!id_) gl.GenTextures(1, &id_);
    width_ = width;
    height_ = height;
    visible_.measure(width, height, rgba);
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> flipped(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // With a height of 3, row 0 lands in row 2 and row 1 stays put.
        std::memcpy(flipped.data() + static_cast<std::size_t>(height - 1 - y) * row,
                    rgba + static_cast<std::size_t>(y) * row, row);
    }
    gl.BindTexture(GL_TEXTURE_2D, id_);
    gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                  flipped.data());
    setSmooth(smooth);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::reserve(int width, int height, bool bgra) {
    if (!id_) gl.GenTextures(1, &id_);
    width_ = width;
    height_ = height;
    // Parts measured by an earlier upload no longer describe the texels.
    visible_ = VisibleParts{};
    gl.BindTexture(GL_TEXTURE_2D, id_);
    // The driver keeps the texels in the order they are handed over in.
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, bgra ? GL_BGRA : GL_RGBA,
                  GL_UNSIGNED_BYTE, nullptr);
    setSmooth(false);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlTexture::setSmooth(bool smooth) {
    // Only level 0 is filled here, and GL's default minifying filter needs mipmaps; neither of
    // these two does.
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    gl.BindTexture(GL_TEXTURE_2D, id_);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void GlTexture::bind(int unit) const {
    gl.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    gl.BindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace platform
