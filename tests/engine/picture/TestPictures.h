#pragma once
// Small pictures made in the test, encoded the way a server would send them.
#include <cstdint>
#include <string>

#include "engine/picture/RgbaPicture.h"

namespace engine::testing {

// A picture whose every pixel is different, so a decoder that mixes rows or channels shows.
RgbaPicture patternPicture(int width, int height);
std::string encodePng(const RgbaPicture& picture);
std::string encodeJpeg(const RgbaPicture& picture);

}  // namespace engine::testing
