#pragma once
// A box of `size` (full edge lengths, object space) around `center`.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
    KE_COMPONENT(BoxCollider, Collider)

  public:
    const glm::vec3& size() const { return size_; }
    // Negative edges are taken as their absolute value.
    void setSize(const glm::vec3& size);

  protected:
    std::shared_ptr<ColliderShape> buildShape(const glm::vec3& scale, bool forBody) const override;

  private:
    glm::vec3 size_{1.0f};
};

}  // namespace engine
