// How an enemy moves: the velocity queue the physics step applies, the hand-over of root
// motion, turning to face left or right, and walking to keep a distance.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "arena/EnemyAnimParameters.h"
#include "combat/UnitAnimator.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyActionsHelpers.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using enum UNITSTATE;
using enemyactions::normalizedOrZero;

namespace {

// The rotation that looks along world forward (+z) times the facing sign.
glm::quat facingRotation(DIRECTION dir) {
    // Any value other than Right gets the unturned rotation; Right is half a turn about the
    // vertical axis.
    return dir == DIRECTION::Right ? glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0))
                                   : glm::quat(1, 0, 0, 0);
}

}  // namespace

// Only queues the velocity for the next physics step. A zero vector stops the walk but still lets
// the body fall, while a state in NoMovementStates stops it in the air too.
void EnemyActions::Move(const glm::vec3& vector, float speed) {
    if (contains(NoMovementStates, enemyState)) {
        SetVelocity(glm::vec3(0.0f));
        return;
    }
    const float fallY = rb ? rb->velocity().y : 0.0f;
    const float gravityStep = physics().gravity().y * world().time().fixedDeltaTime;
    // Height speed is carried over, not replaced: falling at -1 with gravity -10 and a step of
    // 0.02 queues -1.2.
    SetVelocity({vector.x * speed, fallY + gravityStep, vector.z * speed});
}

// There is one slot, so the last request before a physics step wins.
void EnemyActions::SetVelocity(const glm::vec3& velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

void EnemyActions::OnFixedUpdate() {
    // Each request is applied once. The floor hold comes after it, so that it can cancel an
    // outward speed set here.
    if (updateVelocity) {
        if (rb) rb->setVelocity(fixedVelocity);
        updateVelocity = false;
    }
    holdOnFloor(true);
}

void EnemyActions::OnLateUpdate() {
    // Root motion may carry the enemy past an end wall, so the hold follows it; speed is left to
    // the physics step.
    applyRootMotion();
    holdOnFloor(false);
}

void EnemyActions::applyRootMotion() {
    if (!animator || !animator->animator || !animator->animator->applyRootMotion) return;
    engine::Transform& model = animator->transform();
    const glm::vec3 offset = model.localPosition();
    if (offset == glm::vec3(0.0f)) return;
    // Zeroed as the offset passes to the enemy itself, or the same offset would be added again
    // next frame.
    model.setLocalPosition(glm::vec3(0.0f));
    transform().translate(offset * facingSign(currentDirection));
}

void EnemyActions::LookAtTarget(engine::SceneObject* t) {
    if (!t) return;
    // Left is the side of greater x; a target at the same x counts as Left.
    currentDirection = t->transform().position().x >= transform().position().x ? DIRECTION::Left
                                                                               : DIRECTION::Right;
    if (animator) animator->SetDirection(currentDirection);
    applyTurn(rotationSpeed * world().time().deltaTime);
}

void EnemyActions::applyTurn(float maxRadians) {
    const glm::quat from = transform().rotation();
    const glm::quat to = facingRotation(currentDirection);
    // The dot product of two unit quaternions is the cosine of half the angle between them. Its
    // sign is dropped because q and -q are the same rotation, and the cap keeps rounding from
    // handing acos a value above 1.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
    const float angle = 2.0f * std::acos(cosHalf);
    if (angle <= maxRadians || angle < 1e-5f) {
        transform().setRotation(to);
        return;
    }
    // With 2 radians to go and 0.5 allowed, this covers a quarter of the way.
    transform().setRotation(glm::slerp(from, to, maxRadians / angle));
}

void EnemyActions::TurnToDir(DIRECTION dir) {
    // A facing never set has no direction to look along.
    if (dir != DIRECTION::Left && dir != DIRECTION::Right) return;
    // Turns at once, unlike LookAtTarget, which turns by a limited step per call.
    transform().setRotation(facingRotation(dir));
}

float EnemyActions::zOffsetForWalk() const {
    if (enemyTactic != ENEMYTACTIC::ENGAGE) return ZSpread;
    // An engaged enemy keeps its depth offset within reach: a spread of 1.5 with an attack range
    // of 1 gives 1, a negative one gives 0.
    return std::clamp(ZSpread, 0.0f, attackRangeDistance);
}

void EnemyActions::WalkTo(float proximityRange, float movementMargin) {
    LookAtTarget(target.get());
    enemyState = WALK;
    if (!target) return;
    const glm::vec3 delta = target->transform().position() -
                            (transform().position() + glm::vec3(0.0f, 0.0f, zOffsetForWalk()));
    // With range 2 and margin 0.5 the enemy closes in from 2 upwards, backs off at 1.5 or less and
    // stands in between.
    const bool tooClose = distance <= proximityRange - movementMargin;
    // With no margin, standing exactly at the range counts as too close: the unit backs off.
    if (distance >= proximityRange && !tooClose) {
        // Set before the probes, which look ahead along moveDirection.
        moveDirection = {delta.x, 0.0f, delta.z};
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(normalizedOrZero(moveDirection), walkSpeed);
            const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
            clearPendingIdle();
            // The squared speed the body has now; the move just queued shows only after a physics
            // step.
            setFloat(EnemyAnim::MovementSpeed, glm::dot(v, v));
            return;
        }
    }
    if (tooClose) {
        // Backs off along x only, so its depth stays as it is.
        moveDirection = {-delta.x, 0.0f, 0.0f};
        if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
            Move(normalizedOrZero(moveDirection), walkBackwardSpeed);
            return;
        }
    }
    // Reached between the two limits, and also when a probe refuses the step.
    Move(glm::vec3(0.0f), 0.0f);
    setFloat(EnemyAnim::MovementSpeed, 0.0f);
}

void EnemyActions::Walk_Backward() {
    enemyState = WALK;
    if (!target) return;
    const glm::vec3 delta = target->transform().position() -
                            (transform().position() + glm::vec3(0.0f, 0.0f, zOffsetForWalk()));
    moveDirection = {-delta.x, 0.0f, 0.0f};
    if (IsGrounded() && !WallSpotted() && !PitfallSpotted()) {
        Move(normalizedOrZero(moveDirection), walkBackwardSpeed);
        const glm::vec3 v = rb ? rb->velocity() : glm::vec3(0.0f);
        // Negative, to tell the animator a backward walk from a forward one.
        setFloat(EnemyAnim::MovementSpeed, -glm::dot(v, v));
    }
}
