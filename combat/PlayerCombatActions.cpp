// The start and end of every attack, and the combo chains.
#include <limits>
#include <string>

#include "combat/HealthSystem.h"
#include "combat/PlayerAnimParameters.h"
#include "combat/PlayerCombat.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using enum UNITSTATE;

namespace {
// Minus infinity stays minus infinity whatever duration and reset time are added, so no clock
// value, not even 0, can fall inside the combo window. A plain 0 would still count as open early
// on: 0.4 < 0 + 0.5.
constexpr double kWindowClosed = -std::numeric_limits<double>::infinity();
}  // namespace

// Ties each Op to its method; doAttack's delayed invoke of Op::Ready, for one, goes by Op and not
// by a direct call. The hit-taking operations are bound separately in bindHitOperations.
void PlayerCombat::bindFightOperations(engine::Operations<PlayerCombat>& ops) {
    ops.bind<&PlayerCombat::Ready>(Op::Ready)
        .bind<&PlayerCombat::CheckForHit>(Op::CheckForHit)
        .bind<&PlayerCombat::pickupItem>(Op::pickupItem)
        .bind<&PlayerCombat::interactWithItem>(Op::interactWithItem)
        .bind<&PlayerCombat::useCurrentWeapon>(Op::useCurrentWeapon)
        .bind<&PlayerCombat::itemInRangeMessage>(Op::ItemInRange)
        .bind<&PlayerCombat::itemOutOfRangeMessage>(Op::ItemOutOfRange)
        .bind<&PlayerCombat::destroyCurrentWeaponAfter>(Op::destroyCurrentWeapon)
        .bind<&PlayerCombat::Disable_Cameras>(Op::Disable_Cameras)
        .field<&PlayerCombat::attackNum>("attackNum")
        .field<&PlayerCombat::currentDirection>("currentDirection")
        .field<&PlayerCombat::CanAttack>("CanAttack")
        .field<&PlayerCombat::CanAttackNext>("CanAttackNext")
        .field<&PlayerCombat::targetHit>("targetHit")
        .field<&PlayerCombat::enemyIsGoingToDead>("enemyIsGoingToDead")
        .field<&PlayerCombat::Can_Get_Hit>("Can_Get_Hit")
        .field<&PlayerCombat::isGrounded>("isGrounded")
        .field<&PlayerCombat::lastAttackInput>("lastAttackInput");
}

void PlayerCombat::releaseGrab() {
    // The grab moves free their held enemy here; without them there is nobody to free.
    callOperation(Reaches::Check_For_Grab_Make_Idle_ENEMY);
}

void PlayerCombat::clearContinueFlags() {
    continuePunchCombo = false;
    continueKickCombo = false;
    continueGRABCOMBO = false;
}

// Picks the step for a new press. An attack at 10.0 with duration 0.5 and reset 0.3 keeps the
// window open until 10.8: a press at 10.7 on step 1 of 4 gives 2, on the last step 0. With
// consultFlag set, an already queued continuation also gives 0.
int PlayerCombat::nextChainIndex(std::size_t chainLength, bool consultFlag,
                                 bool continueFlag) const {
    const double now = world().time().time;
    const bool inWindow =
        lastAttack && now < lastAttackTime + lastAttack->duration + lastAttack->comboResetTime;
    // The cast keeps an empty chain's length minus one at -1 instead of a huge unsigned number.
    // The result is then 0, which is no valid index, so the caller must check the size.
    const bool continues =
        inWindow && !(consultFlag && continueFlag) && attackNum < static_cast<int>(chainLength) - 1;
    return continues ? attackNum + 1 : 0;
}

void PlayerCombat::runningAttack(DamageObject& record, const char* input) {
    if (animator) animator->SetAnimatorBool(PlayerAnim::Run, false);
    // Has to come before doAttack: the release looks at lastAttack's trigger to tell whether an
    // enemy is held, and doAttack replaces lastAttack.
    releaseGrab();
    if (record.hasTrigger()) doAttack(record, ATTACK, input);
}

