#pragma once
// An axis-aligned rectangle: lower-left corner and size. Interface rectangles use it in local
// units, canvas units and screen pixels alike (y grows upwards in all three).
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static UiRect fromMinMax(glm::vec2 a, glm::vec2 b) {
        glm::vec2 lo = glm::min(a, b);
        glm::vec2 hi = glm::max(a, b);
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so two widgets that touch both answer for a point on the seam;
    // the topmost one wins the hit test.
    bool contains(glm::vec2 p) const {
        glm::vec2 lo = glm::min(min(), max());
        glm::vec2 hi = glm::max(min(), max());
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
    }
    // The overlap of two rectangles; empty (zero size) when they do not meet.
    static UiRect intersection(const UiRect& a, const UiRect& b) {
        const UiRect na = fromMinMax(a.min(), a.max());
        const UiRect nb = fromMinMax(b.min(), b.max());
        const glm::vec2 lo = glm::max(na.min(), nb.min());
        const glm::vec2 hi = glm::max(lo, glm::min(na.max(), nb.max()));
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    bool overlaps(const UiRect& other) const {
        const UiRect i = intersection(*this, other);
        return i.width > 0.0f && i.height > 0.0f;
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
