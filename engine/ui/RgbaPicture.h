#pragma once
// A picture held in memory as 8-bit RGBA, rows from the top: what a downloaded or generated
// picture becomes before a RawImage shows it. Each picture gets a serial number of its own,
// so a renderer can cache its texture by serial and never mistake a new picture for an old
// one that happened to live at the same address.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct RgbaPicture {
    RgbaPicture(int width, int height, std::vector<std::uint8_t> pixels);

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
    std::uint64_t serial = 0;

    // A picture whose pixel buffer does not match its size is never drawn.
    bool valid() const {
        return width > 0 && height > 0 &&
               pixels.size() ==
                   static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

}  // namespace engine
