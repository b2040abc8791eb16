/*
 * Collects the keys, events and settings of one animation clip through chained calls, then turns
 * them into a finished clip. The adding methods check only what a key holds and append it in the
 * order written. Times are judged in build(), which copies the collected clip, drops or moves the
 * times that do not fit, and sorts each list. The length is settled in the constructor, so build()
 * can rely on it being finite and above zero.
 */
#include "engine/animation/ClipBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/gtx/euler_angles.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kShortestLength = 1.0f / 60.0f;

std::string seconds(float s) {
    char text[32];
    std::snprintf(text, sizeof text, "%g s", static_cast<double>(s));
    return text;
}

// A time written outside [0, length] is pulled to the nearest end, with a line in the log.
// Returns false for a time that is not a number at all.
bool fitTime(const std::string& clip, float length, float& time, std::string_view what) {
    // Infinity fails this test as well as NaN, so an endless time is dropped and not pulled to the
    // end of the clip.
    if (!std::isfinite(time)) {
        Log::error("Animation clip '" + clip + "': " + std::string(what) +
                   " has no valid time and is dropped");
        return false;
    }
    if (time < 0.0f || time > length) {
        const float fitted = std::clamp(time, 0.0f, length);
        Log::warning("Animation clip '" + clip + "': " + std::string(what) + " at " +
                     seconds(time) + " lies outside the clip (" + seconds(length) +
                     "); it is moved to " + seconds(fitted));
        time = fitted;
    }
    return true;
}

template <class Key>
void sortAndFit(const std::string& clip, float length, std::vector<Key>& keys,
                const std::string& what) {
    // Times are fitted before the sort because a NaN would break the ordering the sort needs, and
    // because moved keys have to be sorted by their new time. The predicate changes k.time in
    // place as it tests.
    std::erase_if(keys, [&](Key& k) { return !fitTime(clip, length, k.time, what); });
    // Stability keeps keys of equal time in the order written. With a length of 0.5, keys written
    // at 0.9 and then 0.7 both land on 0.5 and stay in that order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

glm::quat euler(float xDegrees, float yDegrees, float zDegrees) {
    const glm::vec3 r = glm::radians(glm::vec3(xDegrees, yDegrees, zDegrees));
    // The matrix is Y * X * Z, so a vector is rolled first, then pitched, then turned by the yaw.
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

ClipBuilder::ClipBuilder(std::string name, float lengthSeconds) {
    clip_.name_ = std::move(name);
    // Lengths of 0, 0.01, NaN or infinity all become 1/60 s here; build() later fits the keys to
    // that length, so those beyond it gather at its end.
    if (!std::isfinite(lengthSeconds) || lengthSeconds < kShortestLength) {
        Log::error("Animation clip '" + clip_.name_ + "': length " + seconds(lengthSeconds) +
                   " is not a playable length; it plays for " + seconds(kShortestLength));
        lengthSeconds = kShortestLength;
    }
    clip_.length_ = lengthSeconds;
}

ClipBuilder& ClipBuilder::loop(bool on) {
    clip_.loop_ = on;
    return *this;
}

// Finds the joint's track by a linear search or adds an empty one, so keys from separate calls
// meet in one track. The reference points into a vector and can go stale when another track is
// added; the callers use it at once.
JointTrack& ClipBuilder::track(std::string_view joint) {
    for (JointTrack& t : clip_.tracks_) {
        if (t.path == joint) return t;
    }
    clip_.tracks_.push_back(JointTrack{std::string(joint), {}, {}, {}});
    return clip_.tracks_.back();
}

ClipBuilder& ClipBuilder::key(std::string_view joint, float time, const glm::quat& rotation,
                              Ease ease) {
    glm::quat q = rotation;
    const float len = glm::length(q);
    // Dividing by the length makes a unit quaternion: (2, 0, 0, 0) becomes (1, 0, 0, 0). A length
    // near zero leaves no usable direction to divide out, so the identity takes its place.
    if (!std::isfinite(len) || len < 1e-6f) {
        Log::error("Animation clip '" + clip_.name_ + "': rotation of '" + std::string(joint) +
                   "' at " + seconds(time) + " is not a rotation; the joint's rest pose is used");
        q = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    } else {
        q /= len;
    }
    track(joint).rotations.push_back(RotationKey{time, q, ease});
    return *this;
}

ClipBuilder& ClipBuilder::keys(
    float time, std::initializer_list<std::pair<std::string_view, glm::quat>> rotations,
    Ease ease) {
    for (const auto& [joint, rotation] : rotations)
        key(joint, time, rotation, ease);
    return *this;
}

ClipBuilder& ClipBuilder::offset(std::string_view joint, float time, const glm::vec3& offset,
                                 Ease ease) {
    glm::vec3 v = offset;
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        Log::error("Animation clip '" + clip_.name_ + "': offset of '" + std::string(joint) +
                   "' at " + seconds(time) + " is not a number; zero is used");
        v = glm::vec3(0.0f);
    }
    track(joint).offsets.push_back(Vec3Key{time, v, ease});
    return *this;
}

ClipBuilder& ClipBuilder::pose(std::string_view joint, float time, const glm::quat& rotation,
                               const glm::vec3& offsetValue, Ease ease) {
    key(joint, time, rotation, ease);
    return offset(joint, time, offsetValue, ease);
}

ClipBuilder& ClipBuilder::scale(std::string_view joint, float time, const glm::vec3& factor,
                                Ease ease) {
    glm::vec3 v = factor;
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        Log::error("Animation clip '" + clip_.name_ + "': scale of '" + std::string(joint) +
                   "' at " + seconds(time) + " is not a number; the rest scale is used");
        // One, not zero as for offsets, because a scale is a factor: 1 leaves the size alone while
        // 0 would flatten the joint.
        v = glm::vec3(1.0f);
    }
    track(joint).scales.push_back(Vec3Key{time, v, ease});
    return *this;
}

