/*
 * Sets the player fighter up and runs its regular steps. Construction fills the state lists, start
 * finds the components and layers, and enabling subscribes to the input events. Stick events set
 * the facing, which later mirrors the root motion and decides whether a target counts as faced.
 * Velocities are stored when requested and reach the rigid body in the next fixed update.
 */
#include "combat/PlayerCombat.h"

#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

using enum UNITSTATE;

// The lists differ on purpose: in HIT the fighter can be struck again but takes no action, and in
// LAND it can turn but not attack. UNITSTATE::GRABCOMBO is qualified because the member GRABCOMBO
// hides the enumerator.
PlayerCombat::PlayerCombat()
    : AttackStates{IDLE,        WALK,   RUN,  JUMPING,   PUNCH,
                   KICK,        DEFEND, GRAB, GrabCombo, UNITSTATE::GRABCOMBO,
                   SwordAttacks},
      HitableStates{DEFEND,      HIT,  IDLE, LAND,       PUNCH,       KICK,
                    THROW,       WALK, RUN,  GROUNDKICK, GROUNDPUNCH, BaseBallBatAttack,
                    SwordAttacks},
      DefendStates{IDLE, DEFEND, WALK, RUN},
      MovementStates{IDLE, WALK, RUN, JUMPING, JUMPKICK, LAND, DEFEND} {}

void PlayerCombat::start() {
    animator = object().getComponentInChildren<UnitAnimator>();
    playerState = object().getComponent<UnitState>();
    rb = object().getComponent<engine::Rigidbody>();
    Joystick = world().findWithTag("JoyStick");
    // The HUD and the camera rig fill in their own references when they are in the scene.
    ingame_gui_Script = world().findWithTag("ingamegui");
    // The level controller is reached through the same object as the HUD.
    game_manager_script = ingame_gui_Script;
    Cam = world().findWithTag("MC_gb");

    EnemyLayer = engine::Layers::index("Enemy");
    DestroyableObjectLayer = engine::Layers::index("DestroyableObject");
    EnvironmentLayer = engine::Layers::index("Environment");
    HitLayerMask =
        engine::LayerMask::layer(EnemyLayer) | engine::LayerMask::layer(DestroyableObjectLayer);

    if (!animator) engine::Log::error("No player animator found inside " + object().name());
    if (!playerState) engine::Log::error("No playerState component found on " + object().name());
    if (!rb) engine::Log::error("No rigidbody component found on " + object().name());

    // Jumping fighters are hitable unless the scene makes the jump a safe escape.
    if (!invulnerableDuringJump) {
        HitableStates.push_back(JUMPING);
        HitableStates.push_back(JUMPKICK);
    }
}

void PlayerCombat::onEnable() {
    // Both handlers are registered under this, the key onDisable removes them by; left in place,
    // they would go on calling through the captured pointer.
    InputManager::onInputEvent.add(this, [this](const std::string& action, BUTTONSTATE state) {
        OnInputEvent(action, state);
    });
    InputManager::onDirectionInputEvent.add(
        this, [this](glm::vec2 dir, bool doubleTap) { OnDirectionInputEvent(dir, doubleTap); });
}

void PlayerCombat::onDisable() {
    InputManager::onInputEvent.remove(this);
    InputManager::onDirectionInputEvent.remove(this);
}

void PlayerCombat::update() {
    if (IS_Allow_Move) powerStrikeDashStep();
    // OnInputEvent passes this value to the action rules. Without an animator it is false, and a
    // punch is then judged as one made in the air.
    isGrounded = animator && animator->GetAnimatorBool("isGrounded");
    // Blocking belongs to the defensive side; it answers by name when it is there.
    callOperation(Op::Defend, InputManager::defendKeyDown);
    wallSlideStep();
}

void PlayerCombat::fixedUpdate() {
    // Each request is applied once, and steps without one leave the body's velocity alone. Of
    // several requests before a step, the last wins.
    if (!updateVelocity) return;
    if (rb) rb->setVelocity(fixedVelocity);
    updateVelocity = false;
}

void PlayerCombat::lateUpdate() {
    // Root motion moves the model; the whole fighter follows it, mirrored by the facing.
    if (!animator || !animator->animator || !animator->animator->applyRootMotion) return;
    engine::Transform& model = animator->transform();
    const glm::vec3 moved = model.localPosition();
    if (moved == glm::vec3(0.0f)) return;
    // Zeroed so that the next frame reads only new motion; otherwise the same offset would be
    // added again every frame.
    model.setLocalPosition(glm::vec3(0.0f));
    transform().setPosition(transform().position() + moved * -facingSign(currentDirection));
}

void PlayerCombat::SetVelocity(const glm::vec3& velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

// Without a UnitState the answer is IDLE, which all four lists accept, so OnInputEvent tests
// playerState separately.
UNITSTATE PlayerCombat::unitState() const {
    return playerState ? playerState->currentState : IDLE;
}

UIJoystick* PlayerCombat::joystick() const {
    return Joystick ? Joystick->getComponentInChildren<UIJoystick>(true) : nullptr;
}

void PlayerCombat::OnDirectionInputEvent(glm::vec2 inputVector, bool) {
    // A purely vertical or centred stick keeps the last facing.
    if (!acceptsFacingChangeIn(unitState()) || inputVector.x == 0.0f) return;
    currentDirection = -inputVector.x >= 0.0f ? DIRECTION::Left : DIRECTION::Right;
}

bool PlayerCombat::isFacingTarget(const engine::SceneObject* g) const {
    if (!g) return false;
    const float gx = g->transform().position().x;
    const float x = transform().position().x;
    // A fighter that has not turned yet stands as it came in, facing Right.
    const DIRECTION facing =
        currentDirection == DIRECTION::Left ? DIRECTION::Left : DIRECTION::Right;
    // Left looks towards larger x: a fighter at 2 faces a target at 5 only when turned Left. At
    // equal x neither side matches and the answer is false.
    return (gx > x && facing == DIRECTION::Left) || (gx < x && facing == DIRECTION::Right);
}

void PlayerCombat::bindOperations(engine::Operations<PlayerCombat>& ops) {
    ops.bind<&PlayerCombat::Draw_BaseBallBat>(Op::Draw_BaseBallBat);
    ops.bind<&PlayerCombat::Un_Draw_BaseBallBat>(Op::Un_Draw_BaseBallBat);
    bindFightOperations(ops);
    bindHitOperations(ops);
    bindSpecialOperations(ops);
}
