#include "platform/window/GlPictureCache.h"

#include "engine/ui/RgbaPicture.h"

namespace platform {
namespace {
constexpr std::uint64_t kStaleFrames = 600;  // ten seconds unused and a texture goes
}

const GlTexture* GlPictureCache::upload(const engine::RgbaPicture* picture, Slot& slot) {
    slot.lastUsed = frame_;
    if (!picture || !picture->valid()) return nullptr;
    if (!slot.texture.valid() || slot.serial != picture->serial) {
        slot.texture.upload(picture->width, picture->height, picture->pixels.data());
        slot.serial = picture->serial;
    }
    return &slot.texture;
}

const GlTexture* GlPictureCache::named(std::string_view name) {
    if (name.empty() || !lookup_) return nullptr;
    const engine::RgbaPicture* p = lookup_(name);
    if (!p) return nullptr;
    auto it = named_.find(name);
    if (it == named_.end()) it = named_.emplace(std::string(name), Slot{}).first;
    return upload(p, it->second);
}

const GlTexture* GlPictureCache::picture(const engine::RgbaPicture* p) {
    if (!p) return nullptr;
    return upload(p, bySerial_[p->serial]);
}

void GlPictureCache::endFrame() {
    ++frame_;
    if (frame_ % 120 != 0) return;
    auto stale = [&](const auto& e) { return frame_ - e.second.lastUsed > kStaleFrames; };
    std::erase_if(named_, stale);
    std::erase_if(bySerial_, stale);
}

}  // namespace platform
