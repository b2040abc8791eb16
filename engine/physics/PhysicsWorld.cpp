#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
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
namespace {

bool isKinematicLike(const PhysicsEntry& e) {
    return e.kind == PhysicsEntry::Kind::Kinematic || e.kind == PhysicsEntry::Kind::Follower ||
           e.movedStatic;
}

// Bullet keeps (1 - d)^dt of the velocity per step; drag keeps 1 / (1 + drag * dt).
btScalar dampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0.0f;
    return static_cast<btScalar>(1.0 - std::pow(1.0 / (1.0 + drag * dt), 1.0 / dt));
}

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

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const PhysicsEntry* a = PhysicsEntry::of(static_cast<btCollisionObject*>(p0->m_clientObject));
    const PhysicsEntry* b = PhysicsEntry::of(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b || a == b) return false;
    if (!a->detect || !b->detect || a->shapeless || b->shapeless) return false;
    if (!a->body && !b->body) return false;
    if (a->body && a->body == b->body) return false;
    // Solids that neither push nor get pushed have nothing to report.
    const bool aDynamic = a->kind == PhysicsEntry::Kind::Dynamic;
    const bool bDynamic = b->kind == PhysicsEntry::Kind::Dynamic;
    if (!a->trigger && !b->trigger && !aDynamic && !bDynamic) return false;
    return matrix->collides(a->layer, b->layer);
}

PhysicsWorld::Impl::Impl(PhysicsWorld& o)
    : owner(o), dispatcher(&config), dynamics(&dispatcher, &broadphase, &solver, &config) {
    filter.matrix = &matrix;
    dynamics.getPairCache()->setOverlapFilterCallback(&filter);
    dynamics.setGravity(toBt(o.gravity_));
    // Only moving objects need their boxes refreshed; moved scenery is refreshed by the sync.
    dynamics.setForceUpdateAllAabbs(false);
}

PhysicsWorld::Impl::~Impl() {
    contacts.clear();
    while (!entries.empty())
        destroyEntry(entries.back().get());
}

PhysicsEntry& PhysicsWorld::Impl::newEntry() {
    auto e = std::make_unique<PhysicsEntry>();
    e->slot = entries.size();
    entries.push_back(std::move(e));
    return *entries.back();
}

void PhysicsWorld::Impl::destroyEntry(PhysicsEntry* e) {
    if (e->object) dynamics.removeRigidBody(e->object.get());
    for (Collider* c : e->parts) {
        if (c && c->entry_ == e) c->entry_ = nullptr;
    }
    if (e->body && e->body->entry_ == e) e->body->entry_ = nullptr;
    const std::size_t slot = e->slot;
    if (slot + 1 != entries.size()) {
        std::swap(entries[slot], entries.back());
        entries[slot]->slot = slot;
    }
    entries.pop_back();
}

void PhysicsWorld::Impl::updateLayerBits(PhysicsEntry& e) const {
    std::uint32_t bits = 0;
    for (const Collider* c : e.parts) {
        if (c) bits |= LayerMask::layer(c->object().layer()).value;
    }
    e.layerBits = bits;
}

