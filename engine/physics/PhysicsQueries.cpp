// The overlap and ray queries of PhysicsWorld.
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {
namespace {

// Shapes that merely touch count as overlapping.
constexpr btScalar kTouchTolerance = 1e-4f;
// A ray whose first hit is at its very start began inside that collider.
constexpr btScalar kInsideFraction = 1e-6f;

// Coarse test per entry, made before Bullet looks at any shape. One bit shared between layerBits
// and the mask is enough to pass, so colliderVisible decides again for the collider that was
// really hit.
bool entryVisible(const btBroadphaseProxy* proxy, LayerMask mask, QueryTriggers triggers) {
    const PhysicsEntry* e =
        PhysicsEntry::of(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!e || e->shapeless) return false;
    if (e->trigger && triggers == QueryTriggers::Ignore) return false;
    return (e->layerBits & mask.value) != 0;
}

// Fine test for a single collider. The null check matters because unregisterCollider blanks a
// collider's slot in a body's entry while the shape stays until the rebuild.
bool colliderVisible(const Collider* c, LayerMask mask, QueryTriggers triggers) {
    if (!c) return false;
    if (triggers == QueryTriggers::Ignore && c->isTrigger()) return false;
    return mask.contains(c->object().layer());
}

// contactTest calls needsCollision for a candidate and then addSingleResult for each contact
// point, so one collider can land in out several times; sortByCreation removes the repeats. The
// probe and out must be set before the test runs.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe = nullptr;
    LayerMask mask;
    QueryTriggers triggers = QueryTriggers::Collide;
    std::vector<Collider*>* out = nullptr;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return entryVisible(proxy, mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // The distance is negative when shapes sink into each other and positive across a gap:
        // -0.02 and 0.00005 count as overlap, 0.001 does not.
        if (cp.getDistance() > kTouchTolerance) return 0;
        // Bullet may hand over the pair in either order. The hit object and its child index must
        // come from the same side, the one that is not the probe.
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* hit =
            probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        const PhysicsEntry* e = PhysicsEntry::of(hit);
        Collider* c = e ? e->partAt(probeFirst ? index1 : index0) : nullptr;
        if (colliderVisible(c, mask, triggers)) out->push_back(c);
        return 0;
    }
};

bool finite(const glm::vec3& v) {
    return isFinite(v);
}
bool finite(const glm::quat& q) {
    return isFinite(q);
}
// A query with NaN or infinite input finds nothing (Bullet's trees cannot sort NaN boxes).
bool refuse(bool ok, const char* query) {
    // The result is the reverse of ok: true tells the caller to stop, and has already logged the
    // reason.
    if (ok) return false;
    Log::warning(std::string(query) + " ignored: its position or size is not finite");
    return true;
}

// Makes the result independent of the order in which Bullet found the contacts. Repeats of one
// collider compare equal and so end up side by side, which std::unique needs; this relies on no
// two colliders sharing both object id and creation order.
void sortByCreation(std::vector<Collider*>& out) {
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
        const auto ia = a->object().id(), ib = b->object().id();
        return ia != ib ? ia < ib : a->creationOrder() < b->creationOrder();
    });
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

// Shared core of the overlap and check queries. It neither builds nor syncs anything, so callers
// run prepareQuery first. The probe is never added to the world, and the shape only has to live
// until this returns.
void overlap(btDiscreteDynamicsWorld& world, btCollisionShape& shape, const btTransform& at,
             LayerMask mask, QueryTriggers triggers, std::vector<Collider*>& out) {
    out.clear();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(at);
    OverlapCollector collector;
    collector.probe = &probe;
    collector.mask = mask;
    collector.triggers = triggers;
    collector.out = &out;
    world.contactTest(&probe, collector);
    sortByCreation(out);
}

// A capsule between two sphere centres, as a shape along y and the pose that lays it there.
struct CapsuleProbe {
    btCapsuleShape capsule;
    btSphereShape sphere;
    btTransform at;
    // True when the two centres practically coincide, which leaves no direction to lay a capsule
    // along; the sphere is used instead.
    bool round;

