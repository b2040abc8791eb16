// The built-in player's shopping in a level's store, tap by tap through the HUD's STORE button:
// what it buys shows in the stored counts and coins, it buys nothing the coins do not pay for,
// a purchase the store turns down is closed and not tried again, and a fighter low on hit
// points is mended with a medic kit bought for it.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/InputDriving.h"
#include "autoplay/MoveTally.h"
#include "autoplay/StoreShopping.h"
#include "combat/HealthSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LevelStore.h"
#include "menus/store_selection.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Shopping : ::testing::Test {
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
        world.system<engine::UiSystem>();
        registerGameScenes(world);
        engine::SingleInstance<game_data>::instance(world).level_no = 2;
        ASSERT_TRUE(world.loadScene(kLevelSceneName));
        world.step(kFrame);
        ASSERT_TRUE(InputDriving::tapButton(world, kPlayButtonName));
        world.advance(0.5f, kFrame);
        tally = world.createObject("MoveTally")->addComponent<MoveTally>();
    }
    void TearDown() override { engine::Log::setEcho(true); }
    // Frames of the shopping alone (no fight), `seconds` of them.
    void shop(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            shopper.update(world, *tally);
            world.step(kFrame);
        }
    }
    bool storeShown() const {
        auto* store = world.findObjectOfType<store_selection>(true);
        return store && store->object().activeInHierarchy();
    }
    int stored(std::string_view key) { return engine::settings(world).getInt(key); }
    void setStock(int coins, int powerKills, int medicKits) {
        engine::SettingsStore& store = engine::settings(world);
        store.setInt(StoredKeys::total_coins, coins);
        store.setInt(StoredKeys::Intant_Power_Kill, powerKills);
        store.setInt(StoredKeys::Player_Medic, medicKits);
    }
    static bool logged(const std::string& text) { return engine::Log::contains(text); }

    engine::World world;
    MoveTally* tally = nullptr;
    StoreShopping shopper;
};

TEST_F(Shopping, BuysTheCheapestPowerPackWhenNoneIsHeldAndTheCoinsPayForIt) {
    setStock(95, 0, 1);  // enough for a bigger pack too
    shop(0.2f);
    EXPECT_TRUE(storeShown()) << "the STORE button opened it";
    EXPECT_TRUE(shopper.busy());
    shop(3.0f);
    EXPECT_EQ(stored(StoredKeys::Intant_Power_Kill), 1);
    EXPECT_EQ(stored(StoredKeys::total_coins), 75);
    EXPECT_EQ(stored(StoredKeys::Player_Medic), 1) << "nothing else bought";
    EXPECT_FALSE(storeShown());
    EXPECT_FALSE(shopper.busy());
    EXPECT_EQ(world.time().timeScale, 1.0f) << "the fight runs on";
    EXPECT_TRUE(logged("autoplay: bought 1 power kill for 20 coins, 75 left"));
    shop(2.0f);
    EXPECT_EQ(stored(StoredKeys::total_coins), 75) << "one held is enough";
}

TEST_F(Shopping, NothingIsBoughtThatTheCoinsDoNotPayFor) {
    setStock(19, 0, 0);
    shop(3.0f);
    EXPECT_FALSE(logged("autoplay: opens the store for power kills")) << "not even looked at";
    EXPECT_EQ(stored(StoredKeys::Intant_Power_Kill), 0);
    EXPECT_EQ(stored(StoredKeys::total_coins), 19);
}

TEST_F(Shopping, APurchaseTheStoreTurnsDownIsClosedAndNotTriedAgainInTheLevel) {
    setStock(25, 0, 1);
    shop(0.2f);
    ASSERT_TRUE(storeShown());
    // The store counts fewer coins than the player was shown (spent behind its back).
    world.findObjectOfType<store_selection>(true)->total_coins = 5;
    shop(3.0f);
    EXPECT_FALSE(storeShown());
    EXPECT_FALSE(world.find(kLevelStoreNoticeName)) << "the notice was closed with OK";
    EXPECT_EQ(stored(StoredKeys::Intant_Power_Kill), 0);
    EXPECT_EQ(stored(StoredKeys::total_coins), 25);
    EXPECT_TRUE(
        logged("autoplay: no power kills bought in this level: the store says the coins "
               "do not pay for it"));
    shop(3.0f);
    EXPECT_FALSE(storeShown()) << "not opened again";
}

TEST_F(Shopping, AFighterLowOnHitPointsBuysMedicKitsWhenItHasNoneAndMends) {
    setStock(10, 1, 0);
    auto* health = world.findWithTag("Player")->getComponent<HealthSystem>();
    health->CurrentHp = health->MaxHp / 5;
    const int low = health->CurrentHp;
    shop(3.0f);
    EXPECT_EQ(stored(StoredKeys::total_coins), 0);
    EXPECT_EQ(stored(StoredKeys::Player_Medic), 1) << "two bought, one used";
    EXPECT_GT(health->CurrentHp, low);
    EXPECT_TRUE(logged("autoplay: mended with a medic kit"));
}

}  // namespace
