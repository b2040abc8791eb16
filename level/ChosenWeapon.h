#pragma once
// The weapon the player chose in the menu, in the fight: the upgrade levels bought for it
// make the fighter's weapon blows (bat and sword swings, the pistol's shot) hit harder and let
// a swing follow the last one sooner. Fists and kicks stay as they are.
class PlayerCombat;
struct WeaponUpgrades;
namespace engine {
class World;
}

void applyWeaponUpgrades(PlayerCombat& fighter, const WeaponUpgrades& upgrades);
// The chosen weapon's stored levels, within the levels the store's upgrade bars sell.
void applyChosenWeapon(engine::World& world, PlayerCombat& fighter);
