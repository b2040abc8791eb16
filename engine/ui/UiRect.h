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
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace engine
