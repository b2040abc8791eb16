/*
 * Turns pictures into textures on demand and stamps each slot with the frame of its last use.
 * Named pictures go through the lookup, or the resources if there is none, and are compared by
 * pointer; direct ones are keyed by serial. endFrame() moves the clock that both the retry delay
 * and the clean-up count by.
 */
#include "platform/window/GlPictureCache.h"

#include "engine/picture/RgbaPicture.h"
#include "engine/resources/Resources.h"

namespace platform {
namespace {
constexpr std::uint64_t kStaleFrames = 600;  // ten seconds unused and a texture goes
constexpr std::uint64_t kRetryFrames = 120;  // a missing picture is looked for again
}  // namespace

const GlTexture* GlPictureCache::upload(const engine::RgbaPicture* picture, Slot& slot) {
    slot.lastUsed = frame_;
    if (!picture || !picture->valid()) return nullptr;
    if (!slot.texture.valid() || slot.serial != picture->serial) {
        slot.texture.upload(picture->width, picture->height, picture->pixels.data());
        slot.serial = picture->serial;
    }
    return &slot.texture;
}

engine::PicturePtr GlPictureCache::find(std::string_view name) {
    if (lookup_) return lookup_(name);
    if (resources_) return resources_->picture(name);
    return nullptr;
}

const GlTexture* GlPictureCache::named(std::string_view name) {
    if (name.empty() || (!lookup_ && !resources_)) return nullptr;
    auto it = named_.find(name);
    if (it == named_.end()) it = named_.emplace(std::string(name), NamedSlot{}).first;
    NamedSlot& slot = it->second;
    slot.lastUsed = frame_;
    // Only a name without a picture waits: a miss at frame 10 sets retryAt to 130, so frames 11 to
    // 129 skip the search. A new slot has retryAt 0 and searches at once.
    if (!slot.source && frame_ < slot.retryAt) return nullptr;
    engine::PicturePtr p = find(name);
    if (!p || !p->valid()) {
        slot.source.reset();
        slot.retryAt = frame_ + kRetryFrames;
        return nullptr;
    }
    if (p != slot.source || !slot.texture.valid()) {
        slot.texture.upload(p->width, p->height, p->pixels.data());
        slot.source = std::move(p);
    }
    return &slot.texture;
}

const GlTexture* GlPictureCache::picture(const engine::RgbaPicture* p) {
    if (!p) return nullptr;
    return upload(p, bySerial_[p->serial]);
}

void GlPictureCache::endFrame() {
    ++frame_;
    // Sweeping every 120 frames makes the limit coarse: a texture last used at frame 0 survives
    // frame 600, as 600 is not above the limit, and goes at 720.
    if (frame_ % 120 != 0) return;
    auto stale = [&](const auto& e) { return frame_ - e.second.lastUsed > kStaleFrames; };
    std::erase_if(named_, stale);
    std::erase_if(bySerial_, stale);
}

}  // namespace platform
