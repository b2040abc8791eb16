/*
 * Builds a Bullet sphere from a radius kept non-negative, and reports a shape change only when the
 * stored radius really differs.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ColliderShape.h"

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius = std::abs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

std::shared_ptr<ColliderShape> SphereCollider::buildShape(const glm::vec3& scale, bool) const {
    // Mirrored axes count by size: radius 0.5 under scale (-3, 1, 2) gives 1.5.
    const glm::vec3 s = glm::abs(scale);
    auto built = std::make_shared<ColliderShape>();
    built->shape = std::make_unique<btSphereShape>(radius_ * std::max({s.x, s.y, s.z}));
    return built;
}

}  // namespace engine
