// The fighter's action dispatcher, the start and end of every attack, and the combo chains.
#include <limits>
#include <string>

#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"

using enum UNITSTATE;

namespace {
constexpr double kWindowClosed = -std::numeric_limits<double>::infinity();

bool isOneOf(UNITSTATE s, std::initializer_list<UNITSTATE> states) {
    return std::find(states.begin(), states.end(), s) != states.end();
}
}  // namespace

void PlayerCombat::bindFightOperations(engine::Operations<PlayerCombat>& ops) {
    ops.bind<&PlayerCombat::Ready>("Ready")
        .bind<&PlayerCombat::CheckForHit>("CheckForHit")
        .bind<&PlayerCombat::pickupItem>("pickupItem")
        .bind<&PlayerCombat::interactWithItem>("interactWithItem")
        .bind<&PlayerCombat::useCurrentWeapon>("useCurrentWeapon")
        .bind<&PlayerCombat::itemInRangeMessage>("ItemInRange")
        .bind<&PlayerCombat::itemOutOfRangeMessage>("ItemOutOfRange")
        .bind<&PlayerCombat::destroyCurrentWeaponAfter>("destroyCurrentWeapon")
        .bind<&PlayerCombat::Disable_Cameras>("Disable_Cameras")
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
    callOperation("Check_For_Grab_Make_Idle_ENEMY");
}

void PlayerCombat::clearContinueFlags() {
    continuePunchCombo = false;
    continueKickCombo = false;
    continueGRABCOMBO = false;
}

int PlayerCombat::nextChainIndex(std::size_t chainLength, bool consultFlag,
                                 bool continueFlag) const {
    const double now = world().time().time;
    const bool inWindow =
        lastAttack && now < lastAttackTime + lastAttack->duration + lastAttack->comboResetTime;
    const bool continues =
        inWindow && !(consultFlag && continueFlag) && attackNum < static_cast<int>(chainLength) - 1;
    return continues ? attackNum + 1 : 0;
}

void PlayerCombat::runningAttack(DamageObject& record, const char* input) {
    if (animator) animator->SetAnimatorBool("Run", false);
    releaseGrab();
    if (record.hasTrigger()) doAttack(record, ATTACK, input);
}

