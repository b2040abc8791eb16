// The store inside a level, as a finger meets it: the HUD's store button stops the fight, a
// bought pack shows on the HUD's counter at once, a purchase the coins cannot pay changes
// nothing, and closing the store lets the fight run on.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/InputDriving.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/IngameHud.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "game/scenes/LevelStore.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"
#include "tests/game/scenes/OpenLevel.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct LevelStore : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(openLevel(world, 2));
        ASSERT_TRUE(tap(kPlayButtonName));
        world.advance(1.0f, kFrame);
    }
    bool tap(const char* name) {
        const bool tapped = InputDriving::tapButton(world, name);
        world.step(kFrame);
        return tapped;
    }
    bool shown(const char* name) const {
        engine::SceneObject* o = world.find(name);
        return o && o->activeInHierarchy();
    }
    std::string hudCount(const char* item) const {
        return world.find(item)
            ->findChild("Badge")
            ->findChild("Count")
            ->getComponent<engine::Label>()
            ->text;
    }
    engine::SettingsStore& store() { return engine::settings(world); }
    engine::World world;
};

TEST_F(LevelStore, TheHudButtonPausesTheFightAndAPurchaseShowsOnTheHudAtOnce) {
    store().setInt(StoredKeys::total_coins, 10);  // the first medic pack's price exactly
    const int medics = store().getInt(StoredKeys::Player_Medic);
    ASSERT_EQ(hudCount("MedicButton"), std::to_string(medics));
    EXPECT_FALSE(shown(kLevelStorePanelName));

    ASSERT_TRUE(tap(kStoreButtonName));
    EXPECT_TRUE(shown(kLevelStorePanelName));
    EXPECT_EQ(world.time().timeScale, 0.0f);
    const double frozen = world.time().time;
    world.advance(1.0f, kFrame);
    EXPECT_EQ(world.time().time, frozen) << "the fight stands still while the store is open";

    ASSERT_TRUE(tap("BuyPack"));  // two medic kits for 10 coins
    EXPECT_EQ(store().getInt(StoredKeys::total_coins), 0);
    EXPECT_EQ(store().getInt(StoredKeys::Player_Medic), medics + 2);
    EXPECT_EQ(hudCount("MedicButton"), std::to_string(medics + 2));

    ASSERT_TRUE(tap("BuyPack"));  // no coins left: the notice, and nothing bought
    EXPECT_TRUE(shown(kLevelStoreNoticeName));
    EXPECT_EQ(store().getInt(StoredKeys::Player_Medic), medics + 2);
    ASSERT_TRUE(tap("OkButton"));
    EXPECT_FALSE(shown(kLevelStoreNoticeName));
    EXPECT_TRUE(shown(kLevelStorePanelName)) << "the notice closes over the store";
    EXPECT_EQ(world.time().timeScale, 0.0f);

    ASSERT_TRUE(tap("StoreBackButton"));
    EXPECT_FALSE(shown(kLevelStorePanelName));
    EXPECT_EQ(world.time().timeScale, 1.0f);
    world.advance(0.5f, kFrame);
    EXPECT_GT(world.time().time, frozen) << "the fight runs on";
}

TEST_F(LevelStore, EveryOpeningPausesAgain) {
    for (int opening = 1; opening <= 2; ++opening) {
        ASSERT_TRUE(tap(kStoreButtonName));
        EXPECT_EQ(world.time().timeScale, 0.0f) << "opening " << opening;
        ASSERT_TRUE(tap("StoreBackButton"));
        EXPECT_EQ(world.time().timeScale, 1.0f) << "opening " << opening;
    }
}

}  // namespace
