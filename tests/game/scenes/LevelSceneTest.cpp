#include <gtest/gtest.h>

#include "autoplay/InputDriving.h"
#include "combat/InputManager.h"
#include "combat/Joy_Stick_Handler.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "level/GameManager.h"
#include "level/LevelInit.h"
#include "level/UIManager.h"
#include "level/game_starter.h"
#include "progression/game_data.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct LevelScene : ::testing::Test {
    void open(int level) {
        world.system<engine::UiSystem>();
        registerGameScenes(world);
        engine::SingleInstance<game_data>::instance(world).level_no = level;
        ASSERT_TRUE(world.loadScene(kLevelSceneName));
        world.step(kFrame);
    }
    engine::SceneObject* panel() const { return world.find(kStartPanelName); }
    game_starter* starter() const { return world.findObjectOfType<game_starter>(); }
    engine::World world;
};

TEST_F(LevelScene, OpensPausedBehindTheStartPanelWithTheLevelBuilt) {
    open(3);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(world.findAllWithTag("Player").size(), 1u);
    EXPECT_EQ(world.findObjectsOfType<InputManager>().size(), 1u);
    EXPECT_NE(starter()->spawnedScenery(), nullptr);
    EXPECT_NE(world.findWithTag(GameManager::kHudTag), nullptr);
    EXPECT_EQ(world.find(kInfoPanelName), nullptr);  // not the first level
    auto& resources = world.system<engine::Resources>();
    for (const char* name : {LevelInit::kAudioPlayer, LevelInit::kInputManager, LevelInit::kUI,
                             LevelInit::kGameCamera})
        EXPECT_TRUE(resources.hasTemplate(name)) << name;
    world.advance(2.0f, kFrame);  // nothing runs while the panel waits
    EXPECT_EQ(world.time().time, 0.0);
}

TEST_F(LevelScene, TheTapOnTheStartPanelStartsTheFight) {
    open(2);
    ASSERT_TRUE(InputDriving::tapButton(world, kPlayButtonName));
    world.step(kFrame);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(starter()->IsGameStarted);
    EXPECT_NE(world.find("Crowd"), nullptr);
    auto* stick = world.findObjectOfType<Joy_Stick_Handler>();
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->Can_Use_Joystick);
}

TEST_F(LevelScene, TheFirstLevelShowsTheInstructionsOnce) {
    open(1);
    EXPECT_NE(world.find(kInfoPanelName), nullptr);
    InputDriving::tapButton(world, kPlayButtonName);
    world.step(kFrame);
    EXPECT_EQ(world.find(kInfoPanelName), nullptr);
    ASSERT_TRUE(world.loadScene(kLevelSceneName));
    world.step(kFrame);
    EXPECT_EQ(world.find(kInfoPanelName), nullptr);
}

TEST_F(LevelScene, TheScreensSurviveAReloadAndAreNotMadeTwice) {
    open(2);
    UIManager* screens = world.findObjectOfType<UIManager>(true);
    ASSERT_NE(screens, nullptr);
    ASSERT_TRUE(world.loadScene(kLevelSceneName));
    world.step(kFrame);
    EXPECT_EQ(world.findObjectsOfType<UIManager>(true).size(), 1u);
    EXPECT_EQ(world.findObjectOfType<UIManager>(true), screens);
}

}  // namespace
