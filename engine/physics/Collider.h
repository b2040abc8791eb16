#pragma once
// Base of every collider. A collider takes part in physics while it is enabled on an active
// object: it is then found by queries and reports contacts and trigger crossings. Without a
// Rigidbody on its object or a parent it is static scenery; moving its transform still moves
// it (it then behaves like a kinematic body and wakes what it pushes into). Put under an
// object with a Rigidbody (an equipped weapon), it joins that body at the next step.
//
// Colliders follow their object's world scale. `center` is in the object's local space.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Bounds.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderShape;
struct PhysicsEntry;

class Collider : public Component {
    KE_COMPONENT(Collider, Component)

  public:
    Collider();
    ~Collider() override;

    // A trigger reports onTriggerEnter/Exit instead of pushing or being pushed.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& center);
    // Surface friction (0 slides freely) and bounciness (0..1) against other colliders.
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);

    // The world-space box around the collider as its transform stands now.
    Bounds bounds() const;
    // The body that moves this collider: a Rigidbody on this object or the nearest parent
    // that has one; null for static scenery.
    Rigidbody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    // For engine/physics.
    std::uint64_t creationOrder() const { return order_; }
    bool inSimulation() const { return physics_ != nullptr; }
    // The shape for this world scale, rebuilt when the scale or the collider changed.
    // `forBody` asks for a shape a moving body can carry (meshes turn into their hull).
    std::shared_ptr<ColliderShape> shapeFor(const glm::vec3& scale, bool forBody);

  protected:
    virtual std::shared_ptr<ColliderShape> buildShape(const glm::vec3& scale,
                                                      bool forBody) const = 0;
    // Subclasses call this after a change of size, radius, direction or mesh.
    void shapeChanged();

  private:
    friend class PhysicsWorld;
    friend class ContactTracker;

    glm::vec3 center_{0.0f};
    bool isTrigger_ = false;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    std::uint64_t order_;
    std::shared_ptr<ColliderShape> shape_;
    glm::vec3 shapeScale_{0.0f};
    bool shapeForBody_ = false;

    // Set while registered with a physics world.
    PhysicsWorld* physics_ = nullptr;
    PhysicsEntry* entry_ = nullptr;  // the Bullet object carrying the shape, once built
    Rigidbody* attached_ = nullptr;
    bool pending_ = false;  // waiting to be placed in an entry
};

}  // namespace engine