void PlayerCombat::OnInputEvent(const std::string& actionName, BUTTONSTATE buttonState) {
    if (isDead || !playerState || !acceptsActionIn(unitState())) return;
    const bool press = buttonState == BUTTONSTATE::PRESS;
    const bool grounded = isGrounded;
    const UNITSTATE state = unitState();
    std::string action = actionName;

    if (action == "Fire" && press && currentWeapon) useCurrentWeapon();

    if (action == "AllinOne_BaseBallBat" && press) {
        if (BaseBallBat_Attack.empty()) return;
        DamageObject& swing = BaseBallBat_Attack[engine::Random::range(
            0, static_cast<int>(BaseBallBat_Attack.size()))];
        if (swing.hasTrigger()) {
            CanAttackNext = false;
            doAttack(swing, BaseBallBatAttack, swing.animTrigger);
        }
        return;
    }
    if (action == "AllinOne_Sword" && press && CanAttackNext) {
        if (SwordAttack.empty()) return;
        DamageObject& swing =
            SwordAttack[engine::Random::range(0, static_cast<int>(SwordAttack.size()))];
        if (swing.hasTrigger()) {
            CanAttackNext = false;
            doAttack(swing, SwordAttacks, swing.animTrigger);
        }
        return;
    }
    if (action == "AllinOne" && press && CanAttack) {
        Give_Dist_From_Front_Enemy();
        Disable_Cameras();
        action = "BoxPunch" + std::to_string(engine::Random::range(0, 5) + 1);
    }
    DamageObject* boxing[] = {&BoxingPunch1, &BoxingPunch2, &BoxingPunch3, &BoxingPunch4,
                              &BoxingPunch5};
    for (int i = 0; i < 5; ++i) {
        if (action == "BoxPunch" + std::to_string(i + 1) && boxing[i]->hasTrigger()) {
            CanAttack = false;
            doAttack(*boxing[i], PUNCH, boxing[i]->animTrigger);
            return;
        }
    }
    if (action == "Jump" || action == "Defend") releaseGrab();

    if (action == "Punch" && press && state == RUN && grounded) {
        runningAttack(RunningPunch, "Punch");
        return;
    }
    if (action == "Kick" && press && state == RUN && grounded) {
        runningAttack(RunningKick, "Kick");
        return;
    }
    if (action == "Punch" && press && itemInRange && grounded && !currentWeapon) {
        releaseGrab();
        interactWithItem();
        return;
    }
    if (action == "Punch" && press && grounded && currentWeapon) {
        releaseGrab();
        useCurrentWeapon();
        return;
    }
    if (action == "Punch" && press && state != PUNCH && grounded && NearbyEnemyDown()) {
        releaseGrab();
        if (GroundPunchData.hasTrigger()) doAttack(GroundPunchData, GROUNDPUNCH, "Punch");
        return;
    }
    if (action == "Kick" && press && state != KICK && grounded && NearbyEnemyDown()) {
        releaseGrab();
        if (GroundKickData.hasTrigger()) doAttack(GroundKickData, GROUNDKICK, "Kick");
        return;
    }
    if (resetComboChainOnChangeCombo && action != lastAttackInput) {
        releaseGrab();
        attackNum = -1;
    }
    if (action == "Punch" && press && !isOneOf(state, {PUNCH, KICK}) && grounded) {
        engine::Log::info("i am in default punch");
        releaseGrab();
        attackNum = nextChainIndex(PunchCombo.size(), true, continuePunchCombo);
        if (attackNum >= static_cast<int>(PunchCombo.size())) return;
        DamageObject& step = PunchCombo[attackNum];
        if (step.hasTrigger()) doAttack(step, PUNCH, "Punch");
        return;
    }
    if (action == "Punch" && press && state == PUNCH && !continuePunchCombo && grounded) {
        releaseGrab();
        if (attackNum < static_cast<int>(PunchCombo.size()) - 1) {
            continuePunchCombo = true;
            continueKickCombo = false;
            continueGRABCOMBO = false;
        }
        return;
    }
    if ((action == "Punch" || action == "Kick") && press && !grounded) {
        releaseGrab();
        if (!JumpKickData.hasTrigger()) return;
        doAttack(JumpKickData, JUMPKICK, "Kick");
        startRoutine("JumpKickInProgress", JumpKickInProgress());
        return;
    }
    if (action == "Kick" && press && !isOneOf(state, {KICK, PUNCH}) && grounded) {
        releaseGrab();
        attackNum = nextChainIndex(KickCombo.size(), true, continueKickCombo);
        // A kick step plays even without a trigger of its own.
        if (attackNum < static_cast<int>(KickCombo.size()))
            doAttack(KickCombo[attackNum], KICK, "Kick");
        return;
    }
    if (action == "Kick" && press && state == KICK && !continueKickCombo && grounded) {
        releaseGrab();
        if (attackNum < static_cast<int>(KickCombo.size()) - 1) {
            continueKickCombo = true;
            continuePunchCombo = false;
            continueGRABCOMBO = false;
        }
        return;
    }
    if (action == "GrabCombo" && press && grounded) {
        releaseGrab();
        playerState->SetState(GrabCombo);
        if (grabCombo.hasTrigger()) doAttack(grabCombo, GrabCombo, grabCombo.animTrigger);
    }
    if (action == "GRABCOMBO" && press && !isOneOf(state, {UNITSTATE::GRABCOMBO, PUNCH, KICK}) &&
        grounded) {
        Can_Get_Hit = false;
        playerState->SetState(UNITSTATE::GRABCOMBO);
        if (UIJoystick* stick = joystick()) stick->Stop_JoyStick_During_Grab = true;
        if (auto* movement = object().getComponent<PlayerMovement>()) movement->ONCE = true;
        attackNum = nextChainIndex(GRABCOMBO.size(), false, false);
        if (attackNum >= static_cast<int>(GRABCOMBO.size())) return;
        DamageObject& step = GRABCOMBO[attackNum];
        if (step.hasTrigger()) doAttack(step, UNITSTATE::GRABCOMBO, "GRABCOMBO");
        return;
    }
    if (action == "GRABCOMBO" && press && state == UNITSTATE::GRABCOMBO && !continueGRABCOMBO &&
        grounded && attackNum < static_cast<int>(GRABCOMBO.size()) - 1) {
        continueGRABCOMBO = true;
        continuePunchCombo = false;
        continueKickCombo = false;
        return;
    }
    if (action == "MAGICKICK" && press &&
        !isOneOf(state, {UNITSTATE::MAGICKICK, UNITSTATE::GRABCOMBO, PUNCH, KICK}) && grounded) {
        playerState->SetState(UNITSTATE::MAGICKICK);
        if (MAGICKICK.hasTrigger())
            doAttack(MAGICKICK, UNITSTATE::MAGICKICK, MAGICKICK.animTrigger);
    }
    if (action == "runpunch" && press && grounded) {
        engine::Log::info("GIVING RUN PUNCH FROM HERE");
        runningAttack(RunningPunch, "Punch");
        return;
    }
    if (action == "runKick1" && press && grounded) {
        engine::Log::info("GIVING RUN KICK FROM HERE");
        runningAttack(RunningKick, "Kick");
        return;
    }
    if (action == "runkick" && press && grounded &&
        engine::settings(world()).getInt("Intant_Power_Kill") >= 1) {
        // The power strike's dash belongs to the special moves; it answers by name.
        callOperation("PowerStrike");
    }
}

