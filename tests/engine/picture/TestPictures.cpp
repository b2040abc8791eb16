/*
 * Makes small RGBA pictures from a formula and encodes them in memory with stb_image_write. The
 * macros before the stb include compile the library into this file with internal linkage, so it
 * cannot clash with another copy at link time. Both encoders collect their output in a string
 * through one callback.
 */
#include "tests/engine/picture/TestPictures.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine::testing {
namespace {
// The encoder may deliver a picture in several pieces, so each call appends to the string behind
// `context`.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}
}  // namespace

RgbaPicture patternPicture(int width, int height) {
    RgbaPicture p(width, height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4)));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = &p.pixels[static_cast<std::size_t>((y * width + x) * 4)];
            // Pixel (2, 1) becomes 81, 62, 33, 215. Larger pictures wrap around in the cast: red
            // at x 7 is 281, stored as 25.
            px[0] = static_cast<std::uint8_t>(40 * x + 1);
            px[1] = static_cast<std::uint8_t>(60 * y + 2);
            px[2] = static_cast<std::uint8_t>(10 * (x + y) + 3);
            px[3] = static_cast<std::uint8_t>(255 - 20 * x);
        }
    }
    return p;
}

std::string encodePng(const RgbaPicture& picture) {
    std::string out;
    stbi_write_png_to_func(&appendBytes, &out, picture.width, picture.height, 4,
                           picture.pixels.data(), picture.width * 4);
    return out;
}

std::string encodeJpeg(const RgbaPicture& picture) {
    std::string out;
    // The 90 is the JPEG quality; alpha is dropped.
    stbi_write_jpg_to_func(&appendBytes, &out, picture.width, picture.height, 4,
                           picture.pixels.data(), 90);
    return out;
}

}  // namespace engine::testing
