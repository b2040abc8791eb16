/*
 * Turns a list of interface items into textured or flat quads, in list order, with later items
 * blended over earlier ones. Each frame sets the blending and a projection with y up, then picks a
 * scissor box and a drawing path per item. Every path binds its texture and sets the shader mode
 * before it queues quads, and flushes before it returns, because the next item changes that state.
 * Labels go through a cache of finished text textures, stamped with the frame counter; entries
 * long unused are dropped only after the whole list is drawn.
 */
#include "platform/window/UiPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/picture/RgbaPicture.h"
#include "engine/ui/UiDrawList.h"

namespace platform {
namespace {

// Counted in calls to draw, so the time depends on the frame rate: 600 frames are ten seconds at
// 60 a second, twenty at 30.
constexpr std::uint64_t kStaleFrames = 600;  // ten seconds unused and a texture goes

// The shifted h makes the order of values count, so the same flags in other positions tend to give
// another key.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Floats are rounded just as sameRequest rounds them: wrap widths 100.2 and 100.4 both count as
// 100. If the two differed, requests that compare equal could land under different keys and never
// find their cached texture.
std::uint64_t keyOf(const TextRequest& r, int fitMin, int fitMax) {
    std::uint64_t h =
        mix(std::hash<std::string_view>{}(r.text), std::hash<std::string_view>{}(r.family));
    for (std::uint64_t v :
         {static_cast<std::uint64_t>(r.pixelSize), static_cast<std::uint64_t>(r.bold),
          static_cast<std::uint64_t>(r.italic),
          static_cast<std::uint64_t>(std::lround(r.wrapWidth)),
          static_cast<std::uint64_t>(std::lround(r.maxHeight)),
          static_cast<std::uint64_t>(std::lround(r.lineSpacing * 100.0f)),
          static_cast<std::uint64_t>(r.align), static_cast<std::uint64_t>(fitMin),
          static_cast<std::uint64_t>(fitMax)}) {
        h = mix(h, v);
    }
    return h;
}

// Settles what the hash cannot: two different requests may share a key. A new field that changes
// the look of the text must be added here, or a label could get another's texture; keyOf should
// take it too, to keep them apart.
bool sameRequest(const TextRequest& a, const TextRequest& b) {
    return a.text == b.text && a.family == b.family && a.pixelSize == b.pixelSize &&
           a.bold == b.bold && a.italic == b.italic &&
           std::lround(a.wrapWidth) == std::lround(b.wrapWidth) &&
           std::lround(a.maxHeight) == std::lround(b.maxHeight) &&
           std::lround(a.lineSpacing * 100.0f) == std::lround(b.lineSpacing * 100.0f) &&
           a.align == b.align;
}

// Directions have y up, as in the projection. An origin outside the four values counts as Bottom.
glm::vec2 originDirection(int origin) {
    switch (static_cast<engine::Origin360>(origin)) {
        case engine::Origin360::Right:
            return {1, 0};
        case engine::Origin360::Top:
            return {0, 1};
        case engine::Origin360::Left:
            return {-1, 0};
        case engine::Origin360::Bottom:
        default:
            return {0, -1};
    }
}

// Shrinks `size` inside `box` keeping its shape, centred.
void fitInside(glm::vec2& min, glm::vec2& max, float aspect) {
    glm::vec2 size = max - min;
    // An empty rectangle or a shape without a ratio is left as it is, which also keeps the
    // divisions below away from zero.
    if (size.x <= 0 || size.y <= 0 || aspect <= 0) return;
    // A box of 200 by 100 with aspect 1 is too wide (2 > 1), so the height rules and the result is
    // 100 by 100, with 50 left free on either side.
    glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y)
                                                : glm::vec2(size.x, size.x / aspect);
    glm::vec2 centre = (min + max) * 0.5f;
    min = centre - fitted * 0.5f;
    max = centre + fitted * 0.5f;
}

}  // namespace

UiPainter::UiPainter(GlQuadShader& shader, GlQuadBatch& batch, GlTexture& white,
                     GlPictureCache& pictures)
    : shader_(shader), batch_(batch), white_(white), pictures_(pictures) {}

