/*
 * Opens the level scene in a bare World, taps or presses keys as a player would, and checks the
 * objects, panels and time scale that follow. The fixture's open() registers the scenes, chooses
 * the level and loads it, leaving the game paused behind the start panel. From there a test taps
 * the play button and steps frames by hand, since the World moves on only when stepped. Lookups go
 * by name, tag or type, so the tests hold whichever objects the scene builds. Levels 2 and 3 go
 * straight to the fight, while level 1 passes through the intro first.
 */
#include <gtest/gtest.h>

#include "autoplay/InputDriving.h"
#include "combat/InputManager.h"
#include "combat/Joy_Stick_Handler.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/IngameHud.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/IntroCutScene.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "level/CutSceneController.h"
#include "level/FaderController.h"
#include "level/GameManager.h"
#include "level/IngameGui.h"
#include "level/Ingame_Player_Image_Name.h"
#include "level/LevelInit.h"
#include "level/UIManager.h"
#include "level/game_starter.h"
#include "menus/loading_text.h"
#include "progression/game_data.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

// GoogleTest builds a new fixture for each test, so each starts with its own World and nothing
// loaded into one reaches the next.
struct LevelScene : ::testing::Test {
    // The order matters: the scene can be loaded by name only once it is registered, and level_no
    // has to be set before the load that reads it. The closing step gives the new objects their
    // first frame. A failed ASSERT in here ends open() alone, not the test that called it.
    void open(int level) {
        world.system<engine::UiSystem>();
        registerGameScenes(world);
        engine::SingleInstance<game_data>::instance(world).level_no = level;
        ASSERT_TRUE(world.loadScene(kLevelSceneName));
        world.step(kFrame);
    }
    engine::SceneObject* panel() const { return world.find(kStartPanelName); }
    // Looked up anew at each call, so a test that loads the scene again does not keep a pointer
    // into the earlier load.
    game_starter* starter() const { return world.findObjectOfType<game_starter>(); }
    engine::World world;
};

TEST_F(LevelScene, OpensPausedBehindTheStartPanelWithTheLevelBuilt) {
    open(3);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    ASSERT_NE(panel(), nullptr);
    // Counted rather than merely found, so that a second fighter or input manager would fail too.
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
    // Exact equality is right here: at time scale 0 neither the step in open() nor these 120
    // frames add anything to the clock.
    EXPECT_EQ(world.time().time, 0.0);
}

TEST_F(LevelScene, TheGameSettingsFrameRateBecomesTheDisplaysTarget) {
    engine::application(world).setTargetFrameRate(30);  // as the menu might have left it
    open(2);
    // As 30 was set just before, a 60 here must have been put there while the level opened.
    EXPECT_EQ(engine::application(world).targetFrameRate(), 60);  // data/GameSettings.json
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
    // The second load happens in the same World, so whatever the first showing recorded is still
    // in force and the instructions must stay away.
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
    // The count alone would also pass if the old screens were replaced by new ones; the same
    // pointer shows that the first object itself was kept.
    EXPECT_EQ(world.findObjectOfType<UIManager>(true), screens);
}

// The HUD of a level: both bars, the counters and the pause button over the fight; the pause
// button stops time and its restart loads the level again through the loading panel.
TEST_F(LevelScene, TheFightShowsTheHudAndThePauseButtonRestartsThroughTheLoadingPanel) {
    open(2);
    ASSERT_TRUE(InputDriving::tapButton(world, kPlayButtonName));
    world.step(kFrame);
    for (const char* name : {kPlayerBarName, kEnemyBarName, kPauseButtonName, "MedicButton",
                             "ButtKickButton", "PowerKills"})
        EXPECT_NE(world.find(name), nullptr) << name;
    auto* gui = world.findWithTag(GameManager::kHudTag)->getComponent<IngameGui>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->Butt_Kick_Text->text, "2") << "a fresh install's first level";
    auto* portrait = world.find(kPlayerBarName)->getComponentInChildren<Ingame_Player_Image_Name>();
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->character_number, 1);
    EXPECT_TRUE(world.system<engine::Resources>().picture(portrait->Players_Images[1]));

    ASSERT_TRUE(InputDriving::tapButton(world, kPauseButtonName));
    world.step(kFrame);
    EXPECT_EQ(world.time().timeScale, 0.0f);
    ASSERT_NE(world.find(kPausePanelName), nullptr);
    // The id tells the reloaded fighter from the old one; a pointer could not, as a new object may
    // be given the address of a destroyed one.
    const std::uint64_t playerBefore = world.findWithTag("Player")->id();
    ASSERT_TRUE(InputDriving::tapButton(world, "RestartButton"));
    int frames = 0;
    // Ends when the fighter is gone or is another object, or after 300 frames, five seconds at 60
    // a second. Leaving too early fails the kHeldFrames check below, and running out fails the
    // check against 300.
    while (world.findWithTag("Player") && world.findWithTag("Player")->id() == playerBefore &&
           frames < 300) {
        world.step(kFrame);
        ++frames;
    }
    EXPECT_GT(frames, loading_text::kHeldFrames) << "the loading panel showed first";
    EXPECT_LT(frames, 300);
    // The loop also ends when the fighter has merely vanished, so the start panel is what proves
    // that the level is back.
    EXPECT_NE(world.find(kStartPanelName), nullptr) << "the level opens again";
}

