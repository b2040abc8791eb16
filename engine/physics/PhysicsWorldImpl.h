#pragma once
// The Bullet side of PhysicsWorld: the dynamics world, the entries standing for colliders and
// bodies, and the bookkeeping that rebuilds them. Internal to engine/physics.
#include <memory>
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
    // Pushes moved transforms (and changed layers) into Bullet.
    void syncAll(bool beforeStep);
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
    std::vector<Collider*> overlapScratch;
    std::vector<RaycastHit> rayScratch;  // raycastAll's crossings, reused from call to call
    float dampingStep = 0.0f;

    PhysicsEntry& newEntry();
    void destroyEntry(PhysicsEntry* e);
    void addToWorld(PhysicsEntry& e, btCollisionShape* shape, float mass, float friction,
                    float bounciness);
    void buildStatic(Collider* c, Rigidbody* carrier);
    void buildBody(Rigidbody* r);
    void gatherParts(SceneObject& obj, const Rigidbody* r, std::vector<Collider*>& out) const;
    void saveState(Rigidbody* r) const;
    void syncEntry(PhysicsEntry& e);
    void refilter(PhysicsEntry& e);
    void updateLayerBits(PhysicsEntry& e) const;
};

}  // namespace engine
