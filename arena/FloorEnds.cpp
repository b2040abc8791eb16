#include "arena/FloorEnds.h"

#include <algorithm>

bool FloorEnds::holds(float x, float radius) const {
    return x >= farX + radius && x <= startX - radius;
}

float FloorEnds::clampX(float x, float radius) const {
    const float low = farX + radius, high = startX - radius;
    // A floor narrower than the body: the middle is the best there is.
    if (low > high) return 0.5f * (low + high);
    return std::clamp(x, low, high);
}

int FloorEnds::wallAt(float x, float radius) const {
    constexpr float kTouching = 1e-4f;
    if (x <= farX + radius + kTouching) return -1;
    if (x >= startX - radius - kTouching) return 1;
    return 0;
}
