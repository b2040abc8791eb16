// Taking a blow: the rules of Hit, each on its own and evaluated in order, then the block
// and the hit spark. A rule that answers true ends the evaluation.
#include <string>

#include "arena/LevelMessages.h"
#include "combat/HealthSystem.h"
#include "combat/PlayerCombat.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyActionsHelpers.h"
#include "enemies/EnemyManager.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "sound/GlobalAudioPlayer.h"

using enum UNITSTATE;
using enemyactions::tellMainCamera;

namespace {

// Grab and magic-kick blows are never blocked.
bool isSpecialTrigger(const std::string& t) {
    return t == "GrabCombo" || t == "GRABCOMBOGRAB" || t == "GRABCOMBOHIT1" ||
           t == "GRABCOMBOHIT2" || t == "GRABCOMBOHIT3KNOCK" || t == "MAGICKICK";
}

// The blows of a grab that hold the enemy instead of staggering it.
bool isHoldingGrabTrigger(const std::string& t) {
    return t == "GrabCombo" || t == "GRABCOMBOGRAB" || t == "GRABCOMBOHIT1" || t == "GRABCOMBOHIT2";
}

}  // namespace

struct EnemyActions::HitRules {
    using Rule = bool (*)(EnemyActions&, DamageObject&);

    // Only some states take blows at all (not in the air of a knock-down, not while down
    // under a ground hit, not dead).
    static bool outsideHitableStates(EnemyActions& e, DamageObject&) {
        return !e.contains(e.HitableStates, e.enemyState);
    }

    // The first blow of the grab chain takes hold: the stick and the enemy's decisions stop,
    // the enemy is held at the fighter's grab point. The blow goes on to the later rules.
    static bool grabChainTakesHold(EnemyActions& e, DamageObject& d) {
        if (d.animTrigger != "GRABCOMBOGRAB" || e.isDead) return false;
        if (UIJoystick* stick = e.joystick()) stick->Stop_JoyStick_During_Grab = true;
        e.setAI(false);
        e.moveToGrabPoint();
        e.setTrigger(Anim::Grabed);
        e.enemyState = GRABCOMBO;
        return false;
    }

    // The single grab counts its blows (the fifth knocks down); the first one only takes
    // hold, without damage.
    static bool singleGrabTakesHold(EnemyActions& e, DamageObject& d) {
        if (d.animTrigger != "GrabCombo") return false;
        ++e.count;
        d.knockDown = e.count == 5;
        if (e.once) return false;
        if (e.ingameguiScript) e.ingameguiScript->sendMessage(LevelMessages::Remove_Ui_Buttons);
        e.once = true;
        e.setAI(false);
        e.moveToGrabPoint();
        e.setTrigger(Anim::Grabed);
        return true;
    }

    // Lying on the floor, only a ground attack reaches the enemy.
    static bool lyingOutOfReach(EnemyActions& e, DamageObject& d) {
        return e.enemyState == KNOCKDOWNGROUNDED && !d.isGroundAttack;
    }

    // A blow that lands cuts short whatever the enemy was doing.
    static bool interrupts(EnemyActions& e, DamageObject&) {
        e.cancelPendingCalls();
        e.stopRoutines();
        e.stopModelRoutines();
        e.Move(glm::vec3(0.0f), 0.0f);
        e.lastAttackTime = e.now();
        return false;
    }

    // A plain blow may be blocked, by chance, in the states that allow a guard.
    static bool blocked(EnemyActions& e, DamageObject& d) {
        if (isSpecialTrigger(d.animTrigger) || d.DefenceOverride ||
            !e.contains(e.defendableStates, e.enemyState) ||
            !(e.defendChance > static_cast<float>(engine::Random::range(0, 100))))
            return false;
        e.Defend();
        return true;
    }

    // Enough blows, a blow in the air or one that asks for it knocks down; the flag is
    // written into the attacker's record.
    static bool decidesKnockDown(EnemyActions& e, DamageObject& d) {
        e.LastHitTime = e.now();
        if ((e.hitKnockDownCount >= e.KnockDownHits || !e.IsGrounded() || d.knockDown) &&
            e.enemyState != KNOCKDOWN) {
            e.hitKnockDownCount = 0;
            d.knockDown = true;
        }
        return false;
    }

    // The sound, the sparks (at the knee for a running kick), the camera's shake and, for a
    // strong blow, its slow motion.
    static bool showsTheBlow(EnemyActions& e, DamageObject& d) {
        const glm::vec3 here = e.transform().position();
        GlobalAudioPlayer::PlaySFXAtPosition(d.hitSFX, here);
        engine::SceneObject* inflictor = d.inflictor.get();
        if (d.animTrigger == "RunningKick" && inflictor) {
            auto* kicker = inflictor->getComponent<PlayerCombat>();
            if (kicker && kicker->Knee_Point)
                e.ShowHitEffectAtPosition(kicker->Knee_Point->transform().position(), d);
        }
        const float sparkY =
            (inflictor ? inflictor->transform().position().y : here.y) + d.collHeight;
        e.ShowHitEffectAtPosition({here.x, sparkY, here.z}, d);
        tellMainCamera(e.world(), LevelMessages::DoShake, 0.1f);
        if (d.slowMotionEffect)
            tellMainCamera(e.world(), LevelMessages::StartSlowMotionDelay, 0.5f);
        return false;
    }

