#pragma once
// Decodes PNG and JPEG bytes (a file, a download) into an RGBA picture.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/resources/Picture.h"

namespace engine {

// Pictures larger than this on either side are refused rather than decoded.
constexpr int kMaxPictureSide = 8192;

// Null with `error` set when the bytes are not a picture we can read.
std::optional<Picture> decodePicture(std::span<const std::uint8_t> bytes,
                                     std::string* error = nullptr);

}  // namespace engine
