/*
 * Turns stick and button events into the fighter's facing, velocity, state and animator
 * parameters. Direction events store the stick and can move the body at once; fixedUpdate then
 * keeps applying it through MoveGrounded or MoveAirborne. A jump spans several steps: Jump raises
 * two flags, the next physics step takes off, and a later one that finds ground calls HasLanded,
 * whose LAND state holds walking back for landRecoveryTime. Input and physics steps act only in
 * the states listed in MovementStates, and not after Death.
 */
#include "combat/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "combat/PlayerAnimParameters.h"
#include "combat/PlayerCombat.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "sound/GlobalAudioPlayer.h"

using enum UNITSTATE;

namespace {
// Right is the world's -x side: a stick x of 0.5 gives Right, -0.5 gives Left. Zero would give
// Left, so the caller skips it.
DIRECTION facingFrom(float x) {
    return -x >= 0.0f ? DIRECTION::Left : DIRECTION::Right;
}
}  // namespace

// CollisionLayer decides what counts as ground and wall here, and PlayerCombat::magicKickSpot
// casts its ray against it too. DEFEND is in the list so that input is still taken in it, but it
// is barred from moving separately.
PlayerMovement::PlayerMovement()
    : CollisionLayer(engine::LayerMask::of({"Environment"})), MovementStates{IDLE,     WALK,
                                                                             RUN,      JUMPING,
                                                                             JUMPKICK, LAND,
                                                                             DEFEND} {}

void PlayerMovement::bindOperations(engine::Operations<PlayerMovement>& ops) {
    ops.bind<&PlayerMovement::Death>(Op::Death)
        .bind<&PlayerMovement::CancelJump>(Op::CancelJump)
        .field<&PlayerMovement::jumpInProgress>("jumpInProgress")
        .field<&PlayerMovement::currentDirection>("currentDirection");
}

// Fills only the references that are not set yet. The animator is sought among the children, the
// other parts on the object itself.
void PlayerMovement::start() {
    if (!animator) animator = object().getComponentInChildren<UnitAnimator>();
    if (!rb) rb = object().getComponent<engine::Rigidbody>();
    if (!playerState) playerState = object().getComponent<UnitState>();
    if (!capsule) capsule = object().getComponent<engine::CapsuleCollider>();
    // Only the first missing part is reported; the rest would follow from the same mistake.
    if (!animator) {
        engine::Log::error("No animator found inside " + object().name());
    } else if (!rb) {
        engine::Log::error("No Rigidbody component found on " + object().name());
    } else if (!playerState) {
        engine::Log::error("No UnitState component found on " + object().name());
    } else if (!capsule) {
        engine::Log::error("No Capsule Collider found on " + object().name());
    }
}

// The handlers capture this, so onDisable must remove them under the same key, or the events would
// go on reaching a disabled component.
void PlayerMovement::onEnable() {
    InputManager::onInputEvent.add(this, [this](const std::string& action, BUTTONSTATE state) {
        OnInputEvent(action, state);
    });
    InputManager::onDirectionInputEvent.add(
        this, [this](glm::vec2 dir, bool doubleTap) { OnDirectionInputEvent(dir, doubleTap); });
}

void PlayerMovement::onDisable() {
    InputManager::onInputEvent.remove(this);
    InputManager::onDirectionInputEvent.remove(this);
}

UNITSTATE PlayerMovement::state() const {
    // Without a UnitState this reads as IDLE, which is a movement state; inMovementState therefore
    // tests playerState first.
    return playerState ? playerState->currentState : IDLE;
}

void PlayerMovement::setState(UNITSTATE s) {
    if (playerState) playerState->SetState(s);
}

bool PlayerMovement::inMovementState() const {
    return playerState &&
           std::find(MovementStates.begin(), MovementStates.end(), state()) != MovementStates.end();
}

glm::vec3 PlayerMovement::velocity() const {
    return rb ? rb->velocity() : glm::vec3(0.0f);
}

void PlayerMovement::setVelocity(const glm::vec3& v) {
    if (rb) rb->setVelocity(v);
}

void PlayerMovement::SetDirection(DIRECTION dir) {
    currentDirection = dir;
    if (animator) animator->SetDirection(dir);
}

