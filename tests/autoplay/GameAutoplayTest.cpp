// The built-in player of the whole game, from a fresh install's start-up scene to the end of
// its first level (its account and the moves it landed) and back into the menu.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "autoplay/GameAutoplay.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "game/menus/MainMenuScene.h"
#include "game/menus/StartupScene.h"
#include "game/scenes/GameScenes.h"
#include "game/sounds/SoundCatalogue.h"
#include "progression/LevelMission.h"
#include "progression/PriceTable.h"
#include "progression/SceneFlow.h"
#include "progression/StoredKeys.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

TEST(GameAutoplay, AFreshInstallIsAnsweredPlayedThroughItsFirstLevelAndLeftAfterTheResult) {
    engine::Log::setEcho(false);
    engine::World world;
    installGameSounds(world);
    registerGameScenes(world);
    ASSERT_TRUE(world.loadScene(kStartupSceneName));
    std::vector<std::string> reports;
    GameAutoplay& player = GameAutoplay::startIn(world);
    player.report = [&](const std::string& line) { reports.push_back(line); };
    std::vector<std::string> scenes;
    for (int i = 0; i < 60 * 240 && reports.empty(); ++i) {
        world.step(kFrame);
        if (scenes.empty() || scenes.back() != world.activeScene())
            scenes.push_back(world.activeScene());
    }
    ASSERT_EQ(reports.size(), 2u) << "no level ended";
    EXPECT_TRUE(std::regex_match(reports[0], std::regex("level 1: (won|lost) after .*")))
        << reports[0];
    EXPECT_TRUE(std::regex_match(reports[1], std::regex("moves: punch [0-9]+, kick .*")))
        << reports[1];
    const std::vector<std::string> road = {kStartupSceneName, kMainMenuSceneName,
                                           SceneFlow::kLevelScene};
    EXPECT_EQ(scenes, road);
    const engine::SettingsStore& store = engine::settings(world);
    EXPECT_EQ(store.getInt(StoredKeys::UserConsent), 1);
    EXPECT_EQ(store.getInt(StoredKeys::language_selected), 1);

    // After a look at the result it leaves the finished level (for the menu, or the next level).
    int loads = 0;
    world.sceneLoaded.add(&loads, [&](const std::string&) { ++loads; });
    for (int i = 0; i < 60 * 30 && loads == 0; ++i)
        world.step(kFrame);
    EXPECT_EQ(loads, 1);
    world.sceneLoaded.remove(&loads);
    EXPECT_EQ(player.levelsPlayed(), 1);
    EXPECT_NE(player.summary().find("game: reached level "), std::string::npos);
    SceneFlow::coming_from_inner_scene = false;
    engine::Log::setEcho(true);
}

TEST(GameAutoplay, BuysAndPicksFighter2OnceTheCoinsPayForItAndPlaysTheLevelWithIt) {
    engine::Log::setEcho(false);
    engine::World world;
    installGameSounds(world);
    registerGameScenes(world);
    const int price = readPriceTable().fighters.at(2);
    const int coins = price + 17;
    engine::settings(world).setInt(StoredKeys::total_coins, coins);
    ASSERT_TRUE(world.loadScene(kStartupSceneName));
    GameAutoplay& player = GameAutoplay::startIn(world);
    player.report = [](const std::string&) {};
    for (int i = 0; i < 60 * 240 && world.activeScene() != SceneFlow::kLevelScene; ++i)
        world.step(kFrame);
    ASSERT_EQ(world.activeScene(), SceneFlow::kLevelScene) << "no level started";
    const engine::SettingsStore& store = engine::settings(world);
    EXPECT_EQ(store.getInt(StoredKeys::characters_unlocked(2)), 1);
    EXPECT_EQ(store.getInt(StoredKeys::character_sel_1), 2);
    EXPECT_EQ(store.getInt(StoredKeys::total_coins), coins - price);
    SceneFlow::coming_from_inner_scene = false;
    engine::Log::setEcho(true);
}

// One level short of the end: the final level is played and won, "next" leads back to level
// selection, and there the player stops instead of replaying the final level for ever; the
// summary names the end of the game, not a level past the last.
TEST(GameAutoplay, StopsOnceTheFinalLevelIsWonAndSaysSo) {
    engine::Log::setEcho(false);
    engine::Random::seed(1);
    engine::World world;
    installGameSounds(world);
    registerGameScenes(world);
    const int last = LevelMission::levels_in_mission;
    engine::settings(world).setInt(StoredKeys::levels_unlocked, last);
    ASSERT_TRUE(world.loadScene(kStartupSceneName));
    std::vector<std::string> reports;
    GameAutoplay& player = GameAutoplay::startIn(world);
    player.report = [&](const std::string& line) { reports.push_back(line); };
    for (int i = 0; i < 60 * 300 && !player.finished(); ++i)
        world.step(kFrame);
    ASSERT_TRUE(player.finished()) << "still playing; " << reports.size() << " reports";
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::regex_match(reports[0],
                                 std::regex("level " + std::to_string(last) + ": won after .*")))
        << reports[0];
    EXPECT_EQ(player.levelsWon(), 1);
    EXPECT_EQ(world.activeScene(), kMainMenuSceneName);

    // Stopped means stopped: no further level starts however long the game stays open.
    for (int i = 0; i < 60 * 20; ++i)
        world.step(kFrame);
    EXPECT_EQ(world.activeScene(), kMainMenuSceneName);
    EXPECT_EQ(player.levelsPlayed(), 1);
    const engine::SettingsStore& store = engine::settings(world);
    EXPECT_EQ(player.summary(), "game: won all " + std::to_string(last) + " levels with " +
                                    std::to_string(store.getInt(StoredKeys::total_coins)) +
                                    " coins");
    SceneFlow::coming_from_inner_scene = false;
    engine::Log::setEcho(true);
}

}  // namespace
