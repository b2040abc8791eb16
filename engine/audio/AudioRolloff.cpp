/*
 * Works out a gain from distance and a pan from direction, the latter in the listener's own axes.
 */
#include "engine/audio/AudioRolloff.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr float kSmallestMinDistance = 0.01f;
}

float distanceAttenuation(AudioRolloffMode mode, float distance, float minDistance,
                          float maxDistance) {
    if (!std::isfinite(minDistance) || minDistance < kSmallestMinDistance) {
        minDistance = kSmallestMinDistance;
    }
    if (!std::isfinite(maxDistance) || maxDistance < minDistance) maxDistance = minDistance;
    if (!std::isfinite(distance)) return 0.0f;
    distance = std::max(0.0f, distance);
    if (distance <= minDistance) return 1.0f;
    switch (mode) {
        case AudioRolloffMode::Linear:
            // Also guards the division below: with equal limits, every distance that gets here is
            // past maxDistance.
            if (distance >= maxDistance) return 0.0f;
            // With limits 1 and 11, a distance of 6 gives 5 / 10 = 0.5.
            return (maxDistance - distance) / (maxDistance - minDistance);
        case AudioRolloffMode::Logarithmic:
        default:
            // With limits 1 and 500, a distance of 4 gives 0.25, and from 500 on the gain stays at
            // 0.002.
            return minDistance / std::min(distance, maxDistance);
    }
}

float stereoPan(const glm::vec3& source, const glm::vec3& listener,
                const glm::quat& listenerRotation) {
    const glm::vec3 local = glm::inverse(listenerRotation) * (source - listener);
    const float length = glm::length(local);
    // Written negated so that a NaN length is centred too, along with a source at the listener's
    // own place.
    if (!(length > 1e-4f)) return 0.0f;
    return std::clamp(local.x / length, -1.0f, 1.0f);
}

}  // namespace engine
