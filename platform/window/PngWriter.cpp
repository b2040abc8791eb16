/*
 * Checks that the pixel buffer fits the stated size, then has stb encode and write it, logging
 * either failure.
 */
#include "platform/window/PngWriter.h"

// The writer is compiled here, private to this file, so no other user of stb can clash.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include "engine/core/Log.h"

namespace platform {

bool writePng(const std::string& path, int width, int height,
              const std::vector<std::uint8_t>& rgba) {
    // The signs are tested before the casts, which would turn a negative size into a huge one. A 2
    // by 3 picture needs 2 * 3 * 4 = 24 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        engine::Log::error("Screenshot " + path + " not written: the picture is malformed");
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        engine::Log::error("Screenshot " + path + " could not be written");
        return false;
    }
    return true;
}

}  // namespace platform
