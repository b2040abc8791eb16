#pragma once
// The Bullet side of PhysicsWorld: the dynamics world, the entries standing for colliders and
// bodies, and the bookkeeping that rebuilds them. Internal to engine/physics.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Bullet keeps (1 - d)^dt of the velocity per step; drag keeps 1 / (1 + drag * dt).
btScalar dampingFor(float drag, float dt);

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    // Builds entries for colliders and bodies that were added or changed.
    void flush();
    bool hasPendingWork() const { return !pendingColliders.empty() || !dirtyBodies.empty(); }
    // Pushes moved transforms (and changed layers) into Bullet: only the entries under a
    // transform set since the last sync, so a query costs what moved, not every body.
    void syncMoved();
    // The same, then notes the dynamic bodies' velocities as the step begins.
    void syncBeforeStep();
    void prepareQuery();
    void writeBack();
    void setDampingStep(float dt);

    void queuePending(Collider* c);
    void markDirty(Rigidbody* r);
    Rigidbody* bodyFor(const SceneObject* from) const;  // nearest registered, upwards

    PhysicsWorld& owner;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics;
    btEmptyShape emptyShape;
    CollisionMatrix matrix;
    PairFilter filter;
    ContactTracker contacts;

    std::vector<std::unique_ptr<PhysicsEntry>> entries;
    std::vector<Collider*> pendingColliders;
    std::vector<Collider*> pendingScratch;
    std::vector<Rigidbody*> dirtyBodies;
    std::vector<Rigidbody*> dirtyScratch;
    static constexpr std::size_t kOverlapScratchRoom = 128;
    std::vector<Collider*> overlapScratch;
    std::vector<RaycastHit> rayScratch;  // raycastAll's crossings, reused from call to call
    // keepApart's sweep along x, reused every step: each kept body's span, and the pairs
    // whose spans come near enough to look at.
    struct Span {
        float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
        std::uint32_t index = 0;
    };
    std::vector<Span> keptSpans;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keptPairs;
    // The same pairs in the order of their first body, and where each body's pairs begin.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> keptPairsInOrder;
    std::vector<std::uint32_t> keptPairStarts;
    float dampingStep = 0.0f;
    std::uint64_t syncs = 0;  // syncEntry calls, for benchmarks
    std::uint64_t syncPass = 0;
    // Each entry under the transform that places it (watched while the entry lives).
    std::unordered_multimap<const Transform*, PhysicsEntry*> byOwner;
    bool tearingDown = false;  // the transforms may be gone: nothing to unwatch

    PhysicsEntry& newEntry();
    void destroyEntry(PhysicsEntry* e);
    void addToWorld(PhysicsEntry& e, btCollisionShape* shape, float mass, float friction,
                    float bounciness);
    void buildStatic(Collider* c, Rigidbody* carrier);
    void buildBody(Rigidbody* r);
    void gatherParts(SceneObject& obj, const Rigidbody* r, std::vector<Collider*>& out) const;
    void saveState(Rigidbody* r) const;
    void syncEntry(PhysicsEntry& e);
    void syncBelow(Transform& t);
    void watchOwner(PhysicsEntry& e);
    void unwatchOwner(PhysicsEntry& e);
    void refilter(PhysicsEntry& e);
    void updateLayerBits(PhysicsEntry& e) const;
};

}  // namespace engine