void PlayerMovement::OnDirectionInputEvent(glm::vec2 dir, bool doubleTapActive) {
    // A refused event leaves inputDirection as it was, and movement resumes with that old value
    // until the next accepted event.
    if (!inMovementState() || isDead) return;
    // The facing follows the previous event's direction.
    if (inputDirection.x != 0.0f) SetDirection(facingFrom(inputDirection.x));
    // Stored after the turn: from rest, an event with x = 1 moves the body now, and the event
    // after it sets the facing.
    inputDirection = dir;
    // A double tap purely in depth does not start a run, since runSpeed applies only to the
    // horizontal axis.
    if (doubleTapActive && IsGrounded() && dir.x != 0.0f) setState(RUN);
    // The step shows in this frame's picture, not after the next physics step.
    if (state() != DEFEND && !jumpInProgress && IsGrounded()) MoveGrounded();
}

void PlayerMovement::OnInputEvent(const std::string& action, BUTTONSTATE buttonState) {
    if (!inMovementState() || isDead) return;
    // The jump starts at once (its clip plays in this frame); the body leaves the ground at
    // the next physics step.
    if (action == "Jump" && buttonState == BUTTONSTATE::PRESS && IsGrounded() && state() != JUMPING)
        Jump();
    // MoveGrounded ends the run by setting IDLE once the stick rests or a wall blocks the way.
    if (action == "Run") setState(RUN);
}

void PlayerMovement::fixedUpdate() {
    if (!inMovementState() || isDead || state() == DEFEND) return;
    if (JumpNextFixedUpdate) {
        // The take-off step: still on the ground, so no landing yet.
        JumpNextFixedUpdate = false;
        setVelocity({0.0f, JumpForce, 0.0f});
        return;
    }
    if (jumpInProgress && IsGrounded()) {
        HasLanded();
        return;
    }
    // Runs before the movement below, so the step that ends the recovery can already walk.
    if (state() == LAND && world().time().time - landTime > landRecoveryTime) setState(IDLE);
    const bool grounded = IsGrounded();
    if (animator) animator->SetAnimatorBool(PlayerAnim::isGrounded, grounded);
    if (grounded) {
        if (animator) animator->SetAnimatorBool(PlayerAnim::Falling, false);
        MoveGrounded();
    } else {
        MoveAirborne();
    }
}

void PlayerMovement::Jump() {
    setState(JUMPING);
    JumpNextFixedUpdate = true;
    // Also keeps direction events from calling MoveGrounded before take-off, which would replace
    // the jump's velocity and state with those of walking.
    jumpInProgress = true;
    // Take-off drops the horizontal speed.
    setVelocity({0.0f, JumpForce, 0.0f});
    if (animator) {
        animator->SetAnimatorBool(PlayerAnim::JumpInProgress, true);
        animator->SetAnimatorBool(PlayerAnim::Run, false);
        animator->SetAnimatorTrigger(PlayerAnim::JumpUp);
        animator->ShowDustEffectJump();
    }
    if (!jumpUpVoice.empty())
        GlobalAudioPlayer::PlaySFXAtPosition(jumpUpVoice, transform().position());
}

void PlayerMovement::HasLanded() {
    // Cleared first of all: while it is set, each grounded step would land again and restart the
    // recovery time.
    jumpInProgress = false;
    setState(LAND);
    setVelocity(glm::vec3(0.0f));
    landTime = world().time().time;
    if (animator) {
        animator->SetAnimatorFloat(PlayerAnim::MovementSpeed, 0.0f);
        animator->SetAnimatorBool(PlayerAnim::JumpInProgress, false);
        animator->SetAnimatorBool(PlayerAnim::JumpKickActive, false);
        animator->SetAnimatorBool(PlayerAnim::Falling, false);
        animator->ShowDustEffectLand();
    }
    GlobalAudioPlayer::PlaySFX("FootStep");
    if (!jumpLandVoice.empty())
        GlobalAudioPlayer::PlaySFXAtPosition(jumpLandVoice, transform().position());
}

