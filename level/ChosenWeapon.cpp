/*
 * Scales the fighter's bat, sword and gun blows in place by factors worked out from the stored
 * upgrade levels of the chosen weapon.
 */
#include "level/ChosenWeapon.h"

#include <algorithm>
#include <cmath>

#include "combat/PlayerCombat.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "progression/PriceTable.h"
#include "progression/WeaponUpgrades.h"
#include "progression/game_data.h"

namespace {

void strengthen(DamageObject& blow, float damage, float speed) {
    blow.damage = static_cast<int>(std::lround(static_cast<float>(blow.damage) * damage));
    // Sooner ready, never before the blow has landed.
    blow.duration = std::max(blow.duration / speed, blow.hitTime);
}

}  // namespace

// The factors multiply what the blows hold now, so a second call on the same fighter compounds the
// first.
void applyWeaponUpgrades(PlayerCombat& fighter, const WeaponUpgrades& upgrades) {
    const float damage = upgrades.damageFactor();
    const float speed = upgrades.speedFactor();
    for (std::vector<DamageObject>* swings : {&fighter.BaseBallBat_Attack, &fighter.SwordAttack})
        for (DamageObject& swing : *swings)
            strengthen(swing, damage, speed);
    // The shot's pace is the trigger finger's; only its bite grows.
    if (fighter.Gun) strengthen(fighter.Gun->damageObject, damage, 1.0f);
}

void applyChosenWeapon(engine::World& world, PlayerCombat& fighter) {
    const int weapon = engine::SingleInstance<game_data>::instance(world).get_ist_weapon_no();
    const PriceTable prices = readPriceTable();
    applyWeaponUpgrades(fighter, readWeaponUpgrades(engine::settings(world), weapon,
                                                    prices.upgrade_initial, prices.upgrade_final));
}