void PhysicsWorld::Impl::addToWorld(PhysicsEntry& e, btCollisionShape* shape, float mass,
                                    float friction, float bounciness) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        if (e.shapeless) {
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
        flags =
            (flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT;
    }
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    if (isKinematicLike(e)) o.setActivationState(DISABLE_DEACTIVATION);
    const btTransform t = toBt(e.pose.apply(e.offset), e.pose.rotation);
    o.setWorldTransform(t);
    o.setInterpolationWorldTransform(t);
    if (e.body && e.kind == PhysicsEntry::Kind::Dynamic) {
        const Rigidbody& r = *e.body;
        if (!r.useGravity_) o.setFlags(o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (r.freezeRotation_) o.setAngularFactor(0.0f);
        const float dt = dampingStep > 0.0f ? dampingStep : owner.world().time().fixedDeltaTime;
        o.setDamping(dampingFor(r.drag_, dt), dampingFor(r.angularDrag_, dt));
    }
    dynamics.addRigidBody(&o);
    if (e.body && e.kind == PhysicsEntry::Kind::Dynamic) {
        Rigidbody& r = *e.body;
        if (!r.useGravity_) o.setGravity(btVector3(0, 0, 0));
        o.setLinearVelocity(toBt(r.velocity_));
        o.setAngularVelocity(r.freezeRotation_ ? btVector3(0, 0, 0) : toBt(r.angularVelocity_));
        if (r.pendingForce_ != glm::vec3(0.0f)) o.applyCentralForce(toBt(r.pendingForce_));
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
    e.offset = c->center() * e.pose.scale;
    e.parts = {c};
    e.firstOrder = c->creationOrder();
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
        if (hasRegisteredBody(child->object(), &own) && own != r) continue;
        gatherParts(child->object(), r, out);
    }
}

void PhysicsWorld::Impl::saveState(Rigidbody* r) const {
    if (!r->entry_ || !r->entry_->object || r->entry_->kind != PhysicsEntry::Kind::Dynamic) return;
    const btRigidBody& o = *r->entry_->object;
    r->velocity_ = toGlm(o.getLinearVelocity());
    r->angularVelocity_ = toGlm(o.getAngularVelocity());
    r->pendingForce_ = toGlm(o.getTotalForce());
    r->sleepRequested_ = !o.isActive();
}

void PhysicsWorld::Impl::buildBody(Rigidbody* r) {
    std::vector<Collider*> found;
    gatherParts(r->object(), r, found);

    if (PhysicsEntry* old = r->entry_) {
        saveState(r);
        for (Collider* c : old->parts) {
            if (!c || c->entry_ != old) continue;
            c->entry_ = nullptr;
            if (std::find(found.begin(), found.end(), c) == found.end()) queuePending(c);
        }
        destroyEntry(old);
    }
    for (std::size_t i = entries.size(); i-- > 0;) {
        PhysicsEntry* e = entries[i].get();
        if (e->kind == PhysicsEntry::Kind::Follower && e->body == r) destroyEntry(e);
    }

    std::vector<Collider*> solids, triggers;
    for (Collider* c : found) {
        c->pending_ = false;
        c->attached_ = r;
        if (c->entry_ && c->entry_->kind == PhysicsEntry::Kind::Static) destroyEntry(c->entry_);
        (c->isTrigger() ? triggers : solids).push_back(c);
    }

    PhysicsEntry& e = newEntry();
    e.kind = r->isKinematic_ ? PhysicsEntry::Kind::Kinematic : PhysicsEntry::Kind::Dynamic;
    e.body = r;
    e.owner = &r->object();
    e.pose = WorldPose::of(e.owner->transform());
    e.layer = e.owner->layer();
    e.detect = r->detectCollisions_;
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
            const glm::vec3 at = inverse * (cp.apply(c->center() * cp.scale) - e.pose.position);
            const btTransform local = toBt(at, inverse * cp.rotation);
            // Boxes of a box set become children of their own, so every child maps to one
            // collider.
            if (auto* inner = dynamic_cast<btCompoundShape*>(built->shape.get())) {
                for (int i = 0; i < inner->getNumChildShapes(); ++i) {
                    e.compound->addChildShape(local * inner->getChildTransform(i),
                                              inner->getChildShape(i));
                    e.parts.push_back(c);
                }
            } else {
                e.compound->addChildShape(local, built->shape.get());
                e.parts.push_back(c);
            }
            e.shapes.push_back(std::move(built));
        }
        shape = e.compound.get();
    }
    for (Collider* c : e.parts)
        c->entry_ = &e;
    updateLayerBits(e);
    r->entry_ = &e;
    const Collider* first = parts.empty() ? nullptr : parts.front();
    addToWorld(e, shape, forBody ? r->mass_ : 0.0f, first ? first->friction() : 0.6f,
               first ? first->bounciness() : 0.0f);
    if (!solids.empty()) {
        for (Collider* t : triggers)
            buildStatic(t, r);
    }
}

void PhysicsWorld::Impl::queuePending(Collider* c) {
    if (c->pending_ || !c->physics_) return;
    c->pending_ = true;
    pendingColliders.push_back(c);
}

void PhysicsWorld::Impl::markDirty(Rigidbody* r) {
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

void PhysicsWorld::Impl::flush() {
    while (hasPendingWork()) {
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
            r->dirty_ = false;
            buildBody(r);
        }
        dirtyScratch.clear();
    }
}

void PhysicsWorld::Impl::refilter(PhysicsEntry& e) {
    // Bullet asks the pair filter only when a pair first forms.
    btRigidBody* o = e.object.get();
    dynamics.removeRigidBody(o);
    dynamics.addRigidBody(o);
    if (e.kind == PhysicsEntry::Kind::Dynamic) o->activate(true);
}