void PlayerMovement::MoveGrounded() {
    if (state() == LAND) return;
    // While the stick is held, as PowerStrike does for its dash, velocity, state and animator stay
    // as they are.
    if (auto* combat = object().getComponent<PlayerCombat>()) {
        if (UIJoystick* stick = combat->joystick(); stick && stick->Stop_JoyStick_During_Grab)
            return;
    }
    const glm::vec3 current = velocity();
    // setVelocity replaces all three axes, so the falling speed is carried over with one step of
    // gravity added. With gravity at -10 and a step of 0.02, a y of 0 becomes -0.2.
    const float g = current.y + world().system<engine::PhysicsWorld>().gravity().y *
                                    world().time().fixedDeltaTime;
    const float s = state() == RUN ? runSpeed : walkSpeed;
    const float ix = inputDirection.x;
    const float iy = inputDirection.y;
    const float z = transform().position().z;

    if (glm::length(inputDirection) == 0.0f || WallInFront()) {
        setVelocity({0.0f, g, 0.0f});
        if (animator) animator->SetAnimatorFloat(PlayerAnim::MovementSpeed, 0.0f);
        setState(IDLE);
    } else if (z > -kBandEdge && z < kBandEdge) {
        // The horizontal stick drives the fighting axis, the vertical one the depth.
        const glm::vec3 v(-ix * s, g, -iy * ZSpeed);
        setVelocity(v);
        if (animator) animator->SetAnimatorFloat(PlayerAnim::MovementSpeed, glm::length(v));
    } else {
        // Outside the band only one term acts at a time, and a push back into the band wins:
        // a fighter at the edge can always walk straight back in.
        const bool backIntoBand = (z <= -kBandEdge && iy < 0.0f) || (z >= kBandEdge && iy > 0.0f);
        // Depth runs against the stick: at z = -kBandEdge a stick y of -1 gives +ZSpeed, towards
        // the middle. Any side push is dropped for that step.
        if (backIntoBand) {
            // The walk plays at the pace of the step actually taken.
            const glm::vec3 v(0.0f, g, -iy * ZSpeed);
            if (animator) animator->SetAnimatorFloat(PlayerAnim::MovementSpeed, glm::length(v));
            setVelocity(v);
        } else if (z != kBandEdge && ix != 0.0f) {
            // The outward part of the stick is left out, so a diagonal push slides along the edge.
            const glm::vec3 v(-ix * s, g, 0.0f);
            if (animator) animator->SetAnimatorFloat(PlayerAnim::MovementSpeed, glm::length(v));
            setVelocity(v);
        }
        // Otherwise (a push further out with no side term, or exactly on the edge) the
        // velocity is kept.
    }
    // Walking keeps the state IDLE; only running has a state of its own.
    if (animator) animator->SetAnimatorBool(PlayerAnim::Run, state() == RUN);
}

void PlayerMovement::MoveAirborne() {
    const glm::vec3 current = velocity();
    // The threshold sits just above zero, so the fall begins about the top of the jump.
    if (current.y < 0.1f && state() != KNOCKDOWN && animator)
        animator->SetAnimatorBool(PlayerAnim::Falling, true);
    if (WallInFront()) return;
    // Rounding makes air steering all or nothing: a stick x of 0.4 gives 0, while 0.6 gives -1.
    const float d = std::clamp(std::round(-inputDirection.x), -1.0f, 1.0f);
    const float dt = world().time().fixedDeltaTime;
    // Speed builds up step by step: with a maximum of 3, an acceleration of 10 and a step of 0.02,
    // each step adds 0.6, so full speed takes five.
    const float vx =
        std::clamp(current.x + AirMaxSpeed * d * dt * AirAcceleration, -AirMaxSpeed, AirMaxSpeed);
    // The extra pull starts only once the rise is over, so the descent is steeper than the climb.
    const float down = current.y > 0.0f ? 0.0f : jumpDownwardsForce;
    const float vz = AllowDepthJumping ? -inputDirection.y * ZSpeed : 0.0f;
    setVelocity({vx, current.y - down, vz});
}

bool PlayerMovement::IsGrounded() const {
    if (!capsule) return false;
    const glm::vec3 at = transform().position();
    // The lower end's centre sits r - 0.1 above the origin, so the capsule reaches 0.1 below it:
    // with r = 0.4 the centre is at 0.3 and the bottom at -0.1. That margin keeps small gaps from
    // reading as a fall.
    const float r = capsule->radius();
    // Triggers (pick-ups, zones) are neither ground nor walls: a body passes through them.
    return world().system<engine::PhysicsWorld>().checkCapsule(
        at + capsule->center(), at + glm::vec3(0.0f, r - 0.1f, 0.0f), r, CollisionLayer,
        engine::QueryTriggers::Ignore);
}

bool PlayerMovement::WallInFront() const {
    if (!capsule) return false;
    const float r = capsule->radius();
    // The sphere's bottom stays 0.1 above the origin, so a flat floor is not taken for a wall. The
    // stick is subtracted because the body moves against its sign, and a half-pushed stick looks
    // only half as far.
    const glm::vec3 probe = transform().position() + glm::vec3(0.0f, r + 0.1f, 0.0f) -
                            glm::vec3(inputDirection.x, 0.0f, inputDirection.y) * lookAheadDistance;
    return world().system<engine::PhysicsWorld>().checkSphere(probe, r, CollisionLayer,
                                                              engine::QueryTriggers::Ignore);
}

void PlayerMovement::Death() {
    isDead = true;
    // isDead stops both input handlers and fixedUpdate, so nothing there would slow the body
    // later; its speed has to be cleared here.
    setVelocity(glm::vec3(0.0f));
}
