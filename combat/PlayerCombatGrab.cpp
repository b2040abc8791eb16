// The grabs letting their enemy go: another action, the grab clip's own end, or the chain
// left alone for two seconds of real time; then the stick and the fighter's guard come back.
#include "arena/EnemyAnimParameters.h"
#include "combat/EnemyHandling.h"
#include "combat/PlayerAnimParameters.h"
#include "combat/PlayerCombat.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/core/World.h"

using enum UNITSTATE;
namespace eh = enemyhandling;

namespace {

constexpr const char* kGrabResetRoutine = "Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time";

// The steps of the chain after which the enemy is still held in the fighter's hands.
bool isHolding(const std::string& trigger) {
    return trigger == "GRABCOMBOGRAB" || trigger == "GRABCOMBOHIT1" || trigger == "GRABCOMBOHIT2";
}

}  // namespace

bool PlayerCombat::isHoldingTrigger() const {
    return lastAttack && isHolding(lastAttack->animTrigger);
}

void PlayerCombat::letHeldEnemiesGo() {
    // The held enemy is the living one whose decisions the grab switched off.
    for (engine::SceneObject* e : eh::enemies(world())) {
        IEnemyUnit* enemy = eh::unitOf(e);
        if (!enemy || enemy->isDeadUnit() || enemy->aiEnabled()) continue;
        eh::tellHud(world(), LevelMessages::Make_Ui_Buttons_True);
        enemy->setAIEnabled(true);
        enemy->setGrabAllowed(true);
        enemy->setEnemyState(IDLE);
        eh::trigger(e, EnemyAnim::Idle);
        eh::trigger(e, EnemyAnim::IDLE_VORN_ENEMY);
    }
}

void PlayerCombat::Check_For_Grab_Make_Idle_ENEMY() {
    if (!isHoldingTrigger()) return;
    letHeldEnemiesGo();
    startJoystickEnable();
}

void PlayerCombat::Check_For_Grab_Make_Idle_ENEMY_PLAYER() {
    if (!isHoldingTrigger() && !(lastAttack && lastAttack->animTrigger == "GrabCombo")) return;
    if (playerState) playerState->SetState(IDLE);
    if (animator) animator->SetAnimatorTrigger(PlayerAnim::idle_vorn);
    letHeldEnemiesGo();
    startJoystickEnable();
}

void PlayerCombat::startGrabResetTimer() {
    // Only the newest attack's wait counts: an older one would let go of a chain that the
    // same step, played again, is still holding.
    stopRoutine(kGrabResetRoutine);
    startRoutine(kGrabResetRoutine, Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time());
}

engine::Routine PlayerCombat::Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time() {
    const DamageObject* started = lastAttack;
    // Real time: a slow motion or a pause must not stretch the hold.
    co_await engine::waitRealSeconds(kGrabHoldRealSeconds);
    if (lastAttack != started || continueGRABCOMBO || !isHoldingTrigger()) co_return;
    if (playerState) playerState->SetState(IDLE);
    if (animator) animator->SetAnimatorTrigger(PlayerAnim::idle_vorn);
    letHeldEnemiesGo();
    startJoystickEnable();
}

void PlayerCombat::startJoystickEnable() {
    startRoutine("Make_Joystic_Enable", Make_Joystic_Enable());
}

engine::Routine PlayerCombat::Make_Joystic_Enable() {
    co_await engine::nextFixedStep();
    Can_Get_Hit = true;
    if (UIJoystick* stick = joystick()) {
        stick->Stop_JoyStick_During_Grab = false;
        stick->returnToStartPos = true;
    }
}