    // The blow costs hit points; at zero the death has already run.
    static bool killed(EnemyActions& e, DamageObject& d) {
        auto* health = e.object().getComponent<HealthSystem>();
        if (!health) return false;
        health->SubstractHealth(d.damage);
        return health->CurrentHp == 0;
    }

    // A ground attack on a lying enemy: a hit on the floor.
    static bool groundHit(EnemyActions& e, DamageObject&) {
        if (e.enemyState != KNOCKDOWNGROUNDED) return false;
        e.stopRoutines();
        e.enemyState = GROUNDHIT;
        e.startRoutine("GroundHit", e.GroundHit());
        return true;
    }

    // The enemy turns to the side the blow came from.
    static bool turnsToTheBlow(EnemyActions& e, DamageObject& d) {
        engine::SceneObject* inflictor = d.inflictor.get();
        const bool fromLeftSide =
            inflictor && inflictor->transform().position().x > e.transform().position().x;
        e.TurnToDir(fromLeftSide ? DIRECTION::Left : DIRECTION::Right);
        return false;
    }

    // Knocked down: a held knife drops, a grab lets go, the fall begins.
    static bool knockedDown(EnemyActions& e, DamageObject& d) {
        if (!d.knockDown) return false;
        if (e.Picked_Item) e.Leave_Item();
        if (d.animTrigger == "GrabCombo" && e.ingameguiScript)
            e.ingameguiScript->sendMessage(LevelMessages::Make_Ui_Buttons_True);
        if (d.animTrigger == "GRABCOMBOHIT3KNOCK") e.Allowed_Grab = false;
        e.setAI(true);
        e.startRoutine("KnockDownSequence", e.KnockDownSequence(d.inflictor));
        return true;
    }

    // Any other blow that is not a hold staggers: pushed back, fighting again after the
    // recovery time, and a hovering enemy joins in.
    static bool staggers(EnemyActions& e, DamageObject& d) {
        if (isHoldingGrabTrigger(d.animTrigger)) return false;
        e.setTrigger(engine::Random::range(0, 2) == 0 ? Anim::Hit1 : Anim::Hit2);
        e.enemyState = HIT;
        e.LookAtTarget(d.inflictor.get());
        if (e.animator) e.animator->AddForce(-e.KnockbackForce);
        if (e.enemyTactic != ENEMYTACTIC::ENGAGE) EnemyManager::setAgressive(&e.object());
        e.invoke(Op::Ready, e.hitRecoveryTime);
        return true;
    }

    // A blow of the grab chain while held: the held enemy flinches in the fighter's hands.
    static bool flinchesInTheGrab(EnemyActions& e, DamageObject& d) {
        if ((d.animTrigger != "GRABCOMBOHIT1" && d.animTrigger != "GRABCOMBOHIT2") || e.isDead)
            return false;
        e.setAI(false);
        e.setTrigger(Anim::GRABHIT);
        return true;
    }

    static constexpr Rule kInOrder[] = {
        outsideHitableStates,
        grabChainTakesHold,
        singleGrabTakesHold,
        lyingOutOfReach,
        interrupts,
        blocked,
        decidesKnockDown,
        showsTheBlow,
        killed,
        groundHit,
        turnsToTheBlow,
        knockedDown,
        staggers,
        flinchesInTheGrab,
    };
};

void EnemyActions::Hit(DamageObject& d) {
    for (HitRules::Rule rule : HitRules::kInOrder) {
        if (rule(*this, d)) return;
    }
}

UIJoystick* EnemyActions::joystick() const {
    return Joystick ? Joystick->getComponent<UIJoystick>() : nullptr;
}

void EnemyActions::moveToGrabPoint() {
    auto* state = target ? target->getComponent<UnitState>() : nullptr;
    if (state && state->point_for_Grab)
        transform().setPosition(state->point_for_Grab->transform().position());
}

void EnemyActions::Defend() {
    enemyState = DEFEND;
    if (animator) animator->ShowDefendEffect();
    setTrigger(Anim::Defend);
    GlobalAudioPlayer::PlaySFXAtPosition("DefendHit", transform().position());
    if (animator) animator->SetDirection(currentDirection);
}

void EnemyActions::ShowHitEffectAtPosition(const glm::vec3& pos, const DamageObject& d) {
    const bool white = d.animTrigger == "MAGICKICK" || d.animTrigger == "RunningKick";
    const char* name = white ? "hit-white-1" : "hit-red-1";
    engine::Resources& resources = world().system<engine::Resources>();
    if (resources.hasTemplate(name)) resources.spawn(name, pos, glm::quat(1, 0, 0, 0));
}
