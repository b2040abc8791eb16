/*
 * Checks how stored weapon levels turn into usable levels and factors. The first test writes raw
 * integers into a fresh world's settings store and reads them back through readWeaponUpgrades with
 * 1 and 5 as the limits; the second sets levels by hand and checks the factors at both ends of
 * that range.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "progression/StoredKeys.h"
#include "progression/WeaponUpgrades.h"

namespace {

TEST(WeaponUpgrades, StoredLevelsAreReadWithinTheLevelsTheBarsSell) {
    const struct {
        const char* what;
        int stored;  // 0: never bought
        int read;
        bool logged;
    } cases[] = {
        {"never bought", 0, 1, false},          {"bought to 3", 3, 3, false},
        {"bought to the end", 5, 5, false},     {"above the last level", 99, 5, true},
        {"below the first level", -2, 1, true},
    };
    for (const auto& c : cases) {
        engine::World world;
        engine::SettingsStore& store = engine::settings(world);
        // A zero row writes no key for weapon 4, so it tests an absent key; the last check then
        // expects getInt to give 0 for it.
        if (c.stored != 0) {
            store.setInt(StoredKeys::weapon_stat(4, WeaponStat::damage), c.stored);
            store.setInt(StoredKeys::weapon_stat(4, WeaponStat::speed), c.stored);
        }
        // Level 4 is no row's expected result, so reading weapon 3's key by mistake would fail
        // every row.
        store.setInt(StoredKeys::weapon_stat(3, WeaponStat::damage), 4);  // another weapon's
        engine::Log::clear();
        const WeaponUpgrades u = readWeaponUpgrades(store, 4, 1, 5);
        EXPECT_EQ(u.damage, c.read) << c.what;
        EXPECT_EQ(u.speed, c.read) << c.what;
        EXPECT_EQ(engine::Log::containsSubstring("\"weapon_4_damage\" holds level"), c.logged)
            << c.what;
        EXPECT_EQ(store.getInt(StoredKeys::weapon_stat(4, WeaponStat::damage)), c.stored)
            << c.what << ": the store is left as it was";
    }
}

TEST(WeaponUpgrades, TheFirstLevelChangesNothingAndTheLastDoublesTheDamage) {
    WeaponUpgrades u;
    EXPECT_FLOAT_EQ(u.damageFactor(), 1.0f);
    EXPECT_FLOAT_EQ(u.speedFactor(), 1.0f);
    u.damage = 5;
    u.speed = 5;
    EXPECT_FLOAT_EQ(u.damageFactor(), 2.0f);
    EXPECT_FLOAT_EQ(u.speedFactor(), 1.4f);
}

}  // namespace
