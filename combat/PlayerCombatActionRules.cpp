// The fighter's action dispatcher: the rules that turn an action into a move, each on its
// own and evaluated in order. A rule that answers true ends the evaluation; one that answers
// false lets the next rule look at the action.
#include <algorithm>
#include <string>

#include "combat/PlayerCombat.h"
#include "combat/PlayerMovement.h"
#include "combat/UIJoystick.h"
#include "combat/UnitState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"

using enum UNITSTATE;

namespace {
bool isOneOf(UNITSTATE s, std::initializer_list<UNITSTATE> states) {
    return std::find(states.begin(), states.end(), s) != states.end();
}
}  // namespace

// What every rule looks at: the action (the boxing button replaces it by one punch), whether
// the button went down, and the fighter as the event found it.
struct PlayerCombat::ActionInput {
    std::string action;
    bool press = false;
    bool grounded = false;
    UNITSTATE state = IDLE;

    bool pressed(const char* name) const { return press && action == name; }
};

struct PlayerCombat::ActionRules {
    using Input = PlayerCombat::ActionInput;
    using Rule = bool (*)(PlayerCombat&, Input&);

    // Any action but the grab chain's own lets a held enemy go before it does anything else.
    static bool anotherActionLetsGo(PlayerCombat& p, Input& in) {
        if (in.press && in.action != "GRABCOMBO") p.releaseGrab();
        return false;
    }

    // Fire uses the carried weapon.
    static bool fire(PlayerCombat& p, Input& in) {
        if (in.pressed("Fire") && p.currentWeapon) p.useCurrentWeapon();
        return false;
    }

    // A random bat swing; no gate, as the swing's state takes no further actions.
    static bool batSwing(PlayerCombat& p, Input& in) {
        if (!in.pressed("AllinOne_BaseBallBat")) return false;
        if (DamageObject* swing = randomOf(p.BaseBallBat_Attack); swing && swing->hasTrigger()) {
            p.CanAttackNext = false;
            p.doAttack(*swing, BaseBallBatAttack, swing->animTrigger);
        }
        return true;
    }

    // A random sword swing, once the last one opened the gate again.
    static bool swordSwing(PlayerCombat& p, Input& in) {
        if (!in.pressed("AllinOne_Sword") || !p.CanAttackNext) return false;
        if (DamageObject* swing = randomOf(p.SwordAttack); swing && swing->hasTrigger()) {
            p.CanAttackNext = false;
            p.doAttack(*swing, SwordAttacks, swing->animTrigger);
        }
        return true;
    }

    // The boxing button picks one of the five punches at random.
    static bool boxingButton(PlayerCombat& p, Input& in) {
        if (!in.pressed("AllinOne") || !p.CanAttack) return false;
        p.Give_Dist_From_Front_Enemy();
        p.Disable_Cameras();
        in.action = "BoxPunch" + std::to_string(engine::Random::range(0, 5) + 1);
        return false;
    }

    // A boxing punch, whatever the button did.
    static bool boxingPunch(PlayerCombat& p, Input& in) {
        DamageObject* boxing[] = {&p.BoxingPunch1, &p.BoxingPunch2, &p.BoxingPunch3,
                                  &p.BoxingPunch4, &p.BoxingPunch5};
        for (int i = 0; i < 5; ++i) {
            if (in.action == "BoxPunch" + std::to_string(i + 1) && boxing[i]->hasTrigger()) {
                p.CanAttack = false;
                p.doAttack(*boxing[i], PUNCH, boxing[i]->animTrigger);
                return true;
            }
        }
        return false;
    }

    // Jumping or guarding lets a held enemy go.
    static bool jumpOrGuardLetsGo(PlayerCombat& p, Input& in) {
        if (in.action == "Jump" || in.action == "Defend") p.releaseGrab();
        return false;
    }

    // Punch or kick while running: the running attacks.
    static bool runningPunch(PlayerCombat& p, Input& in) {
        if (!in.pressed("Punch") || in.state != RUN || !in.grounded) return false;
        p.runningAttack(p.RunningPunch, "Punch");
        return true;
    }
    static bool runningKick(PlayerCombat& p, Input& in) {
        if (!in.pressed("Kick") || in.state != RUN || !in.grounded) return false;
        p.runningAttack(p.RunningKick, "Kick");
        return true;
    }

    // Punch next to an item, empty-handed, picks it up.
    static bool pickUpItem(PlayerCombat& p, Input& in) {
        if (!in.pressed("Punch") || !p.itemInRange || !in.grounded || p.currentWeapon) return false;
        p.releaseGrab();
        p.interactWithItem();
        return true;
    }

