// The fighter's carried weapon and the items it picks up.
#include "combat/PlayerAnimParameters.h"
#include "combat/PlayerCombat.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "sound/GlobalAudioPlayer.h"

using enum UNITSTATE;

namespace {
constexpr float kPickupDelay = 0.2f;
// Counted from the same moment as kPickupDelay, so Ready follows the pickup by 0.1 seconds and not
// by 0.3.
constexpr float kPickupReady = 0.3f;
}  // namespace

// Strikes with the carried weapon: records the attack, plays its trigger and sound, and books
// Ready for when its duration ends. A weapon that wears out stays in the hand until the same
// duration has passed.
void PlayerCombat::useCurrentWeapon() {
    if (!currentWeapon) return;
    Weapon& weapon = *currentWeapon;
    if (playerState) playerState->SetState(USEWEAPON);
    SetVelocity(glm::vec3(0.0f));
    lastAttackInput = "WeaponAttack";
    lastAttackTime = world().time().time;
    // Points into currentWeapon itself, so it has to be cleared whenever that weapon is replaced
    // or dropped.
    lastAttack = &weapon.damageObject;
    weapon.damageObject.inflictor = &object();
    lastAttackDirection = currentDirection;
    if (weapon.damageObject.hasTrigger() && animator)
        animator->SetAnimatorTrigger(weapon.damageObject.animTrigger);
    if (!weapon.useSound.empty()) GlobalAudioPlayer::PlaySFX(weapon.useSound);
    // A Ready left from an earlier strike would cut this one short: with a duration of 0.5,
    // strikes at 0 and 0.3 must end at 0.8, not at 0.5.
    cancelInvoke(Op::Ready);
    invoke(Op::Ready, weapon.damageObject.duration);

    const float duration = weapon.damageObject.duration;
    if (weapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE) {
        weapon.useWeapon();
        // The count is read after useWeapon, so the use that brings it to zero still plays to its
        // end.
        if (weapon.timesToUse == 0) destroyCurrentWeaponAfter(duration);
    } else if (weapon.degenerateType == DEGENERATETYPE::DEGENERATEONHIT && weapon.timesToUse == 1) {
        destroyCurrentWeaponAfter(duration);
    }
}

void PlayerCombat::destroyCurrentWeaponAfter(float delay) {
    startRoutine("destroyCurrentWeapon", destroyCurrentWeapon(delay));
}

engine::Routine PlayerCombat::destroyCurrentWeapon(float delay) {
    co_await engine::waitSeconds(delay);
    // The weapon may have gone during the wait, so it is looked up only now and no reference is
    // held across the co_await.
    if (!currentWeapon) co_return;
    Weapon& weapon = *currentWeapon;
    if (weapon.degenerateType == DEGENERATETYPE::DEGENERATEONUSE && !weapon.breakSound.empty())
        GlobalAudioPlayer::PlaySFX(weapon.breakSound);
    // The remains appear where the hand copy was; its removal waits for the frame's end.
    if (weapon.playerHandObject) world().destroy(weapon.playerHandObject.get());
    weapon.BreakWeapon();
    // Has to come before the reset, which would leave lastAttack pointing at a destroyed damage
    // object.
    if (lastAttack == &weapon.damageObject) lastAttack = nullptr;
    currentWeapon.reset();
}

void PlayerCombat::equipWeapon(const Weapon& weapon) {
    // Otherwise the last attack would seem to be the new weapon's, though it has not struck yet.
    if (currentWeapon && lastAttack == &currentWeapon->damageObject) lastAttack = nullptr;
    currentWeapon = weapon;
    currentWeapon->damageObject.inflictor = &object();
    if (!currentWeapon->playerHandPrefab.empty()) {
        engine::Resources& resources = world().system<engine::Resources>();
        // Without a template the weapon is still equipped, just with no model in the hand.
        if (resources.hasTemplate(currentWeapon->playerHandPrefab))
            currentWeapon->playerHandObject =
                resources.spawn(currentWeapon->playerHandPrefab, weaponBone.get());
    }
}

void PlayerCombat::ItemOutOfRange(engine::SceneObject* item) {
    // Leaving item A after reaching item B must not forget B.
    if (itemInRange == item) itemInRange.reset();
}

void PlayerCombat::itemInRangeMessage(const engine::Arg& item) {
    ItemInRange(item.asObject().get());
}

void PlayerCombat::itemOutOfRangeMessage(const engine::Arg& item) {
    ItemOutOfRange(item.asObject().get());
}

void PlayerCombat::interactWithItem() {
    if (!itemInRange) return;
    if (animator) animator->SetAnimatorTrigger(PlayerAnim::Pickup);
    if (playerState) playerState->SetState(PICKUPITEM);
    SetVelocity(glm::vec3(0.0f));
    invoke(Op::pickupItem, kPickupDelay);
    invoke(Op::Ready, kPickupReady);
}

void PlayerCombat::pickupItem() {
    // The item is looked up again after the delay; if it has gone out of range meanwhile, no
    // message is sent.
    if (engine::SceneObject* item = itemInRange.get())
        item->sendMessage(ItemMessages::OnPickup, engine::Arg(object().shared_from_this()));
}
