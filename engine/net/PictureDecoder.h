#pragma once
// Turns downloaded PNG or JPEG bytes into an RGBA picture. Safe to call from any thread.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/RgbaPicture.h"

namespace engine {

struct PictureDecode {
    std::optional<RgbaPicture> picture;
    std::string error;  // set when there is no picture
};

PictureDecode decodePicture(std::string_view bytes, std::size_t maxPixels);

}  // namespace engine
