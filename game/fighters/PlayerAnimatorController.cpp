/*
 * Builds a fighter's whole animation state machine in one pass. The attack records are given
 * slots, then buildController declares the parameters, adds the states with their clips and links
 * them. Locomotion, guard, falling and landing follow bools and a speed, while hits, knock-downs
 * and attacks start on triggers from any state. Both public builders share this path; the gun
 * version only adds one more attack. For attacks and hits the state name doubles as the trigger
 * name, so those strings must agree between the records, the trigger list and the transitions.
 */
#include "game/fighters/PlayerAnimatorController.h"

#include <memory>

#include "combat/PlayerAnimParameters.h"
#include "engine/core/Log.h"
#include "game/fighters/AttackClips.h"
#include "game/fighters/LocomotionClips.h"
#include "game/fighters/ReactionClips.h"
#include "game/fighters/WinClips.h"
#include "level/WaveNames.h"

namespace {

// One threshold serves Idle to Walk, Walk to Idle and the choice made on leaving Run. Raising it
// lets slow movement play the standing clip.
constexpr float kMoving = 0.1f;  // "MovementSpeed" above this walks

}  // namespace

const std::vector<std::string>& playerReactionTriggers() {
    using namespace PlayerAnim;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A trigger used by a transition below belongs here unless it comes from an attack
    // record.
    static const std::vector<std::string> names = {
        Pickup,        Hit1,    Hit2,      KnockDown_Up, KnockDown_Down,
        KnockDown_End, StandUp, idle_vorn, JumpUp,       waves::kWonBattle};
    return names;
}

const std::vector<std::string>& playerBools() {
    using namespace PlayerAnim;
    static const std::vector<std::string> names = {
        Defend, Run, Death, JumpInProgress, JumpKickActive, Falling, isGrounded};
    return names;
}

const std::vector<std::string>& playerFloats() {
    static const std::vector<std::string> names = {PlayerAnim::MovementSpeed};
    return names;
}

