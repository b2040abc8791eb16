/*
 * Builds one Bullet compound from a list of boxes, or an empty shape when there are none. Each
 * edit drops the cached shape, so setBoxes() suits many boxes better than repeated addBox() calls.
 */
#include "engine/physics/BoxSetCollider.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

void BoxSetCollider::setBoxes(std::vector<ColliderBox> boxes) {
    boxes_ = std::move(boxes);
    shapeChanged();
}

void BoxSetCollider::addBox(const ColliderBox& box) {
    boxes_.push_back(box);
    shapeChanged();
}

std::shared_ptr<ColliderShape> BoxSetCollider::buildShape(const glm::vec3& scale, bool) const {
    auto built = std::make_shared<ColliderShape>();
    if (boxes_.empty()) {
        // shapeFor() dereferences the shape, so it must not be null.
        built->shape = std::make_unique<btEmptyShape>();
        return built;
    }
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(boxes_.size()));
    for (const ColliderBox& box : boxes_) {
        auto part = std::make_unique<btBoxShape>(toBt(glm::abs(box.size * scale) * 0.5f));
        compound->addChildShape(toBt(box.center * scale, glm::normalize(box.rotation)), part.get());
        // The compound stores only raw child pointers; parts keeps the boxes alive.
        built->parts.push_back(std::move(part));
    }
    built->shape = std::move(compound);
    return built;
}

}  // namespace engine