TEST_F(LevelScene, ALostLevelShowsOnlyTheFailPanel) {
    open(2);
    ASSERT_TRUE(InputDriving::tapButton(world, kPlayButtonName));
    world.step(kFrame);
    // The loss is sent straight to the object with the HUD tag, so no fight has to be played out
    // to reach the fail panel.
    world.findWithTag(GameManager::kHudTag)->sendMessage(GameManager::Op::game_lost_called);
    world.step(kFrame);
    EXPECT_NE(world.find(kFailPanelName), nullptr);
    EXPECT_EQ(world.find(kSuccessPanelName), nullptr);
    world.findWithTag(GameManager::kHudTag)->sendMessage(IngameGui::Op::game_pause);
    EXPECT_EQ(world.find(kPausePanelName), nullptr) << "no pausing a finished level";
}

// The first level opens on its intro: nothing of the fight exists until the fade overlay's
// clip reaches its start-up event; the runner's road then ends in the fight itself.
TEST_F(LevelScene, TheFirstLevelsIntroRunsItsRoadAndItsFadeBuildsTheFight) {
    open(1);
    engine::SceneObject* set = world.find(kIntroSetName);
    ASSERT_NE(set, nullptr);
    EXPECT_TRUE(starter()->Is_CutScene);
    auto* runner = world.findObjectOfType<CutSceneController>();
    ASSERT_NE(runner, nullptr);
    // True as soon as one part of the fight exists. It searches the World at each call, so it can
    // be asked again frame by frame.
    auto fightBuilt = [&] {
        return world.findWithTag("Player") || starter()->spawnedScenery() ||
               world.findObjectOfType<InputManager>() || world.findWithTag("Enemy");
    };
    EXPECT_FALSE(fightBuilt());
    ASSERT_TRUE(InputDriving::tapButton(world, kPlayButtonName));
    world.step(kFrame);
    EXPECT_EQ(world.time().timeScale, 1.0f);  // the intro plays

    // The runner lands on the wall, leaves it, and leaps out of the alley with a "hup" at
    // each leap; it lands on the street, and the fade comes up as it touches down.
    bool onLeftWall = false, leftTheWall = false, overlayUp = false;
    // The overlay is still inactive at this point, hence the true, which lets the search find
    // inactive objects.
    auto* overlay = world.findObjectOfType<FaderController>(true);
    ASSERT_NE(overlay, nullptr);
    engine::SceneObject* fader = &overlay->object();
    auto* runnerAnimator = runner->object().getComponent<engine::Animator>();
    ASSERT_NE(runnerAnimator, nullptr);
    // At most 600 frames, ten seconds. The loop stops on the frame the overlay becomes active, so
    // the position and state checks after it describe the runner at that moment.
    for (int i = 0; i < 10 * 60 && !overlayUp; ++i) {
        world.step(kFrame);
        const glm::vec3 at = runner->transform().position();
        if (at.y > 2.5f && at.z > 4.0f) onLeftWall = true;
        // Counts only once the wall has been reached, so the flags prove the order too: first z
        // above 4, later z below -2.
        if (onLeftWall && at.z < -2.0f) leftTheWall = true;
        overlayUp = fader->activeSelf();
        // Skipped on the frame the overlay appears, from which point the fight may be built.
        if (!overlayUp) EXPECT_FALSE(fightBuilt()) << "frame " << i;
    }
    EXPECT_TRUE(onLeftWall);
    EXPECT_TRUE(leftTheWall) << "the kick across to the right wall";
    ASSERT_TRUE(overlayUp);
    EXPECT_LT(runner->transform().position().x, 2.0f) << "out of the alley's mouth";
    EXPECT_NEAR(runner->transform().position().y, 0.0f, 0.1f) << "down on the street";
    EXPECT_TRUE(runnerAnimator->isInState("Land")) << runnerAnimator->currentStateName();
    EXPECT_GE(world.system<engine::AudioSystem>().playCount("JumpUpVoice"), 3u);

    // Behind the black: the fighter, the street and the waves; the overlay goes at its end.
    for (int i = 0; i < 3 * 60 && fader->activeSelf(); ++i)
        world.step(kFrame);
    // The wait above gives up after 180 frames, three seconds; an overlay still active by then
    // fails here.
    EXPECT_FALSE(fader->activeSelf());
    EXPECT_FALSE(set->activeSelf());
    EXPECT_EQ(world.findAllWithTag("Player").size(), 1u);
    EXPECT_NE(starter()->spawnedScenery(), nullptr);
    EXPECT_NE(world.findWithTag("Enemy"), nullptr);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    auto* stick = world.findObjectOfType<Joy_Stick_Handler>();
    ASSERT_NE(stick, nullptr);
    EXPECT_TRUE(stick->Can_Use_Joystick);
}

TEST_F(LevelScene, EnterOrSpacePressesThePlayButton) {
    // Both keys are tried in one World, with the level opened again for each. The key is held for
    // one frame and released for another, so the second round does not begin with the first key
    // down.
    for (const char* key : {"return", "space"}) {
        open(2);
        world.input().press(key);
        world.step(kFrame);
        world.input().release(key);
        world.step(kFrame);
        EXPECT_TRUE(starter()->IsGameStarted) << key;
        EXPECT_EQ(world.time().timeScale, 1.0f) << key;
    }
}

}  // namespace