void PlayerCombat::doAttack(DamageObject& damageObject, UNITSTATE state,
                            const std::string& inputAction) {
    if (damageObject.animTrigger == "MAGICKICK" && playerState && playerState->Player_Animator)
        playerState->Player_Animator->applyRootMotion = true;
    if (animator) animator->SetAnimatorTrigger(damageObject.animTrigger);
    if (playerState) playerState->SetState(state);

    lastAttack = &damageObject;
    damageObject.inflictor = &object();
    lastAttackTime = world().time().time;
    lastAttackInput = inputAction;

    // A blow that would finish the enemy cannot be blocked, and earns the slow-motion event.
    if (engine::SceneObject* enemy = world().findWithTag("Enemy")) {
        if (auto* health = enemy->getComponent<HealthSystem>();
            health && health->CurrentHp - damageObject.damage <= 0) {
            enemyIsGoingToDead = true;
            damageObject.DefenceOverride = true;
        }
    }

    // Every attack is made facing Right; enemies behind are brought round to the front.
    currentDirection = DIRECTION::Right;
    lastAttackDirection = DIRECTION::Right;
    if (damageObject.animTrigger == "GRABCOMBOHIT3KNOCK") Can_Get_Hit = true;
    if (isGrounded) SetVelocity(glm::vec3(0.0f));

    if (damageObject.forwardForce > 0.0f && animator) {
        if (is_DirectionChanged) {
            engine::Log::info("olto force d hai");
            is_DirectionChanged = false;
            animator->AddForce(-damageObject.forwardForce);
            currentDirection =
                currentDirection == DIRECTION::Left ? DIRECTION::Right : DIRECTION::Left;
        } else {
            animator->AddForce(damageObject.forwardForce);
        }
    }
    if (state == JUMPKICK) return;

    // Only the newest attack's end counts: an older step's pending end would cut this one.
    cancelInvoke("Ready");
    invoke("Ready", damageObject.duration);
    if (unitState() != UNITSTATE::MAGICKICK)
        callOperation("Check_For_Grab_Make_Idle_ENEMY_PLAYER_Reset_Time");
}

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
    clearContinueFlags();
    int n = attackNum;
    if (n < static_cast<int>(chain->size()) - 1) {
        if (state == UNITSTATE::GRABCOMBO) engine::Log::info("in grab combo ready attack + 1   ");
        n = n + 1;
    } else {
        if (state == UNITSTATE::GRABCOMBO) engine::Log::info("in grab combo ready attack = 0   ");
        n = 0;
    }
    attackNum = n;
    if (n < static_cast<int>(chain->size()) && (*chain)[n].hasTrigger())
        doAttack((*chain)[n], state, input);
}
