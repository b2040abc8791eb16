/*
 * Keeps a body's settings and motion in plain fields and passes them on to Bullet when a built
 * dynamic body exists. Motion calls such as setVelocity and addForce act on that body at once and
 * wake it, while settings such as mass and drag call changed() to report to the PhysicsWorld.
 * Before the body is built the fields alone hold the state, and the build starts from them.
 * Position and rotation go straight to the transform.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldPose.h"

namespace engine {

// Null for a kinematic body as well as for one not yet built, so callers write their fields first
// and treat the live body as optional.
btRigidBody* Rigidbody::bullet() const {
    return entry_ && entry_->kind == PhysicsEntry::Kind::Dynamic ? entry_->object.get() : nullptr;
}

void Rigidbody::changed() {
    // Without a PhysicsWorld there is nobody to tell; the new value waits in its field.
    if (physics_) physics_->rigidbodyChanged(this);
}

glm::vec3 Rigidbody::velocity() const {
    // Reads any built object, kinematic ones included, unlike bullet().
    if (entry_ && entry_->object) return toGlm(entry_->object->getLinearVelocity());
    return velocity_;
}

namespace {

// True means the value was refused and the caller must return. One NaN let into the simulation
// would spread through later steps.
bool refusedAsNonFinite(const Rigidbody& body, const glm::vec3& v, const char* what) {
    if (isFinite(v)) return false;
    Log::warning(std::string("Rigidbody on '") + body.object().name() + "' ignores a " + what +
                 " that is not finite");
    return true;
}

}  // namespace

void Rigidbody::setVelocity(const glm::vec3& v) {
    if (refusedAsNonFinite(*this, v, "velocity")) return;
    velocity_ = v;
    sleepRequested_ = false;
    if (btRigidBody* b = bullet()) {
        b->setLinearVelocity(toBt(v));
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (entry_ && entry_->object) return toGlm(entry_->object->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    if (refusedAsNonFinite(*this, w, "angular velocity")) return;
    // With rotation frozen the request becomes zero, for the field and the live body alike.
    angularVelocity_ = freezeRotation_ ? glm::vec3(0.0f) : w;
    sleepRequested_ = false;
    if (btRigidBody* b = bullet()) {
        b->setAngularVelocity(toBt(angularVelocity_));
        b->activate(true);
    }
}

void Rigidbody::setUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    changed();
}

void Rigidbody::setIsKinematic(bool on) {
    if (isKinematic_ == on) return;
    // Fetches the live velocity while the old entry still stands, so the field is current across
    // the switch.
    velocity_ = velocity();
    isKinematic_ = on;
    changed();
}

void Rigidbody::setDetectCollisions(bool on) {
    if (detectCollisions_ == on) return;
    detectCollisions_ = on;
    changed();
}

void Rigidbody::setFreezeRotation(bool on) {
    if (freezeRotation_ == on) return;
    freezeRotation_ = on;
    if (on) angularVelocity_ = glm::vec3(0.0f);
    changed();
}

void Rigidbody::setMass(float mass) {
    // Zero is refused too: Bullet takes zero mass as immovable, and addForce divides by the mass.
    if (!std::isfinite(mass) || mass <= 0.0f) {
        Log::warning("Rigidbody on '" + object().name() +
                     "' keeps its mass: " + std::to_string(mass) + " is not a positive mass");
        return;
    }
    if (mass == mass_) return;
    mass_ = mass;
    changed();
}

void Rigidbody::setDrag(float drag) {
    // Negative and non-finite drag both become 0, so -2 simply means no drag.
    drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (drag == drag_) return;
    drag_ = drag;
    changed();
}

void Rigidbody::setAngularDrag(float drag) {
    drag = std::isfinite(drag) ? std::max(0.0f, drag) : 0.0f;
    if (drag == angularDrag_) return;
    angularDrag_ = drag;
    changed();
}

// Forces on a kinematic body are dropped without a warning.
void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic_ || refusedAsNonFinite(*this, force, "force")) return;
    sleepRequested_ = false;
    btRigidBody* b = bullet();
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration: {
            // An acceleration of 3 on mass 2 becomes a force of 6.
            const glm::vec3 f = mode == ForceMode::Force ? force : force * mass_;
            if (b) {
                b->applyCentralForce(toBt(f));
                b->activate(true);
            } else {
                // Forces add up here until addToWorld hands over the sum.
                pendingForce_ += f;
            }
            break;
        }
        case ForceMode::Impulse:
            // An impulse of 10 on mass 2 adds 5 to the velocity. Going through setVelocity also
            // covers the unbuilt body and the waking.
            setVelocity(velocity() + force / mass_);
            break;
        case ForceMode::VelocityChange:
            setVelocity(velocity() + force);
            break;
    }
}

glm::vec3 Rigidbody::position() const {
    return transform().position();
}

void Rigidbody::setPosition(const glm::vec3& p) {
    transform().setPosition(p);
}

glm::quat Rigidbody::rotation() const {
    return transform().rotation();
}

void Rigidbody::setRotation(const glm::quat& r) {
    transform().setRotation(r);
}

void Rigidbody::setSleepThreshold(float speed) {
    speed = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
    if (speed == sleepThreshold_) return;
    sleepThreshold_ = speed;
    changed();
}

bool Rigidbody::isSleeping() const {
    if (btRigidBody* b = bullet()) return !b->isActive();
    // Without a live dynamic body the answer is the last request, which the build then honors.
    return sleepRequested_;
}

void Rigidbody::wakeUp() {
    sleepRequested_ = false;
    if (btRigidBody* b = bullet()) b->activate(true);
}

void Rigidbody::sleep() {
    sleepRequested_ = true;
    if (btRigidBody* b = bullet()) {
        // Velocities are cleared so the body does not resume its old motion on waking.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::onEnable() {
    world().system<PhysicsWorld>().registerRigidbody(this);
}

void Rigidbody::onDisable() {
    // A body that never got a PhysicsWorld has nothing to leave.
    if (physics_) physics_->unregisterRigidbody(this);
}

}  // namespace engine
