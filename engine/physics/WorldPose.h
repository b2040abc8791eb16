#pragma once
// A transform's world position, rotation and scale, worked out with quaternions instead of
// the matrices Transform uses: the physics sync compares one of these per body every step.
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {

inline bool isFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool isFinite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

struct WorldPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    bool operator==(const WorldPose&) const = default;

    static WorldPose of(const Transform& t) {
        WorldPose p{t.localPosition(), t.localRotation(), t.localScale()};
        for (const Transform* q = t.parent(); q; q = q->parent()) {
            p.position = q->localPosition() + q->localRotation() * (q->localScale() * p.position);
            p.rotation = q->localRotation() * p.rotation;
            p.scale *= q->localScale();
        }
        return p;
    }
    bool isFinite() const {
        return engine::isFinite(position) && engine::isFinite(rotation) && engine::isFinite(scale);
    }
    // A point given in this pose's unscaled frame.
    glm::vec3 apply(const glm::vec3& offset) const { return position + rotation * offset; }
};

}  // namespace engine
