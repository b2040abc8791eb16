/*
 * Builds the numbered keys by joining fixed text with std::to_string(); the number is not checked,
 * so a negative one would put a minus sign into the key.
 */
#include "progression/StoredKeys.h"

namespace StoredKeys {

std::string characters_unlocked(int fighter) {
    return "characters_unlocked_" + std::to_string(fighter);
}

std::string weapons_unlocked(int weapon) {
    return "weapons_unlocked_" + std::to_string(weapon);
}

std::string weapon_stat(int weapon, std::string_view stat) {
    return "weapon_" + std::to_string(weapon) + "_" + std::string(stat);
}

std::string weapon_clipsize(int weapon) {
    return weapon_stat(weapon, WeaponStat::clipsize);
}

std::string level_fail_count(int level) {
    return "level_no_" + std::to_string(level) + "_fail_count";
}

}  // namespace StoredKeys