int UiPainter::draw(const engine::UiDrawList& list, int width, int height) {
    // Counted even for an empty list, so cached texts age by calls and not by what was drawn.
    ++frame_;
    if (list.empty()) return 0;
    gl.Disable(GL_DEPTH_TEST);
    gl.DepthMask(GL_FALSE);
    gl.Disable(GL_CULL_FACE);
    gl.Enable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: half over half gives 0.5 + 0.5 * 0.5 =
    // 0.75. With the colour factors it would stay at 0.5.
    gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The origin is the bottom left corner, one unit per pixel. The scissor box counts from the
    // same corner, so clip rectangles need no flip.
    shader_.begin(
        glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    int drawn = 0;
    bool scissor = false;
    for (const engine::UiDrawItem& item : list.items) {
        // Widgets under a mask draw only inside it.
        if (item.clipped) {
            const engine::UiRect& c = item.clipRect;
            // Rounded outwards so that partly covered edge pixels stay: 10.4 to 20.2 becomes 10 to
            // 21.
            int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
            int x1 = static_cast<int>(std::ceil(c.x + c.width));
            int y1 = static_cast<int>(std::ceil(c.y + c.height));
            // An empty clip hides the item altogether. The scissor state may stay as it was, since
            // the next item sets or clears its own.
            if (x1 <= x0 || y1 <= y0) continue;
            if (!scissor) gl.Enable(GL_SCISSOR_TEST);
            scissor = true;
            gl.Scissor(x0, y0, x1 - x0, y1 - y0);
        } else if (scissor) {
            gl.Disable(GL_SCISSOR_TEST);
            scissor = false;
        }
        bool ok = false;
        switch (item.kind) {
            case engine::UiDrawKind::Image:
                ok = drawImage(item);
                break;
            case engine::UiDrawKind::RawImage:
                ok = drawRawImage(item);
                break;
            case engine::UiDrawKind::Label:
                ok = drawLabel(item);
                break;
        }
        if (ok) ++drawn;
    }
    // The scissor test would otherwise go on clipping whatever is drawn after the interface.
    if (scissor) gl.Disable(GL_SCISSOR_TEST);
    // Runs after the last item, when no pointer from textTexture is in use any more. While lists
    // keep coming, a text goes 601 to 720 frames after its last use.
    if (frame_ % 120 == 0) evictStale();
    return drawn;
}

bool UiPainter::drawImage(const engine::UiDrawItem& item) {
    const GlTexture* tex = pictures_.named(item.sprite);
    glm::vec2 min = item.screenRect.min(), max = item.screenRect.max();
    if (tex && item.preserveAspect) {
        fitInside(min, max, static_cast<float>(tex->width()) / static_cast<float>(tex->height()));
    }
    (tex ? tex : &white_)->bind();
    // Without a picture the white texture is bound and the quad takes the plain item colour.
    shader_.setMode(tex ? QuadMode::Textured : QuadMode::Flat);

    if (item.imageType == engine::ImageType::Filled) {
        float amount = std::clamp(item.fillAmount, 0.0f, 1.0f);
        if (amount <= 0.0f) return false;
        glm::vec2 uvMin(0.0f), uvMax(1.0f);
        // Straight fills cut the rectangle and the texture coordinates by the same share, so the
        // picture is cropped and not squeezed. With x from 0 to 200, amount 0.25 and the right
        // origin, the quad runs from 150 to 200 and u from 0.75 to 1.
        if (item.fillMethod == engine::FillMethod::Horizontal) {
            float w = (max.x - min.x) * amount;
            if (item.fillOrigin == static_cast<int>(engine::OriginHorizontal::Right)) {
                min.x = max.x - w;
                uvMin.x = 1.0f - amount;
            } else {
                max.x = min.x + w;
                uvMax.x = amount;
            }
        } else if (item.fillMethod == engine::FillMethod::Vertical) {
            float h = (max.y - min.y) * amount;
            if (item.fillOrigin == static_cast<int>(engine::OriginVertical::Top)) {
                min.y = max.y - h;
                uvMin.y = 1.0f - amount;
            } else {
                max.y = min.y + h;
                uvMax.y = amount;
            }
        } else if (amount < 1.0f) {
            // The other fill methods keep the whole rectangle and leave the cut to the shader. A
            // full amount needs no cut.
            shader_.setRadial(originDirection(item.fillOrigin), amount, item.fillClockwise);
        }
        batch_.addRect(min, max, uvMin, uvMax, item.color, uvMin, uvMax);
        // Flushed before the radial cut is cleared, so this quad is drawn with it and later ones
        // are not.
        batch_.flush();
        shader_.clearRadial();
        return true;
    }

    glm::vec4 b = item.sliceBorder;
    if (item.imageType == engine::ImageType::Sliced && tex && b != glm::vec4(0.0f)) {
        // Nine pieces: the corners keep their size, the edges and the middle stretch. The
        // border's share of the picture follows from its size on screen.
        glm::vec2 scale = glm::max(item.pixelScale, glm::vec2(1e-3f));
        // Dividing by the pixel scale turns screen pixels back into texels: a 20 pixel border at
        // scale 2 on a texture 100 wide is 10 texels, or 0.1 in u.
        glm::vec4 uvBorder(b.x / scale.x / static_cast<float>(tex->width()),
                           b.y / scale.y / static_cast<float>(tex->height()),
                           b.z / scale.x / static_cast<float>(tex->width()),
                           b.w / scale.y / static_cast<float>(tex->height()));
        // The border order is left, bottom, right, top. The clamps keep the inner edges within the
        // rectangle when it is smaller than its borders.
        const float xs[4] = {min.x, std::min(min.x + b.x, max.x), std::max(max.x - b.z, min.x),
                             max.x};
        const float ys[4] = {min.y, std::min(min.y + b.y, max.y), std::max(max.y - b.w, min.y),
                             max.y};
        const float us[4] = {0.0f, uvBorder.x, 1.0f - uvBorder.z, 1.0f};
        const float vs[4] = {0.0f, uvBorder.y, 1.0f - uvBorder.w, 1.0f};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 3; ++col) {
                // In a rectangle 30 wide with borders of 20, the inner edges cross at 20 and 10;
                // the middle column would come out inside out, so it is skipped.
                if (xs[col + 1] <= xs[col] || ys[row + 1] <= ys[row]) continue;
                batch_.addRect({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}, {us[col], vs[row]},
                               {us[col + 1], vs[row + 1]}, item.color);
            }
        }
    } else {
        addVisible(tex, min, max, {0, 0}, {1, 1}, item.color);
    }
    batch_.flush();
    return true;
}