void PhysicsWorld::Impl::syncEntry(PhysicsEntry& e) {
    const bool ownCollider =
        e.kind == PhysicsEntry::Kind::Static || e.kind == PhysicsEntry::Kind::Follower;
    if (ownCollider && e.owner->transform().parent() != e.parent) {
        // Put under (or taken away from) a body: the collider is placed again at the next flush.
        e.parent = e.owner->transform().parent();
        if (Collider* c = e.partAt(0)) queuePending(c);
    }
    const WorldPose p = WorldPose::of(e.owner->transform());
    const int layer = e.owner->layer();
    if (layer != e.layer) {
        e.layer = layer;
        updateLayerBits(e);
        refilter(e);
    } else if (e.compound) {
        updateLayerBits(e);
    }
    if (p == e.pose) return;
    if (!p.isFinite()) {
        // Bullet cannot place a body at NaN or infinity: it stays where it was.
        if (!e.badPoseReported) {
            Log::warning("Physics keeps '" + e.owner->name() +
                         "' where it was: its transform is not a finite pose");
            e.badPoseReported = true;
        }
        return;
    }
    e.badPoseReported = false;
    if (p.scale != e.pose.scale) {
        // Shapes are built for one scale: rebuild at the next flush.
        if (e.kind == PhysicsEntry::Kind::Dynamic || e.kind == PhysicsEntry::Kind::Kinematic) {
            markDirty(e.body);
        } else if (Collider* c = e.partAt(0)) {
            queuePending(c);
        }
        return;
    }
    btRigidBody& o = *e.object;
    const btTransform t = toBt(p.apply(e.offset), p.rotation);
    if (e.kind == PhysicsEntry::Kind::Static && !e.movedStatic) {
        // Scenery that moves becomes kinematic, so it pushes and wakes what it meets.
        e.movedStatic = true;
        dynamics.removeRigidBody(&o);
        o.setCollisionFlags((o.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                            ~btCollisionObject::CF_STATIC_OBJECT);
        o.setActivationState(DISABLE_DEACTIVATION);
        o.setWorldTransform(t);
        o.setInterpolationWorldTransform(t);
        dynamics.addRigidBody(&o);
    } else if (e.kind == PhysicsEntry::Kind::Dynamic) {
        o.setWorldTransform(t);
        o.setInterpolationWorldTransform(t);
        o.activate(true);
    } else {
        // Bullet works out a kinematic body's velocity from where it was at the last step.
        o.setWorldTransform(t);
    }
    dynamics.updateSingleAabb(&o);
    e.pose = p;
}

void PhysicsWorld::Impl::syncAll(bool beforeStep) {
    for (const auto& up : entries) {
        PhysicsEntry& e = *up;
        syncEntry(e);
        if (beforeStep && e.kind == PhysicsEntry::Kind::Dynamic) {
            e.stepVelocity = toGlm(e.object->getLinearVelocity());
        }
    }
}

void PhysicsWorld::Impl::prepareQuery() {
    flush();
    syncAll(false);
    flush();
}

void PhysicsWorld::Impl::writeBack() {
    for (const auto& up : entries) {
        PhysicsEntry& e = *up;
        if (e.kind != PhysicsEntry::Kind::Dynamic || !e.object->isActive()) continue;
        const btTransform& t = e.object->getWorldTransform();
        const bool frozen = e.body->freezeRotation_;
        const glm::quat rot = frozen ? e.pose.rotation : toGlm(t.getRotation());
        const glm::vec3 pos = toGlm(t.getOrigin()) - rot * e.offset;
        Transform& tr = e.owner->transform();
        if (!tr.parent()) {
            tr.setLocalPosition(pos);
            if (!frozen) tr.setLocalRotation(rot);
            e.pose.position = tr.localPosition();
            e.pose.rotation = tr.localRotation();
        } else {
            tr.setPosition(pos);
            if (!frozen) tr.setRotation(rot);
            e.pose = WorldPose::of(tr);
        }
    }
}

void PhysicsWorld::Impl::setDampingStep(float dt) {
    if (dt == dampingStep) return;
    dampingStep = dt;
    for (const auto& up : entries) {
        if (up->kind != PhysicsEntry::Kind::Dynamic) continue;
        up->object->setDamping(dampingFor(up->body->drag_, dt),
                               dampingFor(up->body->angularDrag_, dt));
    }
}

// ---------------------------------------------------------------------------------------------

SceneObject& RaycastHit::object() const {
    return collider->object();
}
Rigidbody* RaycastHit::rigidbody() const {
    return collider->attachedRigidbody();
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies normally leave before the world does; any left are let go.
    for (const auto& e : impl_->entries) {
        for (Collider* c : e->parts) {
            if (c) c->physics_ = nullptr;
        }
        if (e->body) e->body->physics_ = nullptr;
    }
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

void PhysicsWorld::fixedStep(float dt) {
    if (!(dt > 0.0f)) return;
    Impl& m = *impl_;
    m.flush();
    m.syncAll(true);
    m.flush();
    m.setDampingStep(dt);
    m.dynamics.stepSimulation(dt, 0, dt);
    m.writeBack();
    m.contacts.collect(m.dispatcher);
    m.contacts.report();
}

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
    m.contacts.forget(c);
    if (PhysicsEntry* e = c->entry_) {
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
        m.saveState(r);
        std::vector<Collider*> parts = e->parts;
        m.destroyEntry(e);
        for (Collider* c : parts) {
            if (!c) continue;
            c->attached_ = nullptr;
            m.queuePending(c);
        }
    }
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