    // Punch with a weapon in hand uses it.
    static bool useWeapon(PlayerCombat& p, Input& in) {
        if (!in.pressed("Punch") || !in.grounded || !p.currentWeapon) return false;
        p.releaseGrab();
        p.useCurrentWeapon();
        return true;
    }

    // Punch or kick next to a lying enemy strikes it on the floor.
    static bool groundPunch(PlayerCombat& p, Input& in) {
        if (!in.pressed("Punch") || in.state == PUNCH || !in.grounded || !p.NearbyEnemyDown())
            return false;
        p.releaseGrab();
        if (p.GroundPunchData.hasTrigger()) p.doAttack(p.GroundPunchData, GROUNDPUNCH, "Punch");
        return true;
    }
    static bool groundKick(PlayerCombat& p, Input& in) {
        if (!in.pressed("Kick") || in.state == KICK || !in.grounded || !p.NearbyEnemyDown())
            return false;
        p.releaseGrab();
        if (p.GroundKickData.hasTrigger()) p.doAttack(p.GroundKickData, GROUNDKICK, "Kick");
        return true;
    }

    // With the scene's switch on, changing from one action to another restarts the chain.
    static bool changeRestartsTheChain(PlayerCombat& p, Input& in) {
        if (p.resetComboChainOnChangeCombo && in.action != p.lastAttackInput) {
            p.releaseGrab();
            p.attackNum = -1;
        }
        return false;
    }

    // Punch from standing starts the punch chain, or takes its next step inside the window.
    static bool punchChain(PlayerCombat& p, Input& in) {
        if (!in.pressed("Punch") || isOneOf(in.state, {PUNCH, KICK}) || !in.grounded) return false;
        engine::Log::info("i am in default punch");
        p.releaseGrab();
        p.attackNum = p.nextChainIndex(p.PunchCombo.size(), true, p.continuePunchCombo);
        if (p.attackNum >= static_cast<int>(p.PunchCombo.size())) return true;
        DamageObject& step = p.PunchCombo[p.attackNum];
        if (step.hasTrigger()) p.doAttack(step, PUNCH, "Punch");
        return true;
    }

    // Punch during a punch queues the chain's next step.
    static bool queuePunch(PlayerCombat& p, Input& in) {
        if (!in.pressed("Punch") || in.state != PUNCH || p.continuePunchCombo || !in.grounded)
            return false;
        p.releaseGrab();
        if (p.attackNum < static_cast<int>(p.PunchCombo.size()) - 1) {
            p.clearContinueFlags();
            p.continuePunchCombo = true;
        }
        return true;
    }

    // Punch or kick in the air: the jump kick.
    static bool jumpKick(PlayerCombat& p, Input& in) {
        if (!(in.pressed("Punch") || in.pressed("Kick")) || in.grounded) return false;
        p.releaseGrab();
        if (!p.JumpKickData.hasTrigger()) return true;
        p.doAttack(p.JumpKickData, JUMPKICK, "Kick");
        p.startRoutine("JumpKickInProgress", p.JumpKickInProgress());
        return true;
    }

    // Kick from standing starts the kick chain; a step plays even without a trigger.
    static bool kickChain(PlayerCombat& p, Input& in) {
        if (!in.pressed("Kick") || isOneOf(in.state, {KICK, PUNCH}) || !in.grounded) return false;
        p.releaseGrab();
        p.attackNum = p.nextChainIndex(p.KickCombo.size(), true, p.continueKickCombo);
        if (p.attackNum < static_cast<int>(p.KickCombo.size()))
            p.doAttack(p.KickCombo[p.attackNum], KICK, "Kick");
        return true;
    }

    // Kick during a kick queues the chain's next step.
    static bool queueKick(PlayerCombat& p, Input& in) {
        if (!in.pressed("Kick") || in.state != KICK || p.continueKickCombo || !in.grounded)
            return false;
        p.releaseGrab();
        if (p.attackNum < static_cast<int>(p.KickCombo.size()) - 1) {
            p.clearContinueFlags();
            p.continueKickCombo = true;
        }
        return true;
    }

    // The single grab; the later rules still look at the action.
    static bool singleGrab(PlayerCombat& p, Input& in) {
        if (!in.pressed(kSingleGrabAction) || !in.grounded) return false;
        p.releaseGrab();
        p.playerState->SetState(GrabCombo);
        if (p.grabCombo.hasTrigger()) p.doAttack(p.grabCombo, GrabCombo, p.grabCombo.animTrigger);
        return false;
    }

