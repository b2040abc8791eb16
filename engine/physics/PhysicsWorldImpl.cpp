// Building the Bullet objects behind colliders and bodies.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Solves (1 - d)^dt = 1 / (1 + drag * dt) for d, so the loss per step matches the drag whatever
// the step length. With drag 1 and dt 0.02 a step keeps 1 / 1.02, about 0.980; raised to the power
// 50 that is about 0.372, so d is about 0.628. A drag or step of zero or less gives no damping,
// which also keeps 1 / dt finite.
btScalar dampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return static_cast<btScalar>(1.0 - std::pow(1.0 / (1.0 + drag * dt), 1.0 / dt));
}

namespace {

// Entries with zero mass that still change pose. Followers and moved scenery count too, so Bullet
// treats them as kinematic rather than static.
bool isKinematicLike(const PhysicsEntry& e) {
    return e.kind == PhysicsEntry::Kind::Kinematic || e.kind == PhysicsEntry::Kind::Follower ||
           e.movedStatic;
}

// Takes the first enabled Rigidbody in component order and writes found only when it returns true.
// It does not look at physics_; bodyFor tests that itself.
bool hasRegisteredBody(const SceneObject& o, Rigidbody** found) {
    for (const auto& c : o.components()) {
        if (auto* r = dynamic_cast<Rigidbody*>(c.get()); r && r->isActiveAndEnabled()) {
            *found = r;
            return true;
        }
    }
    return false;
}

}  // namespace

PhysicsWorld::Impl::Impl(PhysicsWorld& o)
    : owner(o), dispatcher(&config), dynamics(&dispatcher, &broadphase, &solver, &config) {
    filter.matrix = &matrix;
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity(toBt(o.gravity_));
    // Only moving objects need their boxes refreshed; moved scenery is refreshed by the sync.
    dynamics.setForceUpdateAllAabbs(false);
    // The yes-or-no queries of a crowd (is it on the floor, on a pile of others) find many at
    // once: room for them from the start, not from the frame the crowd first piles up.
    overlapScratch.reserve(kOverlapScratchRoom);
}

PhysicsWorld::Impl::~Impl() {
    // Set before any entry goes, because destroyEntry calls unwatchOwner for each one.
    tearingDown = true;
    contacts.clear();
    // Taking the last entry each time means destroyEntry never has to swap, and each body leaves
    // the dynamics world while that world still exists.
    while (!entries.empty())
        destroyEntry(entries.back().get());
}

// An entry's slot is its index in entries. The entry itself lives on the heap, so the returned
// reference, the colliders' entry_ and Bullet's user pointer stay good when the vector grows or
// reorders.
PhysicsEntry& PhysicsWorld::Impl::newEntry() {
    auto e = std::make_unique<PhysicsEntry>();
    e->slot = entries.size();
    entries.push_back(std::move(e));
    return *entries.back();
}

// Takes the body out of the dynamics world before its memory goes, then clears only those back
// pointers that still name this entry, since a collider may already belong to another. The pointer
// passed in is dead on return.
void PhysicsWorld::Impl::destroyEntry(PhysicsEntry* e) {
    unwatchOwner(*e);
    if (e->object) dynamics.removeRigidBody(e->object.get());
    for (Collider* c : e->parts) {
        if (c && c->entry_ == e) c->entry_ = nullptr;
    }
    if (e->body && e->body->entry_ == e) e->body->entry_ = nullptr;
    const std::size_t slot = e->slot;
    // Swap and pop keeps removal cheap: destroying slot 1 of 4 moves the entry from slot 3 into
    // slot 1, and its slot must be rewritten to match.
    if (slot + 1 != entries.size()) {
        std::swap(entries[slot], entries.back());
        entries[slot]->slot = slot;
    }
    entries.pop_back();
}

void PhysicsWorld::Impl::updateLayerBits(PhysicsEntry& e) const {
    std::uint32_t bits = 0;
    for (const Collider* c : e.parts) {
        // Parts can hold null where another body has taken a collider over.
        if (c) bits |= LayerMask::layer(c->object().layer()).value;
    }
    e.layerBits = bits;
}

