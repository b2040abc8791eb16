// Keeping Bullet and the transforms in step: moved transforms in, dynamic poses out.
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

void PhysicsWorld::Impl::refilter(PhysicsEntry& e) {
    // Bullet asks the pair filter only when a pair first forms.
    btRigidBody* o = e.object.get();
    dynamics.removeRigidBody(o);
    dynamics.addRigidBody(o);
    if (e.kind == PhysicsEntry::Kind::Dynamic) o->activate(true);
}

void PhysicsWorld::Impl::syncEntry(PhysicsEntry& e) {
    ++syncs;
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
    if (e.compound) {
        // A part put under another object leaves the shape; the body is built again.
        for (std::size_t i = 0; i < e.parts.size(); ++i) {
            if (e.parts[i] && e.parts[i]->object().transform().parent() != e.partParents[i]) {
                markDirty(e.body);
                break;
            }
        }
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

void PhysicsWorld::Impl::watchOwner(PhysicsEntry& e) {
    if (e.watching || !e.owner) return;
    e.watching = true;
    Transform& t = e.owner->transform();
    byOwner.emplace(&t, &e);
    t.watch();
}

void PhysicsWorld::Impl::unwatchOwner(PhysicsEntry& e) {
    if (!e.watching) return;
    e.watching = false;
    if (tearingDown) return;
    Transform& t = e.owner->transform();
    auto [from, to] = byOwner.equal_range(&t);
    for (auto it = from; it != to; ++it) {
        if (it->second == &e) {
            byOwner.erase(it);
            break;
        }
    }
    t.unwatch();
}

void PhysicsWorld::Impl::syncBelow(Transform& t) {
    if (t.watched()) {
        auto [from, to] = byOwner.equal_range(&t);
        for (auto it = from; it != to; ++it) {
            PhysicsEntry& e = *it->second;
            if (e.syncedPass == syncPass) continue;
            e.syncedPass = syncPass;
            syncEntry(e);
        }
    }
    for (Transform* child : t.children()) {
        if (child->hasWatchedBelow()) syncBelow(*child);
    }
}

void PhysicsWorld::Impl::syncMoved() {
    std::vector<Transform*>& moved = owner.world().movedTransforms();
    if (moved.empty()) return;
    ++syncPass;
    // Syncing sets no transform, so the list does not grow while it is walked.
    for (Transform* t : moved) {
        t->takeMoved();
        if (t->hasWatchedBelow()) syncBelow(*t);
    }
    moved.clear();
}

void PhysicsWorld::Impl::syncBeforeStep() {
    syncMoved();
    for (const auto& up : entries) {
        PhysicsEntry& e = *up;
        if (e.kind == PhysicsEntry::Kind::Dynamic) {
            e.stepVelocity = toGlm(e.object->getLinearVelocity());
        }
    }
}

void PhysicsWorld::Impl::prepareQuery() {
    flush();
    syncMoved();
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

}  // namespace engine