    // The grab chain's start or next step: the fighter cannot be hit and the stick holds.
    static bool grabChain(PlayerCombat& p, Input& in) {
        if (!in.pressed("GRABCOMBO") || isOneOf(in.state, {UNITSTATE::GRABCOMBO, PUNCH, KICK}) ||
            !in.grounded)
            return false;
        p.Can_Get_Hit = false;
        p.playerState->SetState(UNITSTATE::GRABCOMBO);
        if (UIJoystick* stick = p.joystick()) stick->Stop_JoyStick_During_Grab = true;
        if (auto* movement = p.object().getComponent<PlayerMovement>()) movement->ONCE = true;
        p.attackNum = p.nextChainIndex(p.GRABCOMBO.size(), false, false);
        if (p.attackNum >= static_cast<int>(p.GRABCOMBO.size())) return true;
        DamageObject& step = p.GRABCOMBO[p.attackNum];
        if (step.hasTrigger()) p.doAttack(step, UNITSTATE::GRABCOMBO, "GRABCOMBO");
        return true;
    }

    // The grab button during a grab step queues the next one.
    static bool queueGrab(PlayerCombat& p, Input& in) {
        if (!in.pressed("GRABCOMBO") || in.state != UNITSTATE::GRABCOMBO || p.continueGRABCOMBO ||
            !in.grounded || p.attackNum >= static_cast<int>(p.GRABCOMBO.size()) - 1)
            return false;
        p.clearContinueFlags();
        p.continueGRABCOMBO = true;
        return true;
    }

    // The magic kick; the later rules still look at the action.
    static bool magicKick(PlayerCombat& p, Input& in) {
        if (!in.pressed("MAGICKICK") ||
            isOneOf(in.state, {UNITSTATE::MAGICKICK, UNITSTATE::GRABCOMBO, PUNCH, KICK}) ||
            !in.grounded)
            return false;
        p.playerState->SetState(UNITSTATE::MAGICKICK);
        playMagicKickParticle(p.Partical_JXt_After_Button, p.transform().position());
        if (p.MAGICKICK.hasTrigger())
            p.doAttack(p.MAGICKICK, UNITSTATE::MAGICKICK, p.MAGICKICK.animTrigger);
        return false;
    }

    // The running attacks' own buttons.
    static bool runPunchButton(PlayerCombat& p, Input& in) {
        if (!in.pressed("runpunch") || !in.grounded) return false;
        engine::Log::info("GIVING RUN PUNCH FROM HERE");
        p.runningAttack(p.RunningPunch, "Punch");
        return true;
    }
    static bool runKickButton(PlayerCombat& p, Input& in) {
        if (!in.pressed("runKick1") || !in.grounded) return false;
        engine::Log::info("GIVING RUN KICK FROM HERE");
        p.runningAttack(p.RunningKick, "Kick");
        return true;
    }

    // The power strike, while a power kill is in store; its dash answers by name.
    static bool powerStrike(PlayerCombat& p, Input& in) {
        if (!in.pressed("runkick") || !in.grounded ||
            engine::settings(p.world()).getInt("Intant_Power_Kill") < 1)
            return false;
        p.callOperation(Reaches::PowerStrike);
        return true;
    }

    static DamageObject* randomOf(std::vector<DamageObject>& swings) {
        if (swings.empty()) return nullptr;
        return &swings[engine::Random::range(0, static_cast<int>(swings.size()))];
    }

    static constexpr Rule kInOrder[] = {
        anotherActionLetsGo,
        fire,
        batSwing,
        swordSwing,
        boxingButton,
        boxingPunch,
        jumpOrGuardLetsGo,
        runningPunch,
        runningKick,
        pickUpItem,
        useWeapon,
        groundPunch,
        groundKick,
        changeRestartsTheChain,
        punchChain,
        queuePunch,
        jumpKick,
        kickChain,
        queueKick,
        singleGrab,
        grabChain,
        queueGrab,
        magicKick,
        runPunchButton,
        runKickButton,
        powerStrike,
    };
};

void PlayerCombat::OnInputEvent(const std::string& action, BUTTONSTATE buttonState) {
    if (isDead || !playerState || !acceptsActionIn(unitState())) return;
    ActionInput in{action, buttonState == BUTTONSTATE::PRESS, isGrounded, unitState()};
    for (ActionRules::Rule rule : ActionRules::kInOrder) {
        if (rule(*this, in)) return;
    }
}
