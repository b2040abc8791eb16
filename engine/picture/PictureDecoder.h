#pragma once
// Turns PNG or JPEG bytes (a file of the game, a download) into an RGBA picture, through libpng
// and libjpeg-turbo. The header is read first: a picture larger than the caller allows is
// refused before anything is allocated for its pixels. Safe to call from any thread.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/picture/RgbaPicture.h"

namespace engine {

// No side beyond this, whatever the pixel allowance.
inline constexpr int kMaxPictureSide = 8192;
// 16 megapixels (64 MiB of RGBA): more than any picture of the game or its ad servers.
inline constexpr std::size_t kMaxPicturePixels = 4096 * 4096;

struct PictureDecode {
    std::optional<RgbaPicture> picture;
    // Set when there is no picture: "picture could not be decoded (...)" or
    // "picture too large (WxH)".
    std::string error;
};

PictureDecode decodePicture(std::span<const std::uint8_t> bytes,
                            std::size_t maxPixels = kMaxPicturePixels);
PictureDecode decodePicture(std::string_view bytes, std::size_t maxPixels = kMaxPicturePixels);

}  // namespace engine
