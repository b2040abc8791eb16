/*
 * Supplies a Bullet box for the base class to cache; a changed size drops that cached shape.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void BoxCollider::setSize(const glm::vec3& size) {
    const glm::vec3 s = glm::abs(size);
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

std::shared_ptr<ColliderShape> BoxCollider::buildShape(const glm::vec3& scale, bool) const {
    auto built = std::make_shared<ColliderShape>();
    // Bullet takes half edges: size 2 at scale -3 gives 3.
    built->shape = std::make_unique<btBoxShape>(toBt(glm::abs(size_ * scale) * 0.5f));
    return built;
}

}  // namespace engine
