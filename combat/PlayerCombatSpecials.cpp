// The specials' frame steps and their operations by name, and the hands of each kind of
// level.
#include "combat/PlayerCombat.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"

namespace {

// The level kinds as the level starter numbers them.
constexpr int kShooting = 1;
constexpr int kSword = 2;
constexpr int kBaseBallBat = 3;

// Only ever switches on, and skips a reference that holds nothing, so a scene without that prop is
// fine.
void show(const engine::ObjectRef& o) {
    if (o) o->setActive(true);
}

}  // namespace

// Maps each operation name to its method, so callers that hold just the name can start it. Delayed
// operations go through a start wrapper: Call_DOAttack is bound to startCallDOAttack, which hands
// the coroutine to startRoutine. Call_Do_Attack, one underscore away, is the running kick's direct
// call, so the two must not be swapped. The four flags at the end are reachable by name too.
void PlayerCombat::bindSpecialOperations(engine::Operations<PlayerCombat>& ops) {
    ops.bind<&PlayerCombat::Check_For_Grab_Make_Idle_ENEMY>(
           SpecialOp::Check_For_Grab_Make_Idle_ENEMY)
        .bind<&PlayerCombat::Check_For_Grab_Make_Idle_ENEMY_PLAYER>(
            SpecialOp::Check_For_Grab_Make_Idle_ENEMY_PLAYER)
        .bind<&PlayerCombat::startGrabResetTimer>(
            SpecialOp::Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time)
        .bind<&PlayerCombat::startJoystickEnable>(SpecialOp::Make_Joystic_Enable)
        .bind<&PlayerCombat::startEnableAi>(SpecialOp::Enable_Ai)
        .bind<&PlayerCombat::startCallDOAttack>(SpecialOp::Call_DOAttack)
        .bind<&PlayerCombat::Set_Enemy_POs_Magic_Kick>(SpecialOp::Set_Enemy_POs_Magic_Kick)
        .bind<&PlayerCombat::Set_Enemy_Pose_For_Magic_Kick>(
            SpecialOp::Set_Enemy_Pose_For_Magic_Kick)
        .bind<&PlayerCombat::Make_Enemy_Idle_If_Not_Attacked>(
            SpecialOp::Make_Enemy_Idle_If_Not_Attacked)
        .bind<&PlayerCombat::Call_Do_Attack>(SpecialOp::Call_Do_Attack)
        .bind<&PlayerCombat::Move_Enemy_Both_Sides>(SpecialOp::Move_Enemy_Both_Sides)
        .bind<&PlayerCombat::PowerStrike>(SpecialOp::PowerStrike)
        .bind<&PlayerCombat::Switch_COntrols>(SpecialOp::Switch_COntrols)
        .field<&PlayerCombat::IS_Allow_Move>("IS_Allow_Move")
        .field<&PlayerCombat::is_DirectionChanged>("is_DirectionChanged")
        .field<&PlayerCombat::Move_Towards_Front>("Move_Towards_Front")
        .field<&PlayerCombat::Move_Towards_Back>("Move_Towards_Back");
}

// Adds what the level kind needs and takes nothing away; a number other than 1, 2 or 3 changes
// nothing.
void PlayerCombat::Switch_COntrols(int leveType) {
    if (leveType == kShooting) {
        // The controller swap needs both the animator and GunAnimator, while the weapon and the
        // model in the hand do not depend on it.
        if (playerState && playerState->Player_Animator && GunAnimator)
            playerState->Player_Animator->setController(GunAnimator);
        if (Gun) equipWeapon(*Gun);
        show(GunInHand);
    } else if (leveType == kSword) {
        // Sword and bat only show their model; unlike the gun, they do not go through equipWeapon
        // here.
        show(SwordInHand);
    } else if (leveType == kBaseBallBat) {
        show(BaseBallBatInHand);
    }
}
