/*
 * Turns radius, full height and axis into a Bullet capsule at a given scale. The setters normalise
 * or refuse input before comparing, and drop the cached shape only on a real change.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    radius = std::abs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height = std::abs(height);
    if (height == height_) return;
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    // The axis later indexes the scale vector, so nothing outside 0 to 2 may be stored.
    if (axis < 0 || axis > 2) {
        Log::warning("A capsule's direction must be 0, 1 or 2, not " + std::to_string(axis));
        return;
    }
    if (axis == direction_) return;
    direction_ = axis;
    shapeChanged();
}

std::shared_ptr<ColliderShape> CapsuleCollider::buildShape(const glm::vec3& scale, bool) const {
    const glm::vec3 s = glm::abs(scale);
    const float along = s[direction_];
    // The modulo picks the two other axes: for direction 2 they are 0 and 1.
    const float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    const float r = radius_ * across;
    // Bullet measures only the straight part between the two caps.
    const float straight = std::max(0.0f, height_ * along - 2.0f * r);
    auto built = std::make_shared<ColliderShape>();
    switch (direction_) {
        case 0:
            built->shape = std::make_unique<btCapsuleShapeX>(r, straight);
            break;
        case 2:
            built->shape = std::make_unique<btCapsuleShapeZ>(r, straight);
            break;
        // Direction 1: Bullet's plain capsule stands on y.
        default:
            built->shape = std::make_unique<btCapsuleShape>(r, straight);
            break;
    }
    return built;
}

}  // namespace engine
