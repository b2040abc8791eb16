/*
 * Shapes a factor by sine, cosine or cubic, then mixes start and end with it.
 */
#include "combat/MathUtilities.h"

#include <algorithm>
#include <cmath>

namespace {
float lerpClamped(float start, float end, float factor) {
    // The clamp sees the eased factor: Coserp at value 2 yields 2, held to 1.
    return start + (end - start) * std::clamp(factor, 0.0f, 1.0f);
}
}  // namespace

float MathUtilities::Sinerp(float start, float end, float value) {
    return lerpClamped(start, end, std::sin(value * pi * 0.5f));
}

float MathUtilities::Coserp(float start, float end, float value) {
    return lerpClamped(start, end, 1.0f - std::cos(value * pi * 0.5f));
}

float MathUtilities::CoSinLerp(float start, float end, float value) {
    return lerpClamped(start, end, value * value * (3.0f - 2.0f * value));
}
