#include "game/enemies/EnemyAnimatorController.h"

#include <memory>

#include "arena/EnemyAnimParameters.h"
#include "engine/core/Log.h"
#include "game/enemies/EnemyClips.h"
#include "game/fighters/LocomotionClips.h"
#include "game/fighters/ReactionClips.h"

namespace {

constexpr float kMoving = 0.1f;  // "MovementSpeed" (a squared speed) above this walks

// The grab's knees come on one trigger: the first of a hold folds the body, the next one (from
// the hurt hold or in the middle of the first) snaps the head back, and so on in turn. Wired
// state by state once every state exists, since a transition from any state would always
// lead to the same one.
void wireGrabHits(engine::AnimatorController& c) {
    std::vector<std::string> names;
    for (const engine::AnimatorState& state : c.states())
        names.push_back(state.name);
    for (const std::string& from : names) {
        if (from == "Death") continue;
        const bool secondKnee = from == kGrabHeldHurtState || from == kGrabHitState;
        c.transition(from, secondKnee ? kGrabHit2State : kGrabHitState)
            .whenTrigger(kGrabHitState)
            .whenBool(EnemyAnim::isDead, false)
            .blend(0.04f);
    }
}

}  // namespace

const std::vector<std::string>& enemyReactionTriggers() {
    using namespace EnemyAnim;
    static const std::vector<std::string> names = {
        Idle,      Defend,       Hit1,           Hit2,          GRABHIT,
        Grabed,    KnockDown_Up, KnockDown_Down, KnockDown_End, StandUp,
        GroundHit, Death,        kPickUpTrigger, kThrowTrigger, IDLE_VORN_ENEMY,
        Move_Wall};
    return names;
}

engine::ControllerPtr buildEnemyController(const EnemyType& type, float throwSeconds) {
    const FightStyle style = fightStyleFromName(type.style);
    auto c = std::make_shared<engine::AnimatorController>("enemy-" + type.name);
    for (const std::string& t : enemyReactionTriggers())
        c->addTrigger(t);
    c->addFloat(EnemyAnim::MovementSpeed).addBool(EnemyAnim::isDead);

    c->state("Idle", buildIdleClip(style));
    c->state("Walk", buildWalkClip(style));
    c->defaultState("Idle");
    c->transition("Idle", "Walk").whenFloatGreater(EnemyAnim::MovementSpeed, kMoving).blend(0.15f);
    c->transition("Walk", "Idle").whenFloatLess(EnemyAnim::MovementSpeed, kMoving).blend(0.15f);
    c->transition("Walk", "Idle").whenTrigger(EnemyAnim::Idle).blend(0.15f);

    // Any reaction of the living: the bool keeps a dead body from getting up again.
    auto alive = [&](const std::string& to) -> engine::TransitionBuilder {
        return c->anyState(to).whenTrigger(to).whenBool(EnemyAnim::isDead, false);
    };

    c->state("Death", buildDeathClip(style));
    c->anyState("Death").whenTrigger(EnemyAnim::Death).blend(0.1f);

    c->state("Defend", buildEnemyDefendClip(style));
    alive("Defend").canTransitionToSelf().blend(0.05f);
    c->transition("Defend", "Idle").exitTime(0.6f).blend(0.15f);

    for (const char* hit : {EnemyAnim::Hit1, EnemyAnim::Hit2}) {
        const int variant = hit[3] - '0';
        c->state(hit, buildHitClip(variant, style, type.hitRecoveryTime));
        alive(hit).canTransitionToSelf().blend(0.04f);
        c->transition(hit, "Idle").onClipEnd().blend(0.1f);
    }

    c->state("KnockDown_Up", buildKnockDownUpClip(style));
    c->state("KnockDown_Down", buildKnockDownDownClip(style));
    c->state("KnockDown_End", buildKnockDownEndClip(style));
    c->state("StandUp", buildStandUpClip(style, type.standUpTime));
    c->anyState("KnockDown_Up").whenTrigger(EnemyAnim::KnockDown_Up).blend(0.05f);
    c->anyState("KnockDown_Down").whenTrigger(EnemyAnim::KnockDown_Down).blend(0.1f);
    c->anyState("KnockDown_End").whenTrigger(EnemyAnim::KnockDown_End).blend(0.08f);
    alive("StandUp").blend(0.1f);
    c->transition("StandUp", "Idle").onClipEnd().blend(0.1f);
    // Struck on the floor; a dead body's last fall is one too.
    c->state("GroundHit", buildGroundHitClip(style, type.KnockdownTimeout));
    c->anyState("GroundHit").whenTrigger(EnemyAnim::GroundHit).canTransitionToSelf().blend(0.05f);

    c->state(kGrabedState, buildGrabedClip(style));
    c->state(kGrabHeldState, buildGrabHeldClip(style, false));
    c->state(kGrabHeldHurtState, buildGrabHeldClip(style, true));
    c->state(kGrabHitState, buildGrabHitClip(style, 1));
    c->state(kGrabHit2State, buildGrabHitClip(style, 2));
    alive(kGrabedState).blend(0.05f);
    c->transition(kGrabedState, kGrabHeldState).onClipEnd().blend(0.05f);
    for (const char* struck : {kGrabHitState, kGrabHit2State})
        c->transition(struck, kGrabHeldHurtState).onClipEnd().blend(0.08f);
    // Held until the grab lets go ("IDLE_VORN_ENEMY") or knocks down: the rules keep asking
    // for "Idle" all the while the held enemy's decisions are switched off.
    c->state(EnemyAnim::IDLE_VORN_ENEMY, buildIdleClip(style));
    alive(EnemyAnim::IDLE_VORN_ENEMY).blend(0.1f);
    c->transition(EnemyAnim::IDLE_VORN_ENEMY, "Idle").exitTime(0.1f);
    c->state(kMoveWallState, buildWallDodgeClip(style));
    alive(kMoveWallState).blend(0.1f);
    c->transition(kMoveWallState, "Idle").onClipEnd().blend(0.1f);

    c->state(kPickUpTrigger, buildPickupClip(style));
    alive(kPickUpTrigger).blend(0.06f);
    c->transition(kPickUpTrigger, "Idle").onClipEnd().blend(0.1f);
    c->state(kThrowTrigger, buildThrowClip(style, throwSeconds));
    alive(kThrowTrigger).blend(0.05f);
    c->transition(kThrowTrigger, "Idle").onClipEnd().blend(0.1f);

    for (const DamageObject& a : type.attacks) {
        if (c->findState(engine::Name(a.animTrigger)) >= 0) continue;  // a move used twice
        engine::ClipPtr clip = buildEnemyAttackClip(a, style);
        if (!clip) {
            engine::Log::error("Enemy " + type.name + ": no move named '" + a.animTrigger + "'");
            continue;
        }
        c->addTrigger(a.animTrigger);
        c->state(a.animTrigger, clip);
        alive(a.animTrigger).canTransitionToSelf().blend(0.05f);
        c->transition(a.animTrigger, "Idle").onClipEnd().blend(0.1f);
    }
    wireGrabHits(*c);
    return c;
}
