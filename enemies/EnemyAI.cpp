/*
 * Decides each frame what the enemy does and leaves the doing to EnemyActions. update measures the
 * target first, and AI then acts on the stored range, tactic and cliff flag. Picking up an item
 * runs through delayed calls, so a blow can cancel it halfway; the trigger switched off meanwhile
 * is remembered and restored. Death stops routines and delayed calls before it starts anything of
 * its own.
 */
#include "enemies/EnemyAI.h"

#include <algorithm>

#include "combat/PlayerCombat.h"
#include "combat/UnitAnimator.h"
#include "enemies/EnemyManager.h"
#include "enemies/WeaponPickup.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "sound/GlobalAudioPlayer.h"

using enum UNITSTATE;

namespace {
engine::SceneObject* firstChild(engine::SceneObject& o) {
    engine::Transform* c = o.transform().child(0);
    return c ? &c->object() : nullptr;
}
}  // namespace

// Only in these states does update let AI choose; in others, such as a stagger or an attack, the
// running action is left to finish.
EnemyAI::EnemyAI() : ActiveAIStates{IDLE, WALK} {}

void EnemyAI::start() {
    EnemyManager::Register(&object());
    // Taken after Register, this serves as the enemy's place in the row until SetZSpread turns it
    // into a depth offset.
    ZSpread = static_cast<float>(EnemyManager::enemyList.size()) - 1.0f;
    // The short delay lets enemies that start together register first, so the row is centred on
    // their full number.
    invoke(Op::SetZSpread, 0.1f);
    if (randomizeValues) SetRandomValues();
    OnStart();
}

bool EnemyAI::meshVisible() const {
    return mesh && mesh->isVisible();
}

void EnemyAI::onDestroy() {
    EnemyManager::Forget(&object());
    // Removed before the others were let go again: they must not stay frozen.
    if (releaseOthersAt_ >= 0.0) {
        releaseOthersAt_ = -1.0;
        Enable_Enemies();
    }
}

void EnemyAI::SetZSpread() {
    const float n = static_cast<float>(EnemyManager::enemyList.size());
    const float r = capsule ? capsule->radius() : 0.5f;
    // Centres the place on the row and scales it by body width. With three enemies, radius 0.5 and
    // multiplier 3, place 1 gives 0 and place 2 gives 3, which the default attack range of 1.4
    // then cuts to 1.3.
    ZSpread = zSpreadMultiplier * ((ZSpread - 0.5f * (n - 1.0f)) * 2.0f * r);
    if (ZSpread > attackRangeDistance) ZSpread = attackRangeDistance - 0.1f;
}

// Judges mostly by the gap along x, with z deciding whether a blow could land. With the default
// distances, x 1.2 and z 0.5 is ATTACKRANGE, but z 1.0 makes it CLOSERANGE; x 2.5 is CLOSERANGE,
// and x 3.5 at equal depth is MIDRANGE. It also refreshes distanceToTarget and distance, which
// other code reads.
RANGE EnemyAI::GetDistanceToTarget() {
    if (!target) return RANGE::FARRANGE;
    distanceToTarget = target->transform().position() - transform().position();
    distance = glm::length(distanceToTarget);
    const float a = std::abs(distanceToTarget.x);
    const float b = std::abs(distanceToTarget.z);
    const float h = hitZRange / 2.0f;
    if (Allow_Move_Back && a < Min_Distance_To_MoveBack && b < h) return RANGE::MOVEBACK;
    if (a <= attackRangeDistance) return b < h ? RANGE::ATTACKRANGE : RANGE::CLOSERANGE;
    if (a < midRangeDistance) return RANGE::CLOSERANGE;
    if (a > closeRangeDistance && distance < farRangeDistance) return RANGE::MIDRANGE;
    return RANGE::FARRANGE;
}

void EnemyAI::update() {
    // Comes before the early return, so a thrower whose AI is off or whose target is gone still
    // lets the others go.
    releaseOthersWhenDue();
    if (!target || !enableAI) {
        EnemyActions::Ready();
        return;
    }
    range = GetDistanceToTarget();
    if (!isDead && enableAI) {
        const bool deciding = std::find(ActiveAIStates.begin(), ActiveAIStates.end(),
                                        EnemyActions::enemyState) != ActiveAIStates.end();
        if (deciding && targetSpotted) {
            AI();
        } else if (glm::length(distanceToTarget) < sightDistance) {
            // Spotting only sets the flag; the first decision falls in a later frame. The flag is
            // not cleared here when the target moves out of sight again.
            targetSpotted = true;
        }
    }
    if (Is_Equip) Check_Distance_Throw();
}

void EnemyAI::AI() {
    LookAtTarget(target.get());
    if (Allow_Move_Back && range == RANGE::MOVEBACK) {
        WalkTo(attackRangeDistance, 0.0f);
        return;
    }
    // Within reach and with no cliff ahead, the tactic is not consulted: even STANDSTILL strikes
    // once the interval has passed.
    if (range == RANGE::ATTACKRANGE) {
        if (!cliffSpotted) {
            const auto* player = target ? target->getComponent<PlayerCombat>() : nullptr;
            // A target without PlayerCombat counts as open to blows.
            const bool canBeHit = !player || player->Can_Get_Hit;
            if (now() - lastAttackTime > attackInterval && canBeHit && !Picked_Item) {
                ATTACK();
            } else {
                EnemyActions::Ready();
            }
            return;
        }
        if (enemyTactic == ENEMYTACTIC::KEEPCLOSEDISTANCE) WalkTo(closeRangeDistance, 0.0f);
    } else {
        if (enemyTactic == ENEMYTACTIC::ENGAGE) WalkTo(attackRangeDistance, 0.0f);
        if (enemyTactic == ENEMYTACTIC::KEEPCLOSEDISTANCE) WalkTo(closeRangeDistance, RangeMarging);
    }
    if (enemyTactic == ENEMYTACTIC::KEEPMEDIUMDISTANCE) WalkTo(midRangeDistance, RangeMarging);
    if (enemyTactic == ENEMYTACTIC::KEEPFARDISTANCE) WalkTo(farRangeDistance, RangeMarging);
    if (enemyTactic == ENEMYTACTIC::STANDSTILL) EnemyActions::Ready();
}

