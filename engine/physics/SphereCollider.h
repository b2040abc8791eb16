#pragma once
// A sphere of `radius` around `center`; a non-uniform scale uses its largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
    KE_COMPONENT(SphereCollider, Collider)

  public:
    float radius() const { return radius_; }
    void setRadius(float radius);

  protected:
    std::shared_ptr<ColliderShape> buildShape(const glm::vec3& scale, bool forBody) const override;

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