    // Bullet's capsule height runs between the sphere centres, without the caps. For p0 (0,0,0),
    // p1 (0,2,0) and radius 0.5 the height is 2, the middle (0,1,0) and the whole capsule 3 tall.
    CapsuleProbe(const glm::vec3& p0, const glm::vec3& p1, float radius)
        : capsule(std::abs(radius), glm::length(p1 - p0)),
          sphere(std::abs(radius)),
          round(glm::length(p1 - p0) < 1e-6f) {
        const glm::vec3 mid = (p0 + p1) * 0.5f;
        // Normalising p1 - p0 when it is zero would give NaN, so the round case takes the identity
        // rotation.
        const glm::quat turn = round ? glm::quat(1, 0, 0, 0)
                                     : glm::rotation(glm::vec3(0, 1, 0), glm::normalize(p1 - p0));
        at = toBt(mid, turn);
    }
    // The reference points into this object, so the CapsuleProbe must outlive the query that uses
    // it.
    btCollisionShape& shape() { return round ? static_cast<btCollisionShape&>(sphere) : capsule; }
};

// Serves both ray queries: with crossings set it gathers every accepted hit, without it the ray
// shrinks to the nearest. castRay fills from, to and length, which must describe the same segment
// because points and distances are both worked out from the hit fraction.
struct RayCollector : btCollisionWorld::RayResultCallback {
    LayerMask mask;
    QueryTriggers triggers = QueryTriggers::Collide;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float length = 0.0f;
    // Every crossing goes into `crossings` when given, else only the nearest is kept.
    std::vector<RaycastHit>* crossings = nullptr;
    std::optional<RaycastHit> nearest;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return entryVisible(proxy, mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const PhysicsEntry* e = PhysicsEntry::of(r.m_collisionObject);
        // Bullet passes no shape info for a plain convex shape, hence -1. For a compound,
        // m_triangleIndex carries the index of the child that was hit.
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = e ? e->partAt(index) : nullptr;
        if (!colliderVisible(c, mask, triggers) || r.m_hitFraction <= kInsideFraction) {
            // Returning the fraction unchanged keeps the ray at its present length, so a rejected
            // collider does not hide the ones behind it.
            return m_closestHitFraction;
        }
        // Unless Bullet says the normal is already in world space, the object's rotation has to
        // turn it there.
        btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() *
                                          r.m_hitNormalLocal;
        // A zero normal stays zero, since normalising it would divide by zero.
        if (n.length2() > 0) n.normalize();
        RaycastHit hit;
        hit.point = from + (to - from) * static_cast<float>(r.m_hitFraction);
        hit.normal = toGlm(n);
        // With a length of 10 and a hit fraction of 0.25 the distance is 2.5.
        hit.distance = length * static_cast<float>(r.m_hitFraction);
        hit.collider = c;
        if (crossings) {
            crossings->push_back(hit);
            // The ray is not shortened here, so crossings further along are still reported.
            return m_closestHitFraction;
        }
        nearest = hit;
        // Shortening the ray makes Bullet skip whatever lies further away, so a later hit is
        // nearer and may replace this one without a comparison.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }
};

}  // namespace

void PhysicsWorld::overlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                              const glm::quat& rotation, LayerMask mask, QueryTriggers triggers,
                              std::vector<Collider*>& out) {
    if (refuse(finite(center) && finite(halfExtents) && finite(rotation), "overlapBox")) {
        // Cleared on refusal too, so a reused vector does not keep the results of an earlier
        // query.
        out.clear();
        return;
    }
    // Builds queued changes, then pushes moved transforms, then builds again, because a changed
    // scale or parent found while pushing queues a rebuild.
    impl_->prepareQuery();
    // Negative half extents count by their size: (-1,2,1) tests the same box as (1,2,1).
    btBoxShape box(toBt(glm::abs(halfExtents)));
    overlap(impl_->dynamics, box, toBt(center, glm::normalize(rotation)), mask, triggers, out);
}

std::vector<Collider*> PhysicsWorld::overlapBox(const glm::vec3& center,
                                                const glm::vec3& halfExtents,
                                                const glm::quat& rotation, LayerMask mask,
                                                QueryTriggers triggers) {
    std::vector<Collider*> out;
    overlapBox(center, halfExtents, rotation, mask, triggers, out);
    return out;
}

// Follows the same steps as overlapBox; a negative radius counts by its size.
void PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                 QueryTriggers triggers, std::vector<Collider*>& out) {
    if (refuse(finite(center) && std::isfinite(radius), "overlapSphere")) {
        out.clear();
        return;
    }
    impl_->prepareQuery();
    btSphereShape sphere(std::abs(radius));
    overlap(impl_->dynamics, sphere, toBt(center, glm::quat(1, 0, 0, 0)), mask, triggers, out);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const glm::vec3& center, float radius,
                                                   LayerMask mask, QueryTriggers triggers) {
    std::vector<Collider*> out;
    overlapSphere(center, radius, mask, triggers, out);
    return out;
}

