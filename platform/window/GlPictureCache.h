#pragma once
// Textures of pictures, by name (looked up through the game's resources) or by the picture
// itself (an interface picture, by its serial). A picture is uploaded once and again only
// when the name comes to mean another picture; textures nobody drew for a while are let go.
// A name that finds nothing is asked again only now and then, as asking may search files.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/picture/RgbaPicture.h"
#include "platform/window/GlTexture.h"

namespace engine {
class Resources;
}  // namespace engine

namespace platform {

class GlPictureCache {
  public:
    using Lookup = std::function<engine::PicturePtr(std::string_view name)>;

    // Without a lookup of its own the cache asks `resources` (the world's, each frame).
    void setLookup(Lookup lookup) { lookup_ = std::move(lookup); }
    void setResources(engine::Resources* resources) { resources_ = resources; }
    // Null when the name is empty, unknown, or its picture is malformed.
    const GlTexture* named(std::string_view name);
    const GlTexture* picture(const engine::RgbaPicture* picture);
    // Once per frame: counts frames and now and then drops long unused textures.
    void endFrame();
    std::size_t size() const { return named_.size() + bySerial_.size(); }

  private:
    struct Slot {
        std::uint64_t serial = 0;
        GlTexture texture;
        std::uint64_t lastUsed = 0;
    };
    struct NamedSlot {
        engine::PicturePtr source;  // held, so its address is never another picture's
        GlTexture texture;
        std::uint64_t lastUsed = 0;
        std::uint64_t retryAt = 0;  // after a miss
    };
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    const GlTexture* upload(const engine::RgbaPicture* picture, Slot& slot);
    engine::PicturePtr find(std::string_view name);

    Lookup lookup_;
    engine::Resources* resources_ = nullptr;
    std::unordered_map<std::string, NamedSlot, StringHash, std::equal_to<>> named_;
    std::unordered_map<std::uint64_t, Slot> bySerial_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
