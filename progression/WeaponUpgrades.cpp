/*
 * Reads a weapon's damage and speed levels from the settings store, passing both through one
 * helper that forces them into the caller's range.
 */
#include "progression/WeaponUpgrades.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "progression/StoredKeys.h"

namespace {

int storedLevel(const engine::SettingsStore& store, int weapon, std::string_view stat, int first,
                int last) {
    const std::string key = StoredKeys::weapon_stat(weapon, stat);
    const int level = store.getInt(key, first);
    // With a range of 1..5, a stored 9 becomes 5 and a stored 0 becomes 1. std::clamp requires
    // first <= last.
    const int kept = std::clamp(level, first, last);
    if (kept != level)
        engine::Log::warning("weapon upgrades: \"" + key + "\" holds level " +
                             std::to_string(level) + ", taken as " + std::to_string(kept));
    return kept;
}

}  // namespace

WeaponUpgrades readWeaponUpgrades(const engine::SettingsStore& store, int weapon, int first,
                                  int last) {
    WeaponUpgrades u;
    // Both factors count their steps from this level, so it must match the lower bound used for
    // the clamp.
    u.first = first;
    u.damage = storedLevel(store, weapon, WeaponStat::damage, first, last);
    u.speed = storedLevel(store, weapon, WeaponStat::speed, first, last);
    return u;
}
