/*
 * Counts down a weapon's charges, switches its hit sound and spawns its remains.
 */
#include "arena/Weapon.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"

void Weapon::useWeapon() {
    timesToUse = std::clamp(timesToUse - 1, 0, 1000);
}

void Weapon::onHitSomething() {
    if (degenerateType == DEGENERATETYPE::DEGENERATEONHIT) useWeapon();
    // Checked after the wear: a hit that takes 2 charges to 1 already switches the sound.
    if (timesToUse == 1) damageObject.hitSFX = breakSound;
}

void Weapon::BreakWeapon() {
    engine::SceneObject* hand = playerHandObject.get();
    // The in-hand copy must still exist, as it supplies world and position.
    if (WeaponEndState.empty() || !hand) return;
    hand->world().system<engine::Resources>().spawn(WeaponEndState, hand->transform().position(),
                                                    glm::quat(1, 0, 0, 0));
}
