#pragma once
// Moves the player fighter through its rigid body at every physics step: walking and running
// from the stick, the depth band the fight stays in, jumping, air control and landing, with
// the ground and wall probes. The screen's fighting axis is world x (a rightward push moves
// towards -x) and depth is world z, on the ground and in the air alike.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arena/DIRECTION.h"
#include "arena/UnitStates.h"
#include "combat/HealthSystem.h"
#include "combat/InputManager.h"
#include "engine/core/Component.h"
#include "engine/physics/Layers.h"

class UnitAnimator;
class UnitState;

namespace engine {
class CapsuleCollider;
class Rigidbody;
}  // namespace engine

class PlayerMovement : public engine::Component {
    KE_COMPONENT(PlayerMovement, engine::Component)

  public:
    PlayerMovement();

    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        static inline const engine::Name& Death = HealthSystem::Sends::Death;
        KE_NAME(CancelJump);
    };
    static void bindOperations(engine::Operations<PlayerMovement>& ops);

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

    void OnDirectionInputEvent(glm::vec2 dir, bool doubleTapActive);
    void OnInputEvent(const std::string& action, BUTTONSTATE buttonState);

    void SetDirection(DIRECTION dir);
    DIRECTION getCurrentDirection() const { return currentDirection; }
    void CancelJump() { jumpInProgress = false; }
    bool IsGrounded() const;
    bool WallInFront() const;
    void Death();
    void TurnToCurrentDirection() {}
    void updateDirection() {}
    bool isDeadUnit() const { return isDead; }

    float walkSpeed = 3.0f;
    float runSpeed = 6.0f;
    float ZSpeed = 1.5f;  // speed in depth from the vertical stick axis
    float JumpForce = 8.0f;
    bool AllowDepthJumping = false;
    float AirAcceleration = 3.0f;
    float AirMaxSpeed = 3.0f;
    float rotationSpeed = 15.0f;
    float jumpRotationSpeed = 30.0f;
    float lookAheadDistance = 0.2f;
    float landRecoveryTime = 0.1f;
    double landTime = 0.0;
    engine::LayerMask CollisionLayer;  // ground and walls
    std::string jumpUpVoice;
    std::string jumpLandVoice;
    DIRECTION currentDirection = static_cast<DIRECTION>(0);
    glm::vec2 inputDirection{0.0f};
    bool jumpInProgress = false;
    bool ONCE = false;
    float Last_Z_Value = -0.9f;

    // The band of depth the fighters stay in.
    static constexpr float kBandEdge = 4.0f;

  private:
    UNITSTATE state() const;
    void setState(UNITSTATE s);
    bool inMovementState() const;
    void Jump();
    void HasLanded();
    void MoveGrounded();
    void MoveAirborne();
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);

    engine::Ref<UnitAnimator> animator;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<UnitState> playerState;
    engine::Ref<engine::CapsuleCollider> capsule;
    bool isDead = false;
    bool JumpNextFixedUpdate = false;
    float jumpDownwardsForce = 0.3f;
    std::vector<UNITSTATE> MovementStates;
};
