#pragma once
// Draws the interface's draw list over the scene: coloured and filled rectangles (radial
// fills too), pictures as textures, and labels through the TextRenderer. Text textures are
// cached per string and layout, picture textures per picture; a steady interface uploads
// nothing and allocates nothing. Pictures and text are drawn over the parts of them that show
// (see VisibleParts), text with exact texel-to-pixel sampling.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/window/GlPictureCache.h"
#include "platform/window/GlQuadBatch.h"
#include "platform/window/GlQuadShader.h"
#include "platform/window/GlTexture.h"
#include "platform/window/TextRenderer.h"

namespace engine {
struct RgbaPicture;
struct UiDrawItem;
struct UiDrawList;
}  // namespace engine

namespace platform {

class UiPainter {
  public:
    UiPainter(GlQuadShader& shader, GlQuadBatch& batch, GlTexture& white, GlPictureCache& pictures);

    bool initialiseText() { return text_.initialise(); }
    TextRenderer& text() { return text_; }

    // Returns how many widgets it drew.
    int draw(const engine::UiDrawList& list, int width, int height);
    std::size_t cachedTexts() const { return texts_.size(); }

  private:
    struct CachedText {
        std::string text;
        std::string family;
        TextRequest request;  // as asked for; its views point at `text` and `family`
        int fitMin = 0;       // best-fit size range in pixels; 0 without best fit
        int fitMax = 0;
        GlTexture texture;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    bool drawImage(const engine::UiDrawItem& item);
    bool drawRawImage(const engine::UiDrawItem& item);
    bool drawLabel(const engine::UiDrawItem& item);
    // The rectangle as the parts of `texture` that show (all of it for a plain colour): the
    // same pixels come out, with the fully transparent ones left out of the blending.
    void addVisible(const GlTexture* texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                    glm::vec2 uvMax, const glm::vec4& colour);
    const CachedText* textTexture(const TextRequest& request, int fitMin, int fitMax);
    // The largest size in fitMin..fitMax whose layout fits the request's box.
    int bestFitSize(TextRequest request, int fitMin, int fitMax);
    void evictStale();

    GlQuadShader& shader_;
    GlQuadBatch& batch_;
    GlTexture& white_;
    TextRenderer text_;
    TextImage scratch_;
    GlPictureCache& pictures_;
    std::unordered_multimap<std::uint64_t, CachedText> texts_;
    std::uint64_t frame_ = 0;
    bool warnedNoFont_ = false;
};

}  // namespace platform