// Stopping routines and delayed calls comes first, because the GroundHit routine started below
// would otherwise be stopped with them, and a pending Ready could put the enemy back to idle.
void EnemyAI::Death() {
    stopRoutines();
    cancelPendingCalls();
    enableAI = false;
    isDead = true;
    setBool(Anim::isDead, true);
    Move(glm::vec3(0.0f), 0.0f);
    EnemyManager::RemoveEnemyFromList(&object());
    object().setLayer(engine::Layers::index("Default"));
    // Must be read before enemyState becomes DEATH below: an enemy already on the floor plays the
    // ground hit instead of falling again.
    if (EnemyActions::enemyState == KNOCKDOWNGROUNDED) {
        startRoutine("GroundHit", GroundHit());
    } else {
        setTrigger(Anim::Death);
    }
    GlobalAudioPlayer::PlaySFXAtPosition("EnemyDeath", transform().position());
    EnemyActions::enemyState = DEATH;
    DestroyUnit();
    if (animator) animator->StartFlicker(2.0f);
}

// Items.

void EnemyAI::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& item = other.object();
    if (!(item.compareTag("Knife") || item.compareTag("Stone")) || Is_Equip || isDead) return;
    itemInRange = firstChild(item);
    // Five of the ten values from 0 to 9 pass, so about half of the contacts lead to a pick-up.
    if (engine::Random::range(0, 10) <= 4) {
        other.setEnabled(false);
        pickupTrigger_ = &other;
        interactWithItem();
    }
}

void EnemyAI::pendingCallsCancelled() {
    // A blow before the hand reached the item: it lies there for the next one to pick up.
    if (pickupTrigger_) pickupTrigger_->setEnabled(true);
    pickupTrigger_ = nullptr;
}

void EnemyAI::onTriggerExit(engine::Collider& other) {
    ItemOutOfRange(firstChild(other.object()));
}

void EnemyAI::ItemInRange(engine::SceneObject* item) {
    itemInRange = item;
}

void EnemyAI::ItemOutOfRange(engine::SceneObject* item) {
    // Leaving one item's trigger must not forget a different item noticed since.
    if (itemInRange.get() == item) itemInRange = nullptr;
}

void EnemyAI::interactWithItem() {
    if (!itemInRange) return;
    if (auto* pickup = itemInRange->getComponent<WeaponPickup>())
        setTrigger(engine::Name(pickup->ANim_Trigger));
    invoke(Op::Ready, 0.3f);
    // Due before the Ready above, so the item is taken while the pick-up clip still plays.
    invoke(Op::pickupItem, 0.2f);
}

void EnemyAI::pickupItem() {
    // Cleared first: from here on the pick-up counts as done, and a later cancel must not switch
    // the trigger on again.
    pickupTrigger_ = nullptr;
    if (!itemInRange) return;
    itemInRange->sendMessage(ItemMessages::OnPickup, engine::Arg(object().shared_from_this()));
}

void EnemyAI::equipWeapon(const Weapon& w) {
    // The enemy gets its own copy, so naming itself as inflictor leaves the caller's weapon
    // unchanged.
    currentWeapon = std::make_shared<Weapon>(w);
    currentWeapon->damageObject.inflictor = &object();
    engine::Resources& resources = world().system<engine::Resources>();
    if (currentWeapon->playerHandPrefab.empty() ||
        !resources.hasTemplate(currentWeapon->playerHandPrefab))
        return;
    // Set only once a hand model can be spawned. It keeps AI from striking while the weapon is
    // held.
    Picked_Item = true;
    engine::SceneObject* hand = weaponBone ? weaponBone.get() : &object();
    engine::SceneObject* copy = resources.spawn(currentWeapon->playerHandPrefab, hand);
    PlayerWeapon = copy;
    currentWeapon->playerHandObject = copy;
    Is_Equip = true;
}

void EnemyAI::Check_Distance_Throw() {
    if (!target || !currentWeapon) return;
    const float gap = glm::length(target->transform().position() - transform().position());
    if (gap < Min_Dist_Throw) {
        // Dropped before the throw, so update does not start a second one next frame.
        Is_Equip = false;
        engine::Log::info("here to throw");
        Throw_Weapon();
    }
}

void EnemyAI::bindOperations(engine::Operations<EnemyAI>& ops) {
    // Op::Death is the name HealthSystem sends, which is how running out of health arrives here.
    ops.bind<&EnemyAI::Death>(Op::Death);
    ops.bind<&EnemyAI::SetZSpread>(Op::SetZSpread);
    ops.bind<&EnemyAI::interactWithItem>(Op::interactWithItem);
    ops.bind<&EnemyAI::pickupItem>(Op::pickupItem);
    ops.bind<&EnemyAI::Ready>(Op::Ready);
    ops.field<&EnemyAI::enableAI>("enableAI");
    ops.field<&EnemyAI::Is_Equip>("Is_Equip");
    ops.field<&EnemyAI::ZSpread>("ZSpread");
}
