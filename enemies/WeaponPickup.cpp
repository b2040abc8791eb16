/*
 * Answers a pickup message: the optional effect and sound come first, then the weapon goes to the
 * picker, and last the item is destroyed.
 */
#include "enemies/WeaponPickup.h"

#include "enemies/EnemyAI.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "sound/GlobalAudioPlayer.h"

void WeaponPickup::OnPickup(engine::SceneObject* player) {
    const glm::vec3 here = transform().position();
    engine::Resources& resources = world().system<engine::Resources>();
    // A name that is set but has no template is skipped, so the pickup still goes through.
    if (!pickupEffect.empty() && resources.hasTemplate(pickupEffect))
        resources.spawn(pickupEffect, here, glm::quat(1, 0, 0, 0));
    if (!SFX.empty()) GlobalAudioPlayer::PlaySFX(SFX);
    GiveWeaponToPlayer(player);
    // The trigger it lies in goes with it, so nothing is left to walk into.
    engine::SceneObject* holder = object().parent();
    const bool inTrigger = holder && (holder->compareTag("Knife") || holder->compareTag("Stone"));
    world().destroy(inTrigger ? holder : &object());
}

void WeaponPickup::GiveWeaponToPlayer(engine::SceneObject* player) {
    // A picker without an EnemyAI gets no weapon, yet OnPickup still destroys the item.
    auto* enemy = player ? player->getComponent<EnemyAI>() : nullptr;
    if (enemy) enemy->equipWeapon(weapon);
}

void WeaponPickup::bindOperations(engine::Operations<WeaponPickup>& ops) {
    ops.bind<&WeaponPickup::onPickupMessage>(Op::OnPickup);
}
