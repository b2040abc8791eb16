// The weapon chosen in the menu reaches the level: the levels bought for it make the
// fighter's bat and sword swings and the pistol's shot hit harder, the swings come round
// sooner, and a weapon the player did not choose changes nothing.
#include <gtest/gtest.h>

#include "combat/PlayerCombat.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelScene.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"

namespace {
// One step at 60 frames a second; a single step after loading is what fighterInLevel() allows
// before it reads the fighter.
constexpr float kFrame = 1.0f / 60.0f;

struct Blows {
    int bat = 0;
    int sword = 0;
    int shot = 0;
    float batReady = 0.0f;
    int punch = 0;
};

struct ChosenWeapon : ::testing::Test {
    void SetUp() override {
        world.system<engine::UiSystem>();
        registerGameScenes(world);
        engine::SingleInstance<game_data>::instance(world).level_no = 2;
    }
    // Loads the level afresh and copies the numbers out, so the result can still be compared after
    // later loads. With no player it returns all zeros, which the ASSERT_GT checks on the first
    // reading turn into a stop.
    Blows fighterInLevel() {
        EXPECT_TRUE(world.loadScene(kLevelSceneName));
        world.step(kFrame);
        engine::SceneObject* player = world.findWithTag("Player");
        if (!player) return {};
        const PlayerCombat& c = *player->getComponent<PlayerCombat>();
        // The values fill Blows by position: bat, sword, shot, batReady, punch. Swapping two ints
        // would still compile and compare the wrong blows. Only the first attack of each list is
        // read.
        return {c.BaseBallBat_Attack.at(0).damage, c.SwordAttack.at(0).damage,
                c.Gun->damageObject.damage, c.BaseBallBat_Attack.at(0).duration,
                c.PunchCombo.at(0).damage};
    }
    engine::SettingsStore& store() { return engine::settings(world); }
    engine::World world;
};

TEST_F(ChosenWeapon, ItsBoughtLevelsStrengthenTheWeaponBlowsOfTheLevel) {
    // Read before the test writes any weapon level; every case below is measured against it.
    const Blows base = fighterInLevel();
    ASSERT_GT(base.bat, 0);
    ASSERT_GT(base.shot, 0);

    const struct {
        const char* what;
        int chosen;
        int upgraded;
        int damageLevel;
        int speedLevel;
        float damage;
        float ready;  // the swing's time to the next one, against the first level's
    } cases[] = {
        {"the chosen weapon fully upgraded", 2, 2, 5, 5, 2.0f, 1.0f / 1.4f},
        {"the chosen weapon's damage to level 3", 4, 4, 3, 1, 1.5f, 1.0f},
        {"another weapon upgraded", 1, 3, 5, 5, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        // The store lives as long as the world, which all cases share, so levels bought in one
        // case would carry into the next without this reset to 1.
        for (int w = 1; w <= 6; ++w) {
            store().setInt(StoredKeys::weapon_stat(w, WeaponStat::damage), 1);
            store().setInt(StoredKeys::weapon_stat(w, WeaponStat::speed), 1);
        }
        // Choice and levels are both written before the level is loaded again. In the last case
        // they name different weapons, 1 chosen and 3 upgraded, so the factors stay at 1.
        engine::SingleInstance<game_data>::instance(world).set_ist_weapon_no(c.chosen);
        store().setInt(StoredKeys::weapon_stat(c.upgraded, WeaponStat::damage), c.damageLevel);
        store().setInt(StoredKeys::weapon_stat(c.upgraded, WeaponStat::speed), c.speedLevel);
        const Blows got = fighterInLevel();
        // Half a point leaves room for rounding to whole damage: a base of 7 at 1.5 gives 10.5,
        // and both 10 and 11 pass.
        EXPECT_NEAR(got.bat, base.bat * c.damage, 0.5f) << c.what;
        EXPECT_NEAR(got.sword, base.sword * c.damage, 0.5f) << c.what;
        EXPECT_NEAR(got.shot, base.shot * c.damage, 0.5f) << c.what;
        // A shorter duration means a quicker next swing: 0.7 s divided by 1.4 would be 0.5 s.
        EXPECT_NEAR(got.batReady, base.batReady * c.ready, 0.01f) << c.what;
        EXPECT_EQ(got.punch, base.punch) << c.what << ": fists stay as they are";
    }
}

}  // namespace