// Shared last step of buildStatic and buildBody. The entry's kind, pose, offset, trigger flag and
// body must be filled in before the call, as all of them are read here.
void PhysicsWorld::Impl::addToWorld(PhysicsEntry& e, btCollisionShape* shape, float mass,
                                    float friction, float bounciness) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        if (e.shapeless) {
            // An empty shape has no extent to work an inertia from, so the mass stands in: mass 2
            // gives (2, 2, 2). With zero mass the inertia stays zero.
            inertia.setValue(mass, mass, mass);
        } else {
            shape->calculateLocalInertia(mass, inertia);
        }
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_friction = friction;
    info.m_restitution = bounciness;
    if (e.body) {
        info.m_linearSleepingThreshold = e.body->sleepThreshold_;
        info.m_angularSleepingThreshold = e.body->sleepThreshold_;
    }
    e.object = std::make_unique<btRigidBody>(info);
    btRigidBody& o = *e.object;
    o.setUserPointer(&e);
    int flags = o.getCollisionFlags();
    if (isKinematicLike(e)) {
        // Bullet marks a zero-mass body as static on construction, so that flag is swapped for the
        // kinematic one.
        flags =
            (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    }
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    if (isKinematicLike(e)) o.setActivationState(DISABLE_DEACTIVATION);
    const btTransform t = toBt(e.pose.apply(e.offset), e.pose.rotation);
    o.setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between these two transforms. Left
    // at its initial identity, the first step would see a jump from the origin.
    o.setInterpolationWorldTransform(t);
    if (e.body && e.kind == PhysicsEntry::Kind::Dynamic) {
        const Rigidbody& r = *e.body;
        // This flag has to be set before addRigidBody, which otherwise gives the body the world's
        // gravity.
        if (!r.useGravity_) o.setFlags(o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (r.freezeRotation_) o.setAngularFactor(0.0f);
        // Damping depends on the step length, so a step set in dampingStep wins over the world's
        // fixed one.
        const float dt = dampingStep > 0.0f ? dampingStep : owner.world().time().fixedDeltaTime;
        o.setDamping(dampingFor(r.drag_, dt), dampingFor(r.angularDrag_, dt));
    }
    dynamics.addRigidBody(&o);
    watchOwner(e);
    if (e.body && e.kind == PhysicsEntry::Kind::Dynamic) {
        Rigidbody& r = *e.body;
        if (!r.useGravity_) o.setGravity(btVector3(0, 0, 0));
        o.setLinearVelocity(toBt(r.velocity_));
        o.setAngularVelocity(r.freezeRotation_ ? btVector3(0, 0, 0) : toBt(r.angularVelocity_));
        if (r.pendingForce_ != glm::vec3(0.0f)) o.applyCentralForce(toBt(r.pendingForce_));
        // Cleared once handed over, so a later rebuild does not apply the same force again.
        r.pendingForce_ = glm::vec3(0.0f);
        if (r.sleepThreshold_ <= 0.0f) {
            o.setActivationState(DISABLE_DEACTIVATION);
        } else if (r.sleepRequested_) {
            o.setActivationState(ISLAND_SLEEPING);
        } else {
            o.activate(true);
        }
    }
}

// Gives one collider an entry of its own: scenery when carrier is null, otherwise a Follower that
// belongs to that body. An earlier entry of the collider is replaced.
void PhysicsWorld::Impl::buildStatic(Collider* c, Rigidbody* carrier) {
    if (c->entry_) destroyEntry(c->entry_);
    PhysicsEntry& e = newEntry();
    e.kind = carrier ? PhysicsEntry::Kind::Follower : PhysicsEntry::Kind::Static;
    e.body = carrier;
    e.owner = &c->object();
    e.parent = e.owner->transform().parent();
    e.pose = WorldPose::of(e.owner->transform());
    e.layer = e.owner->layer();
    e.trigger = c->isTrigger();
    e.detect = !carrier || carrier->detectCollisions_;
    // The offset is scaled but not rotated: a center of (0, 1, 0) at scale 2 becomes (0, 2, 0).
    // The pose is applied to it in addToWorld.
    e.offset = c->center() * e.pose.scale;
    e.parts = {c};
    e.shapes = {c->shapeFor(e.pose.scale, false)};
    updateLayerBits(e);
    c->entry_ = &e;
    c->attached_ = carrier;
    addToWorld(e, e.shapes.front()->shape.get(), 0.0f, c->friction(), c->bounciness());
}

void PhysicsWorld::Impl::gatherParts(SceneObject& obj, const Rigidbody* r,
                                     std::vector<Collider*>& out) const {
    for (const auto& comp : obj.components()) {
        if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->physics_) out.push_back(c);
    }
    for (Transform* child : obj.transform().children()) {
        Rigidbody* own = nullptr;
        // A child with another enabled Rigidbody is skipped with everything below it, since those
        // colliders belong to that body. A disabled Rigidbody does not stop the walk.
        if (hasRegisteredBody(child->object(), &own) && own != r) continue;
        gatherParts(child->object(), r, out);
    }
}

