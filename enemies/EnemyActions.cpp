// The enemy's body: start-up, the shared switches of its model, and the end of every action.
#include "enemies/EnemyActions.h"

#include <algorithm>

#include "arena/EnemyAnimParameters.h"
#include "arena/FloorEnds.h"
#include "arena/IEnemyUnit.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "enemies/EnemyManager.h"
#include "enemies/EnemyNames.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"

using enum UNITSTATE;

// Sets the default state lists that contains searches. ATTACK needs its UNITSTATE prefix here
// because the class has a method of that name, which would be found first.
EnemyActions::EnemyActions()
    : NoMovementStates{DEATH, UNITSTATE::ATTACK, DEFEND, GROUNDHIT,
                       HIT,   KNOCKDOWNGROUNDED, STANDUP},
      HitableStates{UNITSTATE::ATTACK, DEFEND, HIT, IDLE, KICK, PUNCH, STANDUP, WALK,
                    KNOCKDOWNGROUNDED},
      defendableStates{IDLE, WALK, DEFEND} {
    // Room for what a crowd's probes and hit tests usually find, taken while the enemy is
    // built rather than in the frame of its first crowded blow.
    wallTouches_.reserve(kProbeListRoom);
    hitTouches_.reserve(kProbeListRoom);
    hitTargets_.reserve(kProbeListRoom);
}

engine::PhysicsWorld& EnemyActions::physics() const {
    // This unit's own world, not whichever world was made last.
    return world().system<engine::PhysicsWorld>();
}

float EnemyActions::now() const {
    return static_cast<float>(world().time().time);
}

