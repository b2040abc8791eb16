#pragma once
// A decoded picture: rows top to bottom, four bytes per pixel (red, green, blue, alpha).
#include <cstdint>
#include <vector>

namespace engine {

struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0 || pixels.empty(); }
};

}  // namespace engine