void PlayerCombat::doAttack(DamageObject& damageObject, UNITSTATE state,
                            const std::string& inputAction) {
    if (damageObject.animTrigger == "MAGICKICK" && playerState && playerState->Player_Animator)
        playerState->Player_Animator->applyRootMotion = true;
    if (animator) animator->SetAnimatorTrigger(damageObject.animTrigger);
    if (playerState) playerState->SetState(state);

    // Keeps the address, not a copy. CheckForHit and the grab routines read it later, so the
    // record must outlive the attack and its vector must not reallocate meanwhile.
    lastAttack = &damageObject;
    damageObject.inflictor = &object();
    lastAttackTime = world().time().time;
    lastAttackInput = inputAction;

    // A blow that would finish the enemy cannot be blocked, and earns the slow-motion event.
    if (engine::SceneObject* enemy = world().findWithTag("Enemy")) {
        // Reaching exactly zero counts as finishing: 10 hit points against 10 damage qualifies.
        if (auto* health = enemy->getComponent<HealthSystem>();
            health && health->CurrentHp - damageObject.damage <= 0) {
            enemyIsGoingToDead = true;
            damageObject.DefenceOverride = true;
        }
    }

    // Every attack is made facing Right; enemies behind are brought round to the front.
    currentDirection = DIRECTION::Right;
    // CheckForHit places its box by this field, while the jump kick's test reads currentDirection,
    // so the two are set together.
    lastAttackDirection = DIRECTION::Right;
    if (damageObject.animTrigger == "GRABCOMBOHIT3KNOCK") Can_Get_Hit = true;
    // Only on the ground, so an attack in the air keeps its momentum.
    if (isGrounded) SetVelocity(glm::vec3(0.0f));

    if (damageObject.forwardForce > 0.0f && animator) {
        // The turn is used up by one attack: the flag is cleared, the push is reversed, and the
        // direction, just set to Right, flips to Left.
        if (is_DirectionChanged) {
            engine::Log::info("olto force d hai");
            is_DirectionChanged = false;
            animator->AddForce(-damageObject.forwardForce);
            currentDirection =
                currentDirection == DIRECTION::Left ? DIRECTION::Right : DIRECTION::Left;
            // The blow goes where the fighter turned: the target it turned round to.
            lastAttackDirection = currentDirection;
        } else {
            animator->AddForce(damageObject.forwardForce);
        }
    }
    // A jump kick schedules no Ready; JumpKickInProgress goes on testing for hits until the state
    // changes.
    if (state == JUMPKICK) return;

    // Only the newest attack's end counts: an older step's pending end would cut this one.
    cancelInvoke(Op::Ready);
    invoke(Op::Ready, damageObject.duration);
    if (unitState() != UNITSTATE::MAGICKICK)
        callOperation(Reaches::Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time);
}

// Runs when an attack's duration or a stagger's recovery is over, and either plays the queued
// follow-up or returns to IDLE. If several flags are set, punch wins over kick and kick over grab.
void PlayerCombat::Ready() {
    if (comboContinueOnHit && !targetHit) {
        clearContinueFlags();
        // Closes the window for good, even in a game's first second.
        lastAttackTime = kWindowClosed;
    }
    std::vector<DamageObject>* chain = nullptr;
    UNITSTATE state = IDLE;
    const char* input = "";
    if (continuePunchCombo) {
        chain = &PunchCombo;
        state = PUNCH;
        input = "Punch";
    } else if (continueKickCombo) {
        chain = &KickCombo;
        state = KICK;
        input = "Kick";
    } else if (continueGRABCOMBO) {
        engine::Log::info("in grab combo ready");
        chain = &GRABCOMBO;
        state = UNITSTATE::GRABCOMBO;
        input = "GRABCOMBO";
    } else {
        if (playerState) playerState->SetState(IDLE);
        return;
    }
    // Cleared before the next step starts, so one queued press buys one step.
    clearContinueFlags();
    int n = attackNum;
    // Steps on without asking about the time window: a chain of three goes 0, 1, 2, then 0 again.
    if (n < static_cast<int>(chain->size()) - 1) {
        if (state == UNITSTATE::GRABCOMBO) engine::Log::info("in grab combo ready attack + 1   ");
        n = n + 1;
    } else {
        if (state == UNITSTATE::GRABCOMBO) engine::Log::info("in grab combo ready attack = 0   ");
        n = 0;
    }
    attackNum = n;
    // The size check matters for an empty chain, where n is 0 and there is no record to read.
    if (n < static_cast<int>(chain->size()) && (*chain)[n].hasTrigger())
        doAttack((*chain)[n], state, input);
}
