/*
 * Turns encoded picture bytes into RGBA through two calls to stb_image. The first reads only the
 * size, and the pixels are decoded only when both sides lie between 1 and kMaxPictureSide.
 * Refusals go through one local helper that fills the error text, if wanted, and returns null;
 * success leaves that text untouched.
 */
#include "engine/resources/PictureDecoder.h"

#include <climits>

#include <stb/stb_image.h>

namespace engine {

std::optional<Picture> decodePicture(std::span<const std::uint8_t> bytes, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<Picture> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (bytes.empty()) return fail("no bytes");
    // stb_image takes the length as an int.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("too large");
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Check the size before decoding so a hostile header cannot make us allocate gigabytes.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        const char* why = stbi_failure_reason();
        return fail(why ? why : "not a picture");
    }
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        return fail("unsupported size " + std::to_string(width) + "x" + std::to_string(height));
    }
    // The final 4 asks for RGBA whatever the file holds, so a 2x3 picture gives 2 * 3 * 4 = 24
    // bytes; channels still receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) {
        const char* why = stbi_failure_reason();
        return fail(why ? why : "cannot decode");
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return picture;
}

}  // namespace engine
