#pragma once
// One axis of a camera shake: an offset over normalised time, from keys joined by straight
// lines. Before the first key and after the last the end values hold; no keys is no shake.
#include <vector>

#include <glm/vec2.hpp>

struct ShakeCurve {
    std::vector<glm::vec2> keys;  // (time, offset), times rising

    float evaluate(float time) const;
};
