#pragma once
// A capsule around `center`: `height` is the full length cap to cap along `direction`
// (0 = x, 1 = y, 2 = z; units stand on y). A height below twice the radius gives a sphere.
// Scale stretches the height by the axis's scale and the radius by the larger other one.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
    KE_COMPONENT(CapsuleCollider, Collider)

  public:
    float radius() const { return radius_; }
    void setRadius(float radius);
    float height() const { return height_; }
    void setHeight(float height);
    int direction() const { return direction_; }
    // Values outside 0..2 are refused with a warning.
    void setDirection(int axis);

  protected:
    std::shared_ptr<ColliderShape> buildShape(const glm::vec3& scale, bool forBody) const override;

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