bool UiPainter::drawRawImage(const engine::UiDrawItem& item) {
    const GlTexture* tex = nullptr;
    // A picture handed over directly wins over a texture name.
    if (item.picture) {
        tex = pictures_.picture(item.picture);
    } else {
        tex = pictures_.named(item.texture);
    }
    (tex ? tex : &white_)->bind();
    shader_.setMode(tex ? QuadMode::Textured : QuadMode::Flat);
    const engine::UiRect& uv = item.uvRect;
    addVisible(tex, item.screenRect.min(), item.screenRect.max(), uv.min(), uv.max(), item.color);
    batch_.flush();
    return true;
}

// Halves the range until it is used up, which relies on larger sizes not fitting once a smaller
// one fails. For 10 to 20 with 16 the largest that fits, it tries 15, 18, 16 and 17 and returns
// 16. When no size fits, the lower limit comes back, at least 1.
int UiPainter::bestFitSize(TextRequest request, int fitMin, int fitMax) {
    int lo = std::max(1, fitMin), hi = std::max(lo, fitMax), best = lo;
    // The box is copied first because the height limit is cleared next; a limit of 0 means that
    // side is not checked.
    const float boxWidth = request.wrapWidth, boxHeight = request.maxHeight;
    request.maxHeight = 0.0f;  // measure every line to know whether they fit
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        request.pixelSize = mid;
        int w = 0, h = 0;
        text_.measure(request, w, h);
        bool fits = (boxHeight <= 0.0f || static_cast<float>(h) <= boxHeight) &&
                    (boxWidth <= 0.0f || static_cast<float>(w) <= boxWidth);
        if (fits) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// The pointer leads into the cache and holds until evictStale removes the entry.
const UiPainter::CachedText* UiPainter::textTexture(const TextRequest& request, int fitMin,
                                                    int fitMax) {
    std::uint64_t key = keyOf(request, fitMin, fitMax);
    auto [first, last] = texts_.equal_range(key);
    for (auto it = first; it != last; ++it) {
        CachedText& c = it->second;
        if (c.fitMin == fitMin && c.fitMax == fitMax && sameRequest(c.request, request)) {
            c.lastUsed = frame_;
            return &c;
        }
    }
    // The entry goes into the map empty and is filled in place. Its request views the entry's own
    // strings, not the caller's, whose text may be gone by the next frame. Map nodes do not move
    // on a rehash, so the views stay good; copying or moving an entry would break them.
    auto it = texts_.emplace(key, CachedText{});
    CachedText& c = it->second;
    c.text = std::string(request.text);
    c.family = std::string(request.family);
    c.request = request;
    c.request.text = c.text;
    c.request.family = c.family;
    c.fitMin = fitMin;
    c.fitMax = fitMax;
    c.lastUsed = frame_;
    // Best fit changes only this copy. The stored request keeps the size that was asked for, which
    // later lookups compare with.
    TextRequest final = c.request;
    if (fitMax > 0) final.pixelSize = bestFitSize(final, fitMin, fitMax);
    // If nothing can be drawn, the entry stays cached without a picture, so the same label is not
    // laid out again each frame; drawLabel skips it.
    if (text_.render(final, scratch_) && scratch_.width > 0 && scratch_.height > 0) {
        // Drawn texel for pixel at whole pixels: the nearest texel is exactly what smoothing
        // would give, for less work per pixel.
        c.texture.upload(scratch_.width, scratch_.height, scratch_.rgba.data(), false);
        c.width = scratch_.width;
        c.height = scratch_.height;
    }
    return &c;
}

bool UiPainter::drawLabel(const engine::UiDrawItem& item) {
    if (item.text.empty()) return false;
    if (!text_.available()) {
        if (!warnedNoFont_) engine::Log::warning("Labels are not drawn: no font was found");
        warnedNoFont_ = true;
        return false;
    }
    using engine::TextAlignment;
    // The nine alignments run row by row: 5 gives column 2 and row 1, right and middle.
    const int a = static_cast<int>(item.alignment);
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    const float scale = std::max(item.pixelScale.y, 1e-3f);

    TextRequest request;
    request.text = item.text;
    request.family = item.font;
    // Laid out at its size on screen, so the texture need not be stretched: size 14 at scale 1.5
    // asks for 21 pixels.
    request.pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(item.fontSize) * scale)));
    request.bold = item.fontStyle == engine::FontStyle::Bold ||
                   item.fontStyle == engine::FontStyle::BoldItalic;
    request.italic = item.fontStyle == engine::FontStyle::Italic ||
                     item.fontStyle == engine::FontStyle::BoldItalic;
    request.lineSpacing = item.lineSpacing;
    request.align = column == 0   ? TextAlign::Left
                    : column == 1 ? TextAlign::Center
                                  : TextAlign::Right;
    if (item.horizontalOverflow == engine::HorizontalOverflow::Wrap) {
        // A width of 0 would mean no wrapping, so an empty rectangle still asks for 1; the height
        // limit below works the same way.
        request.wrapWidth = std::max(item.screenRect.width, 1.0f);
    }
    if (item.verticalOverflow == engine::VerticalOverflow::Truncate) {
        request.maxHeight = std::max(item.screenRect.height, 1.0f);
    }
    int fitMin = 0, fitMax = 0;
    if (item.bestFit) {
        // Both limits end up at least 1 and in order, so a fitMax above 0 tells textTexture that
        // best fit is on.
        fitMin = std::max(
            1, static_cast<int>(std::lround(static_cast<float>(item.minFontSize) * scale)));
        fitMax = std::max(
            fitMin, static_cast<int>(std::lround(static_cast<float>(item.maxFontSize) * scale)));
    }
    const CachedText* t = textTexture(request, fitMin, fitMax);
    if (!t || !t->texture.valid()) return false;

    const engine::UiRect& r = item.screenRect;
    float w = static_cast<float>(t->width), h = static_cast<float>(t->height);
    // A text 50 wide in a rectangle from 100 to 300 starts at 100, 175 or 250. A text wider than
    // its rectangle sticks out on the side away from its alignment, or on both when centred.
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
    float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    // Whole pixels keep the letters sharp.
    x = std::round(x);
    y = std::round(y);
    t->texture.bind();
    shader_.setMode(QuadMode::Textured);
    addVisible(&t->texture, {x, y}, {x + w, y + h}, {0, 0}, {1, 1}, item.color);
    batch_.flush();
    return true;
}

