/*
 * Holds what colliders share: surface settings, a cached Bullet shape and the link to the physics
 * world. Enabling registers the collider there, and setters report changes through physics_ when
 * it is set. Subclasses call shapeChanged() when their geometry changes, and shapeFor() calls
 * their buildShape() when the cache no longer fits.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <atomic>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPose.h"

namespace engine {
namespace {
// Atomic, so colliders constructed on different threads still get distinct numbers.
std::atomic<std::uint64_t> g_nextOrder{1};
}  // namespace

Collider::Collider() : order_(g_nextOrder++) {}

Collider::~Collider() = default;

void Collider::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (physics_) physics_->colliderChanged(this);
}

void Collider::setCenter(const glm::vec3& center) {
    if (center_ == center) return;
    center_ = center;
    if (physics_) physics_->colliderChanged(this);
}

void Collider::setFriction(float friction) {
    // Negative friction becomes 0; unlike the trigger and centre setters, this one reports even an
    // unchanged value.
    friction_ = std::max(0.0f, friction);
    if (physics_) physics_->colliderChanged(this);
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = std::clamp(bounciness, 0.0f, 1.0f);
    if (physics_) physics_->colliderChanged(this);
}

void Collider::shapeChanged() {
    // Dropped before the physics world is told, so a shapeFor() call made from there builds the
    // new geometry.
    shape_.reset();
    if (physics_) physics_->colliderChanged(this);
}

std::shared_ptr<ColliderShape> Collider::shapeFor(const glm::vec3& scale, bool forBody) {
    // One shape is cached, for one scale and one forBody value; alternating between two
    // combinations rebuilds it each time.
    if (!shape_ || shapeScale_ != scale || shapeForBody_ != forBody) {
        shape_ = buildShape(scale, forBody);
        shapeScale_ = scale;
        shapeForBody_ = forBody;
        // Contact and query callbacks find the collider from the leaf shape they touched.
        shape_->shape->setUserPointer(this);
        for (auto& part : shape_->parts)
            part->setUserPointer(this);
    }
    return shape_;
}

Bounds Collider::bounds() const {
    const WorldPose pose = WorldPose::of(transform());
    // The cast lets a const query fill the cache. Passing the stored shapeForBody_ avoids a
    // rebuild just for asking the bounds.
    auto shape = const_cast<Collider*>(this)->shapeFor(pose.scale, shapeForBody_);
    btVector3 lo, hi;
    // The centre is scaled here because the shape itself is built around its own origin.
    shape->shape->getAabb(toBt(pose.apply(center_ * pose.scale), pose.rotation), lo, hi);
    return Bounds::fromMinMax(toGlm(lo), toGlm(hi));
}

Rigidbody* Collider::attachedRigidbody() const {
    // The stored body counts only while registered and not pending; otherwise the walk starts at
    // this object and goes up, skipping bodies that are not active and enabled.
    if (physics_ && !pending_) return attached_;
    for (const SceneObject* o = &object(); o; o = o->parent()) {
        if (Rigidbody* body = o->getComponent<Rigidbody>()) {
            if (body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Collider::onEnable() {
    world().system<PhysicsWorld>().registerCollider(this);
}

void Collider::onDisable() {
    if (physics_) physics_->unregisterCollider(this);
}

}  // namespace engine