namespace {

std::shared_ptr<engine::AnimatorController> buildController(
    const FighterData& fighter, std::string name, const std::vector<SlottedAttack>& attacks) {
    const FightStyle style = fightStyleFromName(fighter.style);
    // The parameter is moved from here and must not be read afterwards; the name inside the hit
    // loop is a separate local.
    auto c = std::make_shared<engine::AnimatorController>(std::move(name));
    for (const std::string& t : playerReactionTriggers())
        c->addTrigger(t);
    // isGrounded alone starts true, so a new fighter counts as standing before the rules have set
    // anything. The others start false.
    for (const std::string& b : playerBools())
        c->addBool(b, b == PlayerAnim::isGrounded);
    for (const std::string& f : playerFloats())
        c->addFloat(f);

    // Locomotion and guard.
    c->state("Idle", buildIdleClip(style));
    c->state("Walk", buildWalkClip(style));
    c->state("Run", buildRunClip(style));
    c->state("Defend", buildDefendClip(style));
    c->defaultState("Idle");
    // Requiring Run to be false leaves a running start to the direct Idle to Run transition,
    // without passing through Walk.
    c->transition("Idle", "Walk")
        .whenFloatGreater(PlayerAnim::MovementSpeed, kMoving)
        .whenBool(PlayerAnim::Run, false)
        .blend(0.15f);
    c->transition("Idle", "Run").whenBool(PlayerAnim::Run, true).blend(0.12f);
    c->transition("Walk", "Run").whenBool(PlayerAnim::Run, true).blend(0.12f);
    c->transition("Walk", "Idle").whenFloatLess(PlayerAnim::MovementSpeed, kMoving).blend(0.15f);
    // Once Run drops, the speed decides: 0.05 goes to Idle, 2.0 goes to Walk by the next
    // transition.
    c->transition("Run", "Idle")
        .whenBool(PlayerAnim::Run, false)
        .whenFloatLess(PlayerAnim::MovementSpeed, kMoving)
        .blend(0.15f);
    c->transition("Run", "Walk")
        .whenBool(PlayerAnim::Run, false)
        .whenFloatGreater(PlayerAnim::MovementSpeed, kMoving)
        .blend(0.15f);
    for (const char* from : {"Idle", "Walk", "Run"})
        c->transition(from, "Defend").whenBool(PlayerAnim::Defend, true).blend(0.08f);
    // A fighter who is still moving also leaves the guard through Idle, whose own transitions then
    // pick Walk or Run.
    c->transition("Defend", "Idle").whenBool(PlayerAnim::Defend, false).blend(0.12f);

    // Death first: nothing else plays once it is set.
    c->state("Death", buildDeathClip(style));
    c->anyState("Death").whenBool(PlayerAnim::Death, true).blend(0.1f);

    // Taking hits.
    const float recovery = fighter.toughness.hitRecoveryTime;
    // The built names "Hit1" and "Hit2" serve as both state and trigger, so they must equal the
    // Hit1 and Hit2 entries of the trigger list. Allowing the transition to self lets a second
    // blow restart a stagger that is still playing.
    for (int v : {1, 2}) {
        const std::string name = "Hit" + std::to_string(v);
        c->state(name, buildHitClip(v, style, recovery));
        c->anyState(name).whenTrigger(name).canTransitionToSelf().blend(0.04f);
        c->transition(name, "Idle").onClipEnd().blend(0.1f);
    }
    // The three falling stages have no exit at clip end: each waits for the next trigger, so the
    // fight rules decide how long the body flies and lies. StandUp is the one that returns to Idle
    // by itself.
    c->state("KnockDown_Up", buildKnockDownUpClip(style));
    c->state("KnockDown_Down", buildKnockDownDownClip(style));
    c->state("KnockDown_End", buildKnockDownEndClip(style));
    c->state("StandUp", buildStandUpClip(style, fighter.toughness.KnockdownStandUpTime));
    c->anyState("KnockDown_Up").whenTrigger(PlayerAnim::KnockDown_Up).blend(0.05f);
    c->anyState("KnockDown_Down").whenTrigger(PlayerAnim::KnockDown_Down).blend(0.1f);
    c->anyState("KnockDown_End").whenTrigger(PlayerAnim::KnockDown_End).blend(0.08f);
    c->anyState("StandUp").whenTrigger(PlayerAnim::StandUp).blend(0.1f);
    c->transition("StandUp", "Idle").onClipEnd().blend(0.1f);

    c->state("Pickup", buildPickupClip(style));
    c->anyState("Pickup").whenTrigger(PlayerAnim::Pickup).blend(0.06f);
    c->transition("Pickup", "Idle").onClipEnd().blend(0.1f);
    // The grab and whiff rules snap the fighter back to standing.
    c->anyState("Idle").whenTrigger(PlayerAnim::idle_vorn).blend(0.1f);

    // The last enemy down: the flourish, then the celebration held until the level ends.
    c->state(waves::kWonBattle, buildWinClip(style));
    c->state(kWinLoopState, buildWinLoopClip(style));
    c->anyState(waves::kWonBattle).whenTrigger(waves::kWonBattle).blend(0.2f);
    // The loop state has no outgoing transition of its own, which is what holds the celebration.
    c->transition(waves::kWonBattle, kWinLoopState).onClipEnd().blend(0.1f);

    // Jumping: up, airborne, falling, landing; a step off a ledge falls without the jump.
    c->state("JumpUp", buildJumpUpClip(style));
    c->state("JumpAir", buildJumpAirClip(style));
    c->state("Fall", buildFallClip(style));
    c->state("Land", buildLandClip(style));
    c->anyState("JumpUp").whenTrigger(PlayerAnim::JumpUp).blend(0.05f);
    // JumpAir has no exit at clip end, so it covers a jump of any height until Falling or a
    // landing ends it.
    c->transition("JumpUp", "JumpAir").onClipEnd().blend(0.08f);
    for (const char* from : {"JumpUp", "JumpAir"})
        c->transition(from, "Fall").whenBool(PlayerAnim::Falling, true).blend(0.15f);
    // Falling during a jump is handled by the pair above; the JumpInProgress test keeps this route
    // for ledges.
    for (const char* from : {"Idle", "Walk", "Run"})
        c->transition(from, "Fall")
            .whenBool(PlayerAnim::Falling, true)
            .whenBool(PlayerAnim::JumpInProgress, false)
            .blend(0.15f);
    // Both conditions matter. At take-off isGrounded may still be true, and JumpInProgress is what
    // stops an instant landing, so it must be set no later than the JumpUp trigger. After a ledge
    // it is already false and touching the ground is enough.
    for (const char* from : {"JumpUp", "JumpAir", "Fall"})
        c->transition(from, "Land")
            .whenBool(PlayerAnim::JumpInProgress, false)
            .whenBool(PlayerAnim::isGrounded, true)
            .blend(0.05f);
    c->transition("Land", "Idle").onClipEnd().blend(0.08f);

    // Attacks: one state per record, reachable from anywhere, ending back in the stance.
    for (const SlottedAttack& a : attacks) {
        const std::string& trigger = a.record->animTrigger;
        // A null clip means the record names an unknown move. That attack is logged and gets no
        // state, while the rest of the controller is still built.
        engine::ClipPtr clip = buildAttackClip(*a.record, a.slot, style);
        if (!clip) {
            engine::Log::error("Fighter " + fighter.name + ": no move named '" + trigger + "'");
            continue;
        }
        c->state(trigger, clip);
        if (a.slot == AttackSlot::MagicKick) {
            // The trigger starts the gathering; the same trigger again starts the kick.
            c->state(kMagicKickChargeState, buildMagicKickChargeClip(style));
            // No transition to self here: the second trigger has to reach the kick below instead
            // of restarting the charge.
            c->anyState(kMagicKickChargeState).whenTrigger(trigger).blend(0.06f);
            c->transition(kMagicKickChargeState, trigger).whenTrigger(trigger).blend(0.04f);
            c->transition(trigger, "Idle").onClipEnd().blend(0.1f);
            continue;
        }
        c->anyState(trigger).whenTrigger(trigger).canTransitionToSelf().blend(0.05f);
        // A jump kick has no exit at clip end, since the flight may outlast the clip; it lands on
        // the same two bools as an ordinary jump.
        if (a.slot == AttackSlot::JumpKick) {
            // Held until the fighter touches down.
            c->transition(trigger, "Land")
                .whenBool(PlayerAnim::JumpInProgress, false)
                .whenBool(PlayerAnim::isGrounded, true)
                .blend(0.05f);
        } else {
            c->transition(trigger, "Idle").onClipEnd().blend(0.1f);
        }
    }
    return c;
}

}  // namespace

engine::ControllerPtr buildPlayerController(const FighterData& fighter) {
    // Fighter number 3 gives "player-3", and "player-gun-3" from the gun builder.
    return buildController(fighter, "player-" + std::to_string(fighter.number),
                           slottedAttacks(fighter.attacks));
}

engine::ControllerPtr buildGunController(const FighterData& fighter, const FighterGun& gun) {
    std::vector<SlottedAttack> attacks = slottedAttacks(fighter.attacks);
    // The entry points into the caller's gun, which must stay alive during the call; the list
    // itself is gone on return. A gun attack without a trigger adds no state.
    if (gun.attack.hasTrigger()) attacks.push_back({&gun.attack, AttackSlot::Gun});
    return buildController(fighter, "player-gun-" + std::to_string(fighter.number), attacks);
}