// Copies the live motion back into the Rigidbody's fields, from which addToWorld starts the
// rebuilt body. It goes by the kind of the built entry, not by isKinematic_, which may have
// changed since.
void PhysicsWorld::Impl::saveState(Rigidbody* r) const {
    if (!r->entry_ || !r->entry_->object || r->entry_->kind != PhysicsEntry::Kind::Dynamic) return;
    const btRigidBody& o = *r->entry_->object;
    r->velocity_ = toGlm(o.getLinearVelocity());
    r->angularVelocity_ = toGlm(o.getAngularVelocity());
    r->pendingForce_ = toGlm(o.getTotalForce());
    r->sleepRequested_ = !o.isActive();
}

// Rebuilds a body from scratch: gathers its colliders, drops the old entry and followers, then
// makes one new entry from the solids and a follower for each trigger.
void PhysicsWorld::Impl::buildBody(Rigidbody* r) {
    std::vector<Collider*> found;
    gatherParts(r->object(), r, found);

    if (PhysicsEntry* old = r->entry_) {
        saveState(r);
        for (Collider* c : old->parts) {
            if (!c || c->entry_ != old) continue;
            c->entry_ = nullptr;
            // A collider that no longer belongs here goes back to the queue, and flush finds it
            // another body or makes it scenery.
            if (std::find(found.begin(), found.end(), c) == found.end()) queuePending(c);
        }
        destroyEntry(old);
    }
    // Walking backwards is what makes destroying safe here: the entry swapped into the freed slot
    // comes from the end and has already been looked at.
    for (std::size_t i = entries.size(); i-- > 0;) {
        PhysicsEntry* e = entries[i].get();
        if (e->kind == PhysicsEntry::Kind::Follower && e->body == r) destroyEntry(e);
    }

    std::vector<Collider*> solids, triggers;
    for (Collider* c : found) {
        // Clearing the flag makes flush pass over this collider if it is still queued.
        c->pending_ = false;
        c->attached_ = r;
        if (PhysicsEntry* had = c->entry_) {
            if (had->kind == PhysicsEntry::Kind::Static) {
                destroyEntry(had);
            } else if (had->body != r && had->kind != PhysicsEntry::Kind::Follower) {
                // Taken from another body: that one rebuilds without it.
                std::replace(had->parts.begin(), had->parts.end(), c,
                             static_cast<Collider*>(nullptr));
                markDirty(had->body);
            }
        }
        (c->isTrigger() ? triggers : solids).push_back(c);
    }

    PhysicsEntry& e = newEntry();
    e.kind = r->isKinematic_ ? PhysicsEntry::Kind::Kinematic : PhysicsEntry::Kind::Dynamic;
    e.body = r;
    e.owner = &r->object();
    e.pose = WorldPose::of(e.owner->transform());
    e.layer = e.owner->layer();
    e.detect = r->detectCollisions_;
    // Triggers form the body's shape only when there are no solids. One solid and two triggers
    // give a solid body and two followers.
    const std::vector<Collider*>& parts = solids.empty() ? triggers : solids;
    e.trigger = solids.empty() && !triggers.empty();
    const bool forBody = e.kind == PhysicsEntry::Kind::Dynamic;
    btCollisionShape* shape = &emptyShape;
    if (parts.empty()) {
        e.shapeless = true;
    } else if (parts.size() == 1 && &parts.front()->object() == e.owner) {
        Collider* c = parts.front();
        e.shapes = {c->shapeFor(e.pose.scale, forBody)};
        e.parts = {c};
        e.offset = c->center() * e.pose.scale;
        shape = e.shapes.front()->shape.get();
    } else {
        e.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
        const glm::quat inverse = glm::inverse(e.pose.rotation);
        for (Collider* c : parts) {
            const WorldPose cp = WorldPose::of(c->object().transform());
            auto built = c->shapeFor(cp.scale, forBody);
            // World center into body space: with an unrotated body at (10, 0, 0), a center at (10,
            // 2, 0) lands at (0, 2, 0).
            const glm::vec3 at = inverse * (cp.apply(c->center() * cp.scale) - e.pose.position);
            const btTransform local = toBt(at, inverse * cp.rotation);
            // Boxes of a box set become children of their own, so every child maps to one
            // collider.
            if (auto* inner = dynamic_cast<btCompoundShape*>(built->shape.get())) {
                for (int i = 0; i < inner->getNumChildShapes(); ++i) {
                    e.compound->addChildShape(local * inner->getChildTransform(i),
                                              inner->getChildShape(i));
                    // Parts run parallel to the compound's children, so a set of three boxes lists
                    // its collider three times.
                    e.parts.push_back(c);
                    e.partParents.push_back(c->object().transform().parent());
                }
            } else {
                e.compound->addChildShape(local, built->shape.get());
                e.parts.push_back(c);
                e.partParents.push_back(c->object().transform().parent());
            }
            // The compound holds bare pointers to its children, so the entry must keep the built
            // shapes alive.
            e.shapes.push_back(std::move(built));
        }
        shape = e.compound.get();
    }
    for (Collider* c : e.parts)
        c->entry_ = &e;
    updateLayerBits(e);
    r->entry_ = &e;
    const Collider* first = parts.empty() ? nullptr : parts.front();
    // A body has one friction and one bounciness, taken from its first part.
    addToWorld(e, shape, forBody ? r->mass_ : 0.0f, first ? first->friction() : 0.6f,
               first ? first->bounciness() : 0.0f);
    if (!solids.empty()) {
        for (Collider* t : triggers)
            buildStatic(t, r);
    }
}

