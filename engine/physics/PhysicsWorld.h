#pragma once
// The world's physics: a Bullet dynamics world behind the Rigidbody and collider components,
// created with world.system<PhysicsWorld>(). The first enabled collider or body creates it
// if nobody did, but a game should create it while setting its world up, before any frame
// runs, so that it never joins the list of services while the frame loop walks it.
//
// Each fixed step (after the components' fixedUpdate) runs exactly one Bullet step of the
// fixed delta, so runs stay repeatable:
//   1. colliders and bodies added or changed since the last step are built;
//   2. transforms that game code moved are pushed to their bodies (kinematic bodies,
//      triggers carried by a body, and any collider whose transform was set);
//   3. Bullet steps;
//   4. dynamic bodies write their pose back to their transforms;
//   5. contacts and trigger crossings that began or ended are reported to the components of
//      both objects, ordered by the colliders' creation order: onCollisionEnter/Exit and
//      onTriggerEnter/Exit, only to components that are active and enabled.
//
// A collider that is disabled, deactivated or destroyed simply leaves: the contacts and
// triggers it was in end without an exit call on either side (game code that switches off a
// pick-up's trigger before collecting it must not see the pick-up walk away). Enabled again
// while still overlapping, it reports a fresh enter. A destroyed object stays in queries until
// the end of the frame it was destroyed in.
//
// Queries look at the poses transforms have now (moved transforms are pushed first) and take
// a layer mask: a collider is seen when its object's layer is in the mask. Triggers are seen
// unless QueryTriggers::Ignore is passed. Overlap results come once per collider, ordered by
// object creation, then by collider creation. Colliders merely touching a query shape count;
// a ray does not hit a collider it starts inside.
//
// Pairs of layers can be kept apart with ignoreLayerCollision (all pairs meet by default);
// that stops both contacts and trigger crossings between them. Two colliders that both lack a
// Rigidbody never meet, nor do the colliders of one body; kinematic bodies and scenery do not
// report contacts with each other (triggers still report). Bodies within Bullet's contact
// distance (2 cm) count as touching, so a resting contact does not flicker.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Subsystem.h"
#include "engine/physics/Layers.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class World;
struct PhysicsEntry;

enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;

    SceneObject& object() const;
    Rigidbody* rigidbody() const;
};

class PhysicsWorld : public Subsystem {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    World& world() const { return world_; }

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& g);

    // The layer collision matrix.
    void ignoreLayerCollision(int a, int b, bool ignore = true);
    bool getIgnoreLayerCollision(int a, int b) const;

    // Upright bodies whose velocity game code sets every step walk through each other: each
    // step's velocity undoes the solver's push-back. Between dynamic bodies of two layers kept
    // apart, before every step, the part of their velocities that closes the gap between them
    // is taken out and bodies already sunk into each other are pushed back to touching. They
    // still walk away from each other, and round each other when their paths only graze.
    // Measured across the ground (x and z) between the bodies' centres, with the half width
    // of each body's box as its radius, when their heights overlap.
    void keepApart(int a, int b, bool keep = true);
    bool keptApart(int a, int b) const;

    // Queries. See the header comment for what they see and in which order.
    std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                      LayerMask mask = LayerMask::defaultQuery(),
                                      QueryTriggers triggers = QueryTriggers::Collide);
    std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                         LayerMask mask = LayerMask::defaultQuery(),
                                         QueryTriggers triggers = QueryTriggers::Collide);
    // p0 and p1 are the centres of the capsule's two end spheres.
    std::vector<Collider*> overlapCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                          LayerMask mask = LayerMask::defaultQuery(),
                                          QueryTriggers triggers = QueryTriggers::Collide);
    // The same, filling `out` (cleared first) so a caller can reuse its storage.
    void overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                    const glm::quat& rotation, LayerMask mask, QueryTriggers triggers,
                    std::vector<Collider*>& out);
    void overlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                       QueryTriggers triggers, std::vector<Collider*>& out);

    bool checkBox(const glm::vec3& center, const glm::vec3& halfExtents,
                  const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                  LayerMask mask = LayerMask::defaultQuery(),
                  QueryTriggers triggers = QueryTriggers::Collide);
    bool checkSphere(const glm::vec3& center, float radius,
                     LayerMask mask = LayerMask::defaultQuery(),
                     QueryTriggers triggers = QueryTriggers::Collide);
    bool checkCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                      LayerMask mask = LayerMask::defaultQuery(),
                      QueryTriggers triggers = QueryTriggers::Collide);

    // The nearest hit within maxDistance along direction (normalised here; a zero direction
    // hits nothing).
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kMaxRayDistance,
                                      LayerMask mask = LayerMask::defaultQuery(),
                                      QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider the ray hits, nearest first, once each.
    std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kMaxRayDistance,
                                       LayerMask mask = LayerMask::defaultQuery(),
                                       QueryTriggers triggers = QueryTriggers::Collide);
    static constexpr float kMaxRayDistance = 100000.0f;

    // Builds what changed and pushes moved transforms now (queries and steps do it anyway).
    void syncTransforms();
    // Bodies and colliders checked against their transforms so far: the work queries and
    // steps cost, counted so benchmarks can compare it on a loaded machine.
    std::uint64_t bodySyncs() const;

    // Subsystem.
    void fixedStep(float dt) override;
    void digest(Digest& d) const override;

    // For the components of engine/physics.
    void registerCollider(Collider* c);
    void unregisterCollider(Collider* c);
    void colliderChanged(Collider* c);
    void registerRigidbody(Rigidbody* r);
    void unregisterRigidbody(Rigidbody* r);
    void rigidbodyChanged(Rigidbody* r);

    struct Impl;

  private:
    void separateKeptApart(float dt);

    World& world_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    std::array<std::uint32_t, 32> keepApart_{};  // bit b of entry a: layers a and b kept apart
    std::vector<PhysicsEntry*> keptBodies_;      // reused every step
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
