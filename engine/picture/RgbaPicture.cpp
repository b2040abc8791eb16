#include "engine/picture/RgbaPicture.h"

#include <atomic>
#include <utility>

namespace engine {
namespace {
// Pictures may be decoded on a worker thread before they are handed to the main thread.
std::atomic<std::uint64_t> g_nextSerial{1};
}  // namespace

RgbaPicture::RgbaPicture(int width, int height, std::vector<std::uint8_t> pixels)
    : width(width), height(height), pixels(std::move(pixels)), serial(g_nextSerial++) {}

}  // namespace engine
