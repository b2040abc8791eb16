#pragma once
// Makes its object move under physics: gravity, velocity, forces and contacts. The body's
// shape is made of the solid colliders on its object and on children without a Rigidbody
// of their own; trigger colliders there move with it and report crossings.
//
// The transform is the body's pose: after every physics step the body writes its pose
// back, and a transform that game code moves (or rotates) carries the body with it at the
// next step or query, keeping its velocity. A kinematic body follows its transform only,
// pushing dynamic bodies out of its way with the velocity of that motion.
//
// The colliders of children are gathered, at their poses relative to the body, when the body
// is built (when it or one of its colliders is added, enabled or changed); moving a child
// relative to its body afterwards does not move that part of the shape.
//
// Setting a velocity, adding a force or moving the body wakes it; a body left at rest for
// a while sleeps and costs nothing until something touches or moves it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;
struct PhysicsEntry;

enum class ForceMode {
    Force,           // mass * distance / s^2, spread over the next step
    Acceleration,    // distance / s^2, spread over the next step, mass ignored
    Impulse,         // mass * distance / s, at once
    VelocityChange,  // distance / s, at once, mass ignored
};

class Rigidbody : public Component {
    KE_COMPONENT(Rigidbody, Component)

  public:
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const glm::vec3& w);

    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool on);
    // Off: the body moves but meets nothing (queries still find its colliders).
    bool detectCollisions() const { return detectCollisions_; }
    void setDetectCollisions(bool on);
    // Units are upright capsules: physics never turns a body with frozen rotation.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on);
    float mass() const { return mass_; }
    // Must be positive and finite; anything else is refused with a warning.
    void setMass(float mass);
    // Velocity lost per second: each step keeps 1 / (1 + drag * dt) of it.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    // The body's pose is its transform's world pose.
    glm::vec3 position() const;
    void setPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void setRotation(const glm::quat& r);
    // For kinematic bodies the move happens over the next step, pushing what is in the way;
    // a dynamic body is placed there at once.
    void movePosition(const glm::vec3& p) { setPosition(p); }
    void moveRotation(const glm::quat& r) { setRotation(r); }

    // A body slower than this (m/s, and rad/s turning) for two seconds falls asleep; 0 keeps
    // it awake for good.
    float sleepThreshold() const { return sleepThreshold_; }
    void setSleepThreshold(float speed);
    bool isSleeping() const;
    void wakeUp();
    void sleep();

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    btRigidBody* bullet() const;
    void changed();  // a property that needs the body rebuilt or refiltered

    glm::vec3 velocity_{0.0f};
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 pendingForce_{0.0f};  // Force/Acceleration added before the body was built
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    // Bullet's default (0.8 m/s) would put a slowly walking unit to sleep.
    float sleepThreshold_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    bool freezeRotation_ = false;
    bool sleepRequested_ = false;

    PhysicsWorld* physics_ = nullptr;
    PhysicsEntry* entry_ = nullptr;
    bool dirty_ = false;
};

}  // namespace engine