// Two equal end points are valid and test a sphere.
std::vector<Collider*> PhysicsWorld::overlapCapsule(const glm::vec3& p0, const glm::vec3& p1,
                                                    float radius, LayerMask mask,
                                                    QueryTriggers triggers) {
    std::vector<Collider*> out;
    if (refuse(finite(p0) && finite(p1) && std::isfinite(radius), "overlapCapsule")) return out;
    impl_->prepareQuery();
    CapsuleProbe probe(p0, p1, radius);
    overlap(impl_->dynamics, probe.shape(), probe.at, mask, triggers, out);
    return out;
}

// Goes through overlapBox, so a refused call is logged under that name and leaves the scratch list
// empty, giving false. The list is shared by the check queries and overwritten by each.
bool PhysicsWorld::checkBox(const glm::vec3& center, const glm::vec3& halfExtents,
                            const glm::quat& rotation, LayerMask mask, QueryTriggers triggers) {
    overlapBox(center, halfExtents, rotation, mask, triggers, impl_->overlapScratch);
    return !impl_->overlapScratch.empty();
}

// Calls overlap itself rather than overlapSphere, so a refusal is logged as checkSphere. The full
// list of hits is gathered even though only its emptiness matters.
bool PhysicsWorld::checkSphere(const glm::vec3& center, float radius, LayerMask mask,
                               QueryTriggers triggers) {
    if (refuse(finite(center) && std::isfinite(radius), "checkSphere")) return false;
    impl_->prepareQuery();
    btSphereShape sphere(std::abs(radius));
    overlap(impl_->dynamics, sphere, toBt(center, glm::quat(1, 0, 0, 0)), mask, triggers,
            impl_->overlapScratch);
    return !impl_->overlapScratch.empty();
}

bool PhysicsWorld::checkCapsule(const glm::vec3& p0, const glm::vec3& p1, float radius,
                                LayerMask mask, QueryTriggers triggers) {
    if (refuse(finite(p0) && finite(p1) && std::isfinite(radius), "checkCapsule")) return false;
    impl_->prepareQuery();
    // Must stay in scope until overlap returns, as the shape and pose passed on are its members.
    CapsuleProbe probe(p0, p1, radius);
    overlap(impl_->dynamics, probe.shape(), probe.at, mask, triggers, impl_->overlapScratch);
    return !impl_->overlapScratch.empty();
}

namespace {

// Refused or empty rays find nothing.
void castRay(btDiscreteDynamicsWorld& world, const glm::vec3& origin, const glm::vec3& direction,
             float maxDistance, RayCollector& ray) {
    const float len = glm::length(direction);
    if (refuse(finite(origin) && finite(direction), "raycast")) return;
    // Written as negated comparisons so that a NaN maxDistance is turned away along with zero and
    // negative ones.
    if (!(len > 1e-8f) || !(maxDistance > 0.0f)) return;
    // An infinite maxDistance gets past the check above and is cut to the limit here, which keeps
    // the end point finite.
    const float distance = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
    ray.from = origin;
    // Direction (0,0,5) from the origin with distance 10 ends at (0,0,10): the direction's own
    // length has no effect.
    ray.to = origin + direction / len * distance;
    ray.length = distance;
    world.rayTest(toBt(ray.from), toBt(ray.to), ray);
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, LayerMask mask,
                                                QueryTriggers triggers) {
    impl_->prepareQuery();
    RayCollector ray;
    ray.mask = mask;
    ray.triggers = triggers;
    castRay(impl_->dynamics, origin, direction, maxDistance, ray);
    // Stays empty when the ray was refused, had no length or met nothing visible.
    return ray.nearest;
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 LayerMask mask, QueryTriggers triggers) {
    impl_->prepareQuery();
    // Working storage reused between calls; the caller gets a separate vector, so the next
    // raycastAll cannot disturb it.
    std::vector<RaycastHit>& hits = impl_->rayScratch;
    hits.clear();
    RayCollector ray;
    ray.mask = mask;
    ray.triggers = triggers;
    ray.crossings = &hits;
    castRay(impl_->dynamics, origin, direction, maxDistance, ray);
    // Nearest first, each collider once (a mesh reports every triangle it crosses).
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance < b.distance;
    });
    std::vector<RaycastHit> unique;
    for (const RaycastHit& h : hits) {
        // As hits are sorted, the first one kept for a collider is its nearest. A mesh crossed at
        // 2 and 5 with a box at 3 gives the mesh at 2, then the box at 3.
        if (std::none_of(unique.begin(), unique.end(),
                         [&](const RaycastHit& u) { return u.collider == h.collider; })) {
            unique.push_back(h);
        }
    }
    return unique;
}

}  // namespace engine
