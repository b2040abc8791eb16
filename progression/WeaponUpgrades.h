#pragma once
// The upgrade levels bought for one weapon, as the store keeps them ("weapon_<n>_<stat>"),
// and what they are worth in the fight. A stat never bought reads as the first level, which
// changes nothing; each level above it adds a share to the weapon's blows. (The clip size has
// no say yet: the level's pistol fires without reloading.)
namespace engine {
class SettingsStore;
}

struct WeaponUpgrades {
    static constexpr float kDamagePerLevel = 0.25f;  // level 5 hits twice as hard
    static constexpr float kSpeedPerLevel = 0.1f;    // level 5 swings again 1.4 times as soon

    int first = 1;  // the bars' first level, which changes nothing
    int damage = 1;
    int speed = 1;

    float damageFactor() const {
        return 1.0f + kDamagePerLevel * static_cast<float>(damage - first);
    }
    float speedFactor() const { return 1.0f + kSpeedPerLevel * static_cast<float>(speed - first); }
};

// The levels of `weapon`, each kept within first..last: a stored level outside them (a store
// from elsewhere, a hand edit) is logged and taken as the nearest level the bars sell.
WeaponUpgrades readWeaponUpgrades(const engine::SettingsStore& store, int weapon, int first,
                                  int last);
