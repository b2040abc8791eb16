/*
 * Evaluates keyed curves at a given time. A binary search finds the two keys around the time and
 * an eased blend factor, and the samplers interpolate between them, spherically for rotations and
 * linearly for vectors.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

float applyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Smooth:
            return t * t * (3.0f - 2.0f * t);
        case Ease::Linear:
            break;
    }
    return t;
}

namespace {

// Index of the first key later than `time`, and the blend factor from the key before it.
template <class Key>
bool segment(const std::vector<Key>& keys, float time, std::size_t& next, float& t) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float value, const Key& k) { return value < k.time; });
    // From the last key's time on there is no later key; the samplers then fall back to the last
    // value, or to the first when the time is before it.
    if (it == keys.begin() || it == keys.end()) return false;
    next = static_cast<std::size_t>(it - keys.begin());
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    const float span = b.time - a.time;
    // Keys at 1 and 3 sampled at 1.5 give 0.25, which Smooth turns into 0.15625.
    t = span > 0.0f ? applyEase(b.ease, (time - a.time) / span) : 1.0f;
    return true;
}

}  // namespace

glm::quat sampleRotation(const std::vector<RotationKey>& keys, float time) {
    if (keys.empty()) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    std::size_t next = 0;
    float t = 0.0f;
    if (!segment(keys, time, next, t)) {
        return time < keys.front().time ? keys.front().value : keys.back().value;
    }
    return glm::slerp(keys[next - 1].value, keys[next].value, t);
}

glm::vec3 sampleVec3(const std::vector<Vec3Key>& keys, float time) {
    if (keys.empty()) return glm::vec3(0.0f);
    std::size_t next = 0;
    float t = 0.0f;
    if (!segment(keys, time, next, t)) {
        return time < keys.front().time ? keys.front().value : keys.back().value;
    }
    return glm::mix(keys[next - 1].value, keys[next].value, t);
}

}  // namespace engine
