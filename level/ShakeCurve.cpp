/*
 * Finds the two keys around a time and blends their offsets by how far the time lies between them.
 */
#include "level/ShakeCurve.h"

#include <algorithm>

#include <glm/common.hpp>

float ShakeCurve::evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const glm::vec2& key) { return t < key.x; });
    // Here a.x <= time < b.x, so the division cannot be by zero.
    const glm::vec2& a = *(after - 1);
    const glm::vec2& b = *after;
    return glm::mix(a.y, b.y, (time - a.x) / (b.x - a.x));
}