// The flag keeps a collider from being queued twice.
void PhysicsWorld::Impl::queuePending(Collider* c) {
    if (c->pending_ || !c->physics_) return;
    c->pending_ = true;
    pendingColliders.push_back(c);
}

void PhysicsWorld::Impl::markDirty(Rigidbody* r) {
    // Null is allowed, and a body already marked is not queued again.
    if (!r || r->dirty_ || !r->physics_) return;
    r->dirty_ = true;
    dirtyBodies.push_back(r);
}

Rigidbody* PhysicsWorld::Impl::bodyFor(const SceneObject* from) const {
    for (const SceneObject* o = from; o; o = o->parent()) {
        Rigidbody* r = nullptr;
        if (hasRegisteredBody(*o, &r) && r->physics_) return r;
    }
    return nullptr;
}

// Colliders go first, so three new ones under one body mark it once and cost one build. The loop
// repeats because buildBody can queue dropped colliders and mark other bodies.
void PhysicsWorld::Impl::flush() {
    while (hasPendingWork()) {
        // Swapping lets new work collect in the emptied queue while this batch is walked.
        pendingScratch.swap(pendingColliders);
        for (Collider* c : pendingScratch) {
            if (!c->pending_) continue;
            c->pending_ = false;
            if (Rigidbody* r = bodyFor(&c->object())) {
                markDirty(r);
            } else {
                buildStatic(c, nullptr);
            }
        }
        pendingScratch.clear();
        dirtyScratch.swap(dirtyBodies);
        for (Rigidbody* r : dirtyScratch) {
            if (!r->dirty_) continue;
            // Cleared before the build, so the body can be marked again while it runs.
            r->dirty_ = false;
            buildBody(r);
        }
        dirtyScratch.clear();
    }
}

}  // namespace engine