bool EnemyActions::contains(const std::vector<UNITSTATE>& list, UNITSTATE s) const {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Does nothing without a model animator, so callers need not check for one.
void EnemyActions::setTrigger(engine::Name name) {
    if (!animator) return;
    // A "back to idle" that no state took must not cut short the reaction that follows it.
    if (!(name == Anim::Idle)) clearPendingIdle();
    animator->SetAnimatorTrigger(name.str());
}

void EnemyActions::clearPendingIdle() {
    // The parameter is checked first because an enemy's animator may not declare Idle.
    if (animator && animator->animator && animator->animator->hasParameter(Anim::Idle))
        animator->animator->resetTrigger(Anim::Idle);
}

void EnemyActions::setBool(engine::Name name, bool value) {
    if (animator) animator->SetAnimatorBool(name.str(), value);
}

void EnemyActions::setFloat(const std::string& name, float value) {
    if (animator) animator->SetAnimatorFloat(name, value);
}

void EnemyActions::stopModelRoutines() {
    if (animator) animator->stopAllRoutines();
}

// The switch belongs to the deriving decision layer, so the body reaches it through the IEnemyUnit
// interface; on an object without one, nothing happens.
void EnemyActions::setAI(bool on) {
    if (auto* unit = object().getComponent<IEnemyUnit>()) unit->setAIEnabled(on);
}

// Fills in only the references left empty, so a body, capsule, animator or target assigned
// beforehand is kept. The capsule must be known before the delayed SetZSpread reads its radius, or
// a default of 0.5 is used.
void EnemyActions::OnStart() {
    if (!rb) rb = object().getComponent<engine::Rigidbody>();
    if (!capsule) capsule = object().getComponent<engine::CapsuleCollider>();
    if (!animator) animator = object().getComponentInChildren<UnitAnimator>();
    floorEnds_ = world().findObjectOfType<FloorEnds>();

    ingameguiScript = world().findWithTag("ingamegui");
    if (auto* stick = world().findObjectOfType<UIJoystick>()) Joystick = &stick->object();
    if (pickARandomName) enemyName = GetRandomName();
    if (!target) target = world().findWithTag("Player");
    if (target) {
        // The player's UnitState supplies this point; a target without that component leaves the
        // reference as it was.
        if (auto* state = target->getComponent<UnitState>())
            min_Move_Pos_Obj = state->move_Position;
    }
    EnemyManager::getActiveEnemies();
    // The check keeps ATTACK from being listed twice when the list was already set up with it.
    if (canDefendDuringAttack && !contains(defendableStates, UNITSTATE::ATTACK))
        defendableStates.push_back(UNITSTATE::ATTACK);

    // Builds the mask afresh from the two switches, so a value set earlier is replaced and later
    // changes to the switches have no effect on it.
    HitLayerMask = engine::LayerMask::of({"Player"});
    if (canHitEnemies) HitLayerMask = HitLayerMask | engine::LayerMask::of({"Enemy"});
    if (canHitDestroyableObjects)
        HitLayerMask = HitLayerMask | engine::LayerMask::of({"DestroyableObject"});
}

void EnemyActions::SetRandomValues() {
    walkSpeed *= engine::Random::range(0.8f, 1.2f);
    walkBackwardSpeed *= engine::Random::range(0.8f, 1.2f);
    attackInterval *= engine::Random::range(0.7f, 1.5f);
    KnockdownTimeout *= engine::Random::range(0.7f, 1.5f);
    KnockdownUpForce *= engine::Random::range(0.8f, 1.2f);
    KnockbackForce *= engine::Random::range(0.7f, 1.5f);
}

// Loads the list on each call and gives an empty name when the resource is missing, so the enemy
// still starts.
std::string EnemyActions::GetRandomName() {
    std::optional<std::string> text = world().system<engine::Resources>().loadText(enemyNamesList);
    if (!text) {
        engine::Log::info(
            "no list of names was found, please create 'EnemyNames.txt' that contains a list of "
            "enemy names and put it in the 'Resources' folder.");
        return "";
    }
    return drawEnemyName(splitNameLines(*text));
}

// The common end of an action: back to idle, animation speed zero and no motion. update also calls
// it every frame while there is no target or the AI is off, so it has to bear repetition.
void EnemyActions::Ready() {
    if (Hard_Knockdown) {
        // lastAttack points at the attack record itself, not at a copy, so a knockDown left set
        // would carry over into later blows made with that record.
        if (lastAttack) lastAttack->knockDown = false;
        Hard_Knockdown = false;
    }
    enemyState = IDLE;
    setTrigger(Anim::Idle);
    setFloat(EnemyAnim::MovementSpeed, 0.0f);
    Move(glm::vec3(0.0f), 0.0f);
}

// Only announces the death to the listeners of the static event; the object is not removed here.
// Death calls it after taking the enemy off the list and setting its state, so listeners find both
// up to date.
void EnemyActions::DestroyUnit() {
    if (!OnUnitDestroy.empty()) OnUnitDestroy.raise(&object());
}

void EnemyActions::cancelPendingCalls() {
    cancelInvoke();
    // Runs after the calls are gone, so a deriving class can undo what they would have finished,
    // as EnemyAI does with the trigger of an unfinished pick-up.
    pendingCallsCancelled();
}

void EnemyActions::stopRoutines() {
    stopAllRoutines();
    // A blow in the middle of a throw must not leave the spent weapon in the hand for good:
    // an enemy holding one neither strikes nor throws again.
    if (spentWeaponDue_) removeSpentWeapon(0.0f);
}

// Delayed calls and messages find their methods by these names, so an operation invoked by name
// has to be bound here or in the deriving class.
void EnemyActions::bindOperations(engine::Operations<EnemyActions>& ops) {
    ops.bind<&EnemyActions::Ready>(Op::Ready);
    ops.bind<&EnemyActions::CheckForHit>(Op::CheckForHit);
    ops.bind<&EnemyActions::Enable_Enemies>(Op::Enable_Enemies);
    ops.bind<&EnemyActions::Destroy_Weapon>(Op::Destroy_Weapon);
    ops.bind<&EnemyActions::KnockDown_AFter_Death>(Op::KnockDown_AFter_Death);
    ops.field<&EnemyActions::enemyState>("enemyState");
    ops.field<&EnemyActions::enemyTactic>("enemyTactic");
    ops.field<&EnemyActions::range>("range");
    ops.field<&EnemyActions::isDead>("isDead");
    ops.field<&EnemyActions::Picked_Item>("Picked_Item");
    ops.field<&EnemyActions::enemyName>("enemyName");
    ops.field<&EnemyActions::distance>("distance");
}
