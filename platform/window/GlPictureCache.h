#pragma once
// Textures of pictures, by name (looked up through the game's resources) or by the picture
// itself (its serial). A picture is uploaded once and again only when it changes; textures
// nobody drew for a while are let go.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/window/GlTexture.h"

namespace engine {
struct RgbaPicture;
}

namespace platform {

class GlPictureCache {
  public:
    using Lookup = std::function<const engine::RgbaPicture*(std::string_view name)>;

    void setLookup(Lookup lookup) { lookup_ = std::move(lookup); }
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
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    const GlTexture* upload(const engine::RgbaPicture* picture, Slot& slot);

    Lookup lookup_;
    std::unordered_map<std::string, Slot, StringHash, std::equal_to<>> named_;
    std::unordered_map<std::uint64_t, Slot> bySerial_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
