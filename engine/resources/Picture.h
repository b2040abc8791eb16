#pragma once
// A picture in memory: RGBA, 8 bits per channel, rows top to bottom.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool valid() const {
        return width > 0 && height > 0 &&
               rgba.size() ==
                   static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace engine