// Callers may pass part of a texture; each visible box is cut to that part and placed in
// proportion. With x from 0 to 100, u from 0.5 to 1 and a box from 0 to 0.75, the quad covers u
// 0.5 to 0.75 and x 0 to 50. A texture with no visible boxes adds no quads.
void UiPainter::addVisible(const GlTexture* texture, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                           glm::vec2 uvMax, const glm::vec4& colour) {
    const glm::vec2 span = uvMax - uvMin;
    // Mirrored or empty texture ranges take the plain path, because the cutting below needs min
    // under max and divides by the span.
    if (!texture || texture->visible().whole() || span.x <= 0.0f || span.y <= 0.0f) {
        batch_.addRect(min, max, uvMin, uvMax, colour);
        return;
    }
    const glm::vec2 size = max - min;
    for (const UvBox& box : texture->visible().boxes()) {
        const glm::vec2 lo = glm::max(box.min, uvMin), hi = glm::min(box.max, uvMax);
        if (hi.x <= lo.x || hi.y <= lo.y) continue;
        batch_.addRect(min + size * (lo - uvMin) / span, min + size * (hi - uvMin) / span, lo, hi,
                       colour);
    }
}

// Only texts are dropped here; the picture cache is not touched.
void UiPainter::evictStale() {
    auto stale = [&](std::uint64_t lastUsed) { return frame_ - lastUsed > kStaleFrames; };
    std::erase_if(texts_, [&](const auto& e) { return stale(e.second.lastUsed); });
}

}  // namespace platform
