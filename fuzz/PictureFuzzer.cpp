// Any bytes as a picture file or download. A picture that decodes must hold exactly its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/picture/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::PictureDecode d = engine::decodePicture(std::span(data, size));
    if (d.picture && !d.picture->valid()) std::abort();
    if (!d.picture && d.error.empty()) std::abort();
    return 0;
}
