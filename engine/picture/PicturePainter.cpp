/*
 * Paints into a float buffer that picture() finally turns into bytes. A drawing call walks every
 * pixel, works out a colour and how much of the pixel is covered, and blends the result over what
 * is there, so later calls lie on top of earlier ones; fill() alone overwrites. The box, disc,
 * ring and star only supply a signed distance and leave edges and colours to shape(). picture()
 * does not alter the buffer, so painting may go on after it.
 */
#include "engine/picture/PicturePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PicturePainter::PicturePainter(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

// Source-over for straight alpha: the weighted colours are divided by the combined alpha because
// the buffer is not premultiplied. White at alpha 0.5 over opaque black gives alpha 1 and grey
// 0.5. Coordinates are not checked, so callers must stay inside the picture.
void PicturePainter::blend(int x, int y, glm::vec4 c) {
    glm::vec4& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const float a = c.a + d.a * (1.0f - c.a);
    // Both layers are fully transparent; leaving the pixel alone avoids a division by zero.
    if (a <= 0.0f) return;
    const glm::vec3 rgb = (glm::vec3(c) * c.a + glm::vec3(d) * d.a * (1.0f - c.a)) / a;
    d = glm::vec4(rgb, a);
}

// On a picture four pixels wide, u takes the values 0.125, 0.375, 0.625 and 0.875.
void PicturePainter::fill(const std::function<glm::vec4(float, float)>& shade) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            pixels_[static_cast<std::size_t>(y * width_ + x)] =
                shade((static_cast<float>(x) + 0.5f) / static_cast<float>(width_),
                      (static_cast<float>(y) + 0.5f) / static_cast<float>(height_));
        }
    }
}

void PicturePainter::paint(const std::function<float(float, float)>& coverage,
                           const std::function<glm::vec4(float, float)>& colour) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float a = std::clamp(coverage(px, py), 0.0f, 1.0f);
            // `colour` is not called for uncovered pixels.
            if (a <= 0.0f) continue;
            glm::vec4 c = colour(px, py);
            c.a *= a;
            blend(x, y, c);
        }
    }
}

void PicturePainter::gradient(glm::vec4 top, glm::vec4 bottom) {
    for (int y = 0; y < height_; ++y) {
        // The first row gets exactly `top` and the last exactly `bottom`; a single row takes `top`
        // instead of dividing by zero.
        const float t = height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0;
        for (int x = 0; x < width_; ++x)
            blend(x, y, glm::mix(top, bottom, t));
    }
}

void PicturePainter::shape(const std::function<float(glm::vec2)>& distance, float yTop,
                           float yBottom, glm::vec4 top, glm::vec4 bottom) {
    // At least one pixel, so a flat or reversed range cannot divide by zero or flip the gradient.
    const float span = std::max(1.0f, yBottom - yTop);
    for (int y = 0; y < height_; ++y) {
        const float t = std::clamp((static_cast<float>(y) - yTop) / span, 0.0f, 1.0f);
        const glm::vec4 colour = glm::mix(top, bottom, t);
        for (int x = 0; x < width_; ++x) {
            const float d = distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // An edge through the pixel's centre (distance 0) covers half of it, -0.5 or less all
            // of it, 0.5 or more none. The distance must be in true pixels for the edge to keep
            // this width.
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);  // one pixel of soft edge
            if (cover > 0.0f) blend(x, y, glm::vec4(glm::vec3(colour), colour.a * cover));
        }
    }
}

void PicturePainter::roundedBox(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 top,
                                glm::vec4 bottom) {
    const glm::vec2 centre = (min + max) * 0.5f;
    // The box is shrunk by the radius, and the distance to that inner box less the radius rounds
    // the corners. A box from (0,0) to (100,40) with radius 10 has half (40,10); its corner
    // (100,40) gives q = (10,10) and 14.14 - 10 = 4.14, outside. The radius should not exceed half
    // the shorter side.
    const glm::vec2 half = (max - min) * 0.5f - glm::vec2(radius);
    shape(
        [=](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - centre) - half;
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) -
                   radius;
        },
        min.y, max.y, top, bottom);
}

void PicturePainter::disc(glm::vec2 centre, float radius, glm::vec4 top, glm::vec4 bottom) {
    shape([=](glm::vec2 p) { return glm::length(p - centre) - radius; }, centre.y - radius,
          centre.y + radius, top, bottom);
}

// `radius` runs to the middle of the band: radius 20 and thickness 4 cover 18 to 22. Both gradient
// ends are the same colour, so the y range passed on has no effect.
void PicturePainter::ring(glm::vec2 centre, float radius, float thickness, glm::vec4 colour) {
    shape(
        [=](glm::vec2 p) { return std::abs(glm::length(p - centre) - radius) - thickness * 0.5f; },
        0.0f, 1.0f, colour, colour);
}

void PicturePainter::star(glm::vec2 centre, float outer, float inner, glm::vec4 top,
                          glm::vec4 bottom) {
    // The star as ten corners; inside when the point is on the inner side of every edge of the
    // triangle fan, measured as the distance to the polygon.
    std::vector<glm::vec2> corners;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up, since y runs down, and turns 36 degrees a step between outer tips
        // and inner notches.
        const float angle = -std::numbers::pi_v<float> / 2.0f +
                            static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    shape(
        [corners](glm::vec2 p) {
            float d = 1e9f;
            bool inside = false;
            // j trails i by one and starts at the last corner, so the closing edge is included.
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
                const glm::vec2 a = corners[j], b = corners[i];
                const glm::vec2 e = b - a, w = p - a;
                // Clamping keeps the nearest point on the edge itself, not on the line beyond its
                // ends.
                const float h = std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
                d = std::min(d, glm::length(w - e * h));
                // Counts the edges a ray to the right of p crosses; an odd count means inside.
                // Level edges fail the first test, so e.y is not zero in the division.
                if (((a.y > p.y) != (b.y > p.y)) && p.x < a.x + (p.y - a.y) * e.x / e.y)
                    inside = !inside;
            }
            return inside ? -d : d;
        },
        centre.y - outer, centre.y + outer, top, bottom);
}

void PicturePainter::glow(glm::vec2 centre, glm::vec2 radii, glm::vec4 colour) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const glm::vec2 d = (glm::vec2(x, y) - centre) / radii;
            // Falls to nothing at the ellipse given by `radii`, which must not be zero. Halfway
            // out it is 0.75, squared to 0.5625 of the alpha.
            const float fall = std::max(0.0f, 1.0f - glm::dot(d, d));
            if (fall > 0.0f) blend(x, y, glm::vec4(glm::vec3(colour), colour.a * fall * fall));
        }
    }
}

RgbaPicture PicturePainter::picture() const {
    std::vector<std::uint8_t> bytes(pixels_.size() * 4);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        // Colours beyond 0..1 are kept while painting and cut only here, so the bytes cannot wrap;
        // 0.5 becomes 128.
        const glm::vec4 c = glm::clamp(pixels_[i], 0.0f, 1.0f);
        for (int k = 0; k < 4; ++k)
            bytes[i * 4 + static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
    }
    return RgbaPicture(width_, height_, std::move(bytes));
}

}  // namespace engine
