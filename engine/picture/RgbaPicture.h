#pragma once
// The one picture type of the game: 8-bit RGBA, rows from the top. Decoded files and downloads,
// pictures made in code and interface pictures are all this. Each picture made with the
// constructor gets a serial number of its own, so a renderer can cache its texture by serial
// and never mistake a new picture for an old one that happened to live at the same address.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct RgbaPicture {
    RgbaPicture() = default;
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
    bool empty() const { return !valid(); }
};

using PicturePtr = std::shared_ptr<const RgbaPicture>;

}  // namespace engine
