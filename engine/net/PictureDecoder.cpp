/*
 * Decodes PNG or JPEG bytes held in memory into four-channel pixels. The header is read first, so
 * the size limit is applied before the pixel buffer is allocated, and each failure leaves the
 * picture unset with an error text.
 */
#include "engine/net/PictureDecoder.h"

#include <climits>
#include <cstring>
#include <memory>

// Kept private to this file so another library that also carries the decoder cannot clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine {

PictureDecode decodePicture(std::string_view bytes, std::size_t maxPixels) {
    PictureDecode out;
    if (bytes.empty()) {
        out.error = "picture could not be decoded (empty body)";
        return out;
    }
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        out.error = "picture could not be decoded (too many bytes)";
        return out;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        out.error = "picture could not be decoded";
        return out;
    }
    // Multiplied as size_t, since the product of two ints could overflow. With a limit of
    // 16777216, a 5000x4000 picture (20000000 pixels) is refused.
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (width <= 0 || height <= 0 || pixels > maxPixels) {
        out.error =
            "picture too large (" + std::to_string(width) + "x" + std::to_string(height) + ")";
        return out;
    }
    // The final 4 makes stb_image expand every source to RGBA; channels still reports the file's
    // own count, so it must not size the copy. The unique_ptr frees the buffer on every return.
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, length, &width, &height, &channels, 4), stbi_image_free);
    if (!decoded) {
        out.error = "picture could not be decoded";
        return out;
    }
    RgbaPicture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.resize(pixels * 4);
    std::memcpy(picture.pixels.data(), decoded.get(), picture.pixels.size());
    out.picture = std::move(picture);
    return out;
}

}  // namespace engine
