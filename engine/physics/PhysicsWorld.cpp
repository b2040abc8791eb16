/*
 * Ties colliders and rigid bodies to the Bullet world held in Impl and runs its fixed step.
 * Component calls mostly queue work: colliders become pending, bodies become dirty, and the next
 * flush, in a step or a query, builds them. The physics_ pointer on a component says which world
 * holds it, and the register, unregister and change calls check it before doing anything. Removing
 * a component takes it out of the queues as well as its entry, so that a later flush does not meet
 * it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Needs a hit returned by a query: a default-made RaycastHit has a null collider. The same holds
// for rigidbody().
SceneObject& RaycastHit::object() const {
    return collider->object();
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider->attachedRigidbody();
}

// impl_ is the last member declared, so gravity_ and the others are already set when Impl receives
// this object.
PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies normally leave before the world does; any left are let go.
    for (const auto& e : impl_->entries) {
        for (Collider* c : e->parts) {
            if (c) c->physics_ = nullptr;
        }
        if (e->body) e->body->physics_ = nullptr;
    }
    // Queued colliders and bodies may have no entry yet; the loop above would miss them and leave
    // them pointing at a destroyed world.
    for (Collider* c : impl_->pendingColliders)
        c->physics_ = nullptr;
    for (Rigidbody* r : impl_->dirtyBodies)
        r->physics_ = nullptr;
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
    gravity_ = g;
    impl_->dynamics.setGravity(toBt(g));
    for (const auto& e : impl_->entries) {
        if (e->kind != PhysicsEntry::Kind::Dynamic || !e->body->useGravity_) continue;
        // Bullet's own setGravity passes over sleeping bodies, so each body that uses gravity is
        // set here and woken to feel the change.
        e->object->setGravity(toBt(g));
        e->object->activate(true);
    }
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!Layers::isValid(a) || !Layers::isValid(b)) {
        Log::warning("ignoreLayerCollision: layers must be 0 to 31, not " + std::to_string(a) +
                     " and " + std::to_string(b));
        return;
    }
    // The matrix stores whether layers collide, the opposite of ignore. When nothing changes, the
    // costly refiltering is skipped.
    if (impl_->matrix.collides(a, b) == !ignore) return;
    impl_->matrix.set(a, b, !ignore);
    for (const auto& e : impl_->entries) {
        if (e->layer == a || e->layer == b) impl_->refilter(*e);
    }
}

bool PhysicsWorld::getIgnoreLayerCollision(int a, int b) const {
    return !impl_->matrix.collides(a, b);
}

void PhysicsWorld::syncTransforms() {
    impl_->prepareQuery();
}

// Grows by one for each syncEntry call, even when the pose turns out unchanged.
std::uint64_t PhysicsWorld::bodySyncs() const {
    return impl_->syncs;
}

void PhysicsWorld::fixedStep(float dt) {
    // Also turns away NaN. separateKeptApart divides by dt, so zero must not get through.
    if (!(dt > 0.0f)) return;
    Impl& m = *impl_;
    m.flush();
    m.syncBeforeStep();
    // Syncing can queue rebuilds, for a changed scale or parent, and these must be done before
    // Bullet steps.
    m.flush();
    m.setDampingStep(dt);
    separateKeptApart(dt);
    // Zero substeps makes Bullet advance by exactly dt once, with no time carried over to the next
    // call.
    m.dynamics.stepSimulation(dt, 0, dt);
    m.writeBack();
    // Comes after writeBack, so components told about contacts see the poses this step produced.
    m.contacts.collect(m.dispatcher);
    m.contacts.report();
}

// Adds id, position and linear velocity of the dynamic bodies, in entry order; rotation is not
// part of it.
void PhysicsWorld::digest(Digest& d) const {
    for (const auto& e : impl_->entries) {
        if (e->kind != PhysicsEntry::Kind::Dynamic) continue;
        d.add(static_cast<std::int64_t>(e->owner->id()));
        const btVector3& p = e->object->getWorldTransform().getOrigin();
        const btVector3& v = e->object->getLinearVelocity();
        for (int i = 0; i < 3; ++i)
            d.add(static_cast<double>(p[i]));
        for (int i = 0; i < 3; ++i)
            d.add(static_cast<double>(v[i]));
    }
}

void PhysicsWorld::registerCollider(Collider* c) {
    if (c->physics_) return;
    c->physics_ = this;
    c->entry_ = nullptr;
    c->attached_ = nullptr;
    impl_->queuePending(c);
}

void PhysicsWorld::unregisterCollider(Collider* c) {
    if (c->physics_ != this) return;
    Impl& m = *impl_;
    // Dropping its contacts here is what makes a leaving collider end them without an exit call.
    m.contacts.forget(c);
    if (PhysicsEntry* e = c->entry_) {
        // These kinds hold a single collider, so the entry goes with it. A body's entry is shared
        // with other parts and is rebuilt instead.
        if (e->kind == PhysicsEntry::Kind::Static || e->kind == PhysicsEntry::Kind::Follower) {
            m.destroyEntry(e);
        } else {
            // Until the body is rebuilt its shape stays, but nothing maps to this collider.
            for (Collider*& part : e->parts) {
                if (part == c) part = nullptr;
            }
            m.markDirty(e->body);
        }
    }
    if (c->pending_) std::erase(m.pendingColliders, c);
    c->pending_ = false;
    c->entry_ = nullptr;
    c->attached_ = nullptr;
    c->physics_ = nullptr;
}

void PhysicsWorld::colliderChanged(Collider* c) {
    if (c->physics_ != this) return;
    PhysicsEntry* e = c->entry_;
    // A body's colliders share one shape, so a change to one rebuilds the body; a collider without
    // a body entry is queued alone.
    if (e && (e->kind == PhysicsEntry::Kind::Dynamic || e->kind == PhysicsEntry::Kind::Kinematic)) {
        impl_->markDirty(e->body);
    } else {
        impl_->queuePending(c);
    }
}

void PhysicsWorld::registerRigidbody(Rigidbody* r) {
    if (r->physics_) return;
    r->physics_ = this;
    r->entry_ = nullptr;
    impl_->markDirty(r);
    // A body further up gives up the colliders that now belong to this one.
    if (SceneObject* parent = r->object().parent()) impl_->markDirty(impl_->bodyFor(parent));
}

void PhysicsWorld::unregisterRigidbody(Rigidbody* r) {
    if (r->physics_ != this) return;
    Impl& m = *impl_;
    if (r->dirty_) std::erase(m.dirtyBodies, r);
    r->dirty_ = false;
    if (PhysicsEntry* e = r->entry_) {
        // The state must be saved while the entry still exists.
        m.saveState(r);
        // Copied because the entry's own list goes away with it, and the colliders still have to
        // be queued for a new place.
        std::vector<Collider*> parts = e->parts;
        m.destroyEntry(e);
        for (Collider* c : parts) {
            if (!c) continue;
            c->attached_ = nullptr;
            m.queuePending(c);
        }
    }
    // Followers have entries of their own, so the parts above do not include them. Walking
    // backwards keeps the remaining indices valid as entries are removed.
    for (std::size_t i = m.entries.size(); i-- > 0;) {
        PhysicsEntry* e = m.entries[i].get();
        if (e->kind != PhysicsEntry::Kind::Follower || e->body != r) continue;
        Collider* c = e->partAt(0);
        m.destroyEntry(e);
        if (c) {
            c->attached_ = nullptr;
            m.queuePending(c);
        }
    }
    r->entry_ = nullptr;
    r->physics_ = nullptr;
}

void PhysicsWorld::rigidbodyChanged(Rigidbody* r) {
    if (r->physics_ == this) impl_->markDirty(r);
}

}  // namespace engine