ClipBuilder& ClipBuilder::rootMotion(float time, const glm::vec3& displacement, Ease ease) {
    glm::vec3 v = displacement;
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
        Log::error("Animation clip '" + clip_.name_ + "': root motion at " + seconds(time) +
                   " is not a number; zero is used");
        v = glm::vec3(0.0f);
    }
    clip_.rootMotion_.push_back(Vec3Key{time, v, ease});
    return *this;
}

ClipBuilder& ClipBuilder::event(float time, Name operation, Arg argument) {
    if (operation.empty()) {
        Log::error("Animation clip '" + clip_.name_ + "': the event at " + seconds(time) +
                   " names no operation and is dropped");
        return *this;
    }
    clip_.events_.push_back(AnimationEvent{time, operation, std::move(argument)});
    return *this;
}

ClipPtr ClipBuilder::build() const {
    // Works on a copy, so the builder stays unchanged and a second build() gives a separate clip,
    // logging the same time problems again.
    auto clip = std::shared_ptr<AnimationClip>(new AnimationClip(clip_));
    const float length = clip->length_;
    for (JointTrack& t : clip->tracks_) {
        sortAndFit(clip->name_, length, t.rotations, "a rotation key of '" + t.path + "'");
        sortAndFit(clip->name_, length, t.offsets, "an offset key of '" + t.path + "'");
        sortAndFit(clip->name_, length, t.scales, "a scale key of '" + t.path + "'");
    }
    sortAndFit(clip->name_, length, clip->rootMotion_, "a root-motion key");
    std::erase_if(clip->events_, [&](AnimationEvent& e) {
        return !fitTime(clip->name_, length, e.time, "event '" + e.operation.str() + "'");
    });
    std::stable_sort(
        clip->events_.begin(), clip->events_.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

}  // namespace engine
