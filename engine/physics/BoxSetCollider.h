#pragma once
// Scenery made of boxes (walls, kerbs, crates of a level) as one collider: each box has its
// centre, full size and rotation in object space.
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"

namespace engine {

struct ColliderBox {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

class BoxSetCollider : public Collider {
    KE_COMPONENT(BoxSetCollider, Collider)

  public:
    const std::vector<ColliderBox>& boxes() const { return boxes_; }
    void setBoxes(std::vector<ColliderBox> boxes);
    void addBox(const ColliderBox& box);

  protected:
    std::shared_ptr<ColliderShape> buildShape(const glm::vec3& scale, bool forBody) const override;

  private:
    std::vector<ColliderBox> boxes_;
};

}  // namespace engine
