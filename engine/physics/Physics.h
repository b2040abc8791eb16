/*
 * Forwards static calls to the PhysicsWorld of whichever world is current, keeping no state of its
 * own. Each function calls world() anew and passes its arguments on unchanged, so a switch of the
 * current world takes effect at the next call. The query defaults are set here: all layers except
 * "Ignore Raycast", with triggers included.
 */
#pragma once
// Class-wide access to the current world's physics, for game code that has no world at hand:
// Physics::overlapBox(...) is World::current()->system<PhysicsWorld>().overlapBox(...).
// Every call needs a live world.
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Physics {
  public:
    // Dereferences World::current() without a check, so it must not be called before a world
    // exists or after the last one is gone. Collider pointers returned by the queries are not
    // owned by the caller.
    static PhysicsWorld& world();

    static glm::vec3 gravity() { return world().gravity(); }
    // Takes layer indices, not masks, such as 8 for "Player". Leaving out the last argument asks
    // for the pair to be ignored; pass false to undo that.
    static void ignoreLayerCollision(int a, int b, bool ignore = true) {
        world().ignoreLayerCollision(a, b, ignore);
    }
    static bool getIgnoreLayerCollision(int a, int b) {
        return world().getIgnoreLayerCollision(a, b);
    }

    // The quaternion's first component is w, so the default (1, 0, 0, 0) means no rotation. A mask
    // passed by the caller replaces the default instead of adding to it: LayerMask::everything()
    // brings layer 2 back in.
    static std::vector<Collider*> overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                             const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                                             LayerMask mask = LayerMask::defaultQuery(),
                                             QueryTriggers triggers = QueryTriggers::Collide) {
        return world().overlapBox(center, halfExtents, rotation, mask, triggers);
    }
    // A bare layer number does not compile as a mask, because LayerMask's constructor from bits is
    // explicit; LayerMask::layer(8) gives 0x100.
    static std::vector<Collider*> overlapSphere(const glm::vec3& center, float radius,
                                                LayerMask mask = LayerMask::defaultQuery(),
                                                QueryTriggers triggers = QueryTriggers::Collide) {
        return world().overlapSphere(center, radius, mask, triggers);
    }
    static std::vector<Collider*> overlapCapsule(const glm::vec3& p0, const glm::vec3& p1,
                                                 float radius,
                                                 LayerMask mask = LayerMask::defaultQuery(),
                                                 QueryTriggers triggers = QueryTriggers::Collide) {
        return world().overlapCapsule(p0, p1, radius, mask, triggers);
    }
    // The check functions take the same arguments as their overlap counterparts but return only a
    // yes or no, for callers that don't need the colliders.
    static bool checkBox(const glm::vec3& center, const glm::vec3& halfExtents,
                         const glm::quat& rotation = glm::quat(1, 0, 0, 0),
                         LayerMask mask = LayerMask::defaultQuery(),
                         QueryTriggers triggers = QueryTriggers::Collide) {
        return world().checkBox(center, halfExtents, rotation, mask, triggers);
    }
    static bool checkSphere(const glm::vec3& center, float radius,
                            LayerMask mask = LayerMask::defaultQuery(),
                            QueryTriggers triggers = QueryTriggers::Collide) {
        return world().checkSphere(center, radius, mask, triggers);
    }
    static bool checkCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                             LayerMask mask = LayerMask::defaultQuery(),
                             QueryTriggers triggers = QueryTriggers::Collide) {
        return world().checkCapsule(p0, p1, radius, mask, triggers);
    }
    // The result is an optional, so test it before reading the hit. To change the mask or trigger
    // setting, the distance must be given too.
    static std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = PhysicsWorld::kMaxRayDistance,
                                             LayerMask mask = LayerMask::defaultQuery(),
                                             QueryTriggers triggers = QueryTriggers::Collide) {
        return world().raycast(origin, direction, maxDistance, mask, triggers);
    }
    static std::vector<RaycastHit> raycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = PhysicsWorld::kMaxRayDistance,
                                              LayerMask mask = LayerMask::defaultQuery(),
                                              QueryTriggers triggers = QueryTriggers::Collide) {
        return world().raycastAll(origin, direction, maxDistance, mask, triggers);
    }
};

}  // namespace engine
