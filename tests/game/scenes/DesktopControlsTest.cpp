/*
 * Checks how keys, the mouse, a gamepad and a touch screen drive the fight controls, the pause,
 * the help panel and the scene restart. The Desk fixture builds a small world holding an input
 * manager, the fight controls and a HUD; tests feed it key presses or pointer events and then step
 * it, because the outcome is read after a frame has run. Pause, help and slow motion all act on
 * the one time scale of the world, so several tests check which value it comes back to. Tests
 * about a touch device, a restart or the controls card build worlds of their own.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "combat/InputManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/IngameHud.h"
#include "game/scenes/DesktopControls.h"
#include "game/scenes/FightControls.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TrainingScene.h"
#include "level/CamSlowMotionDelay.h"
#include "level/ControlsHelpPanel.h"
#include "level/IngameGui.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct Desk : ::testing::Test {
    // The order matters: the fight controls must exist before the HUD parts can point at them, and
    // the canvas is tagged before the HUD is built on it. The closing step lets the components
    // start, so each test begins with the input mode already settled.
    Desk() {
        world.system<engine::UiSystem>();
        manager = world.createObject("InputManager")->addComponent<InputManager>();
        controls = buildFightControls(world);
        desk = controls->getComponent<DesktopControls>();
        IngameHudParts hud;
        hud.canvas = engine::createCanvas(world, "InGameGui", 20);
        hud.canvas->setTag(IngameGui::kTag);
        hud.isLevel = false;
        hud.fightControls = controls;
        gui = buildIngameHud(world, hud);
        world.step(kFrame);
    }
    engine::World world;
    InputManager* manager = nullptr;
    engine::SceneObject* controls = nullptr;
    DesktopControls* desk = nullptr;
    IngameGui* gui = nullptr;
};
}  // namespace

TEST_F(Desk, TheModeFollowsTheDeviceLastUsed) {
    EXPECT_EQ(manager->inputType, INPUTTYPE::KEYBOARD);  // after its start chose touch
    engine::SceneObject* stick = world.findWithTag("JoyStick");
    ASSERT_NE(stick, nullptr);
    auto& ui = world.system<engine::UiSystem>();
    // The pointer goes down and up with the same id and place, so the stick is let go before the
    // key is pressed and cannot hold the mode at touch.
    ui.pointerDown(0, {190, 170});  // the mouse on the resting stick
    world.step(kFrame);
    EXPECT_EQ(manager->inputType, INPUTTYPE::TOUCHSCREEN);
    ui.pointerUp(0, {190, 170});
    world.input().press("j");
    world.step(kFrame);
    EXPECT_EQ(manager->inputType, INPUTTYPE::KEYBOARD);
}

TEST_F(Desk, GamepadButtonsJoinTheKeyBindings) {
    // Looks for one exact pair of action and key, since an action may be bound to several keys and
    // finding the action alone would prove nothing about the gamepad.
    auto has = [&](const char* action, const char* key) {
        for (const InputControl& c : manager->keyBoardControls) {
            if (c.Action == action && c.key == key) return true;
        }
        return false;
    };
    EXPECT_TRUE(has("Punch", "gamepad x"));
    EXPECT_TRUE(has("Defend", "gamepad rightshoulder"));
    EXPECT_TRUE(has("Left", "gamepad dpleft"));
}

TEST_F(Desk, EscapePausesAndGivesBackTheTimeScaleItFound) {
    // A value other than 1 is needed here: a resume that simply wrote 1 would pass unnoticed at
    // normal speed.
    world.time().timeScale = 0.3f;  // slow motion running when the player pauses
    world.input().press("escape");
    world.step(kFrame);
    EXPECT_TRUE(desk->paused());
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_NE(world.find(kPausePanelName), nullptr) << "Esc pressed the HUD's pause button";
    // Released and stepped once, so that the next press arrives as a new one and not as the same
    // key still held.
    world.input().release("escape");
    world.step(kFrame);
    world.input().press("escape");
    world.step(kFrame);
    EXPECT_FALSE(desk->paused());
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.3f);
    EXPECT_EQ(world.find(kPausePanelName), nullptr);
}

TEST_F(Desk, F1OpensTheHelpPanelWhichStopsTimeAndEscClosesIt) {
    world.input().press("f1");
    world.step(kFrame);
    world.input().release("f1");
    EXPECT_TRUE(gui->isHelpOpen());
    EXPECT_EQ(world.time().timeScale, 0.0f);
    // The same key pauses when no help is open, so the checks below look at both: the help is
    // gone, no pause has taken its place, and time runs at 1 again.
    world.input().press("escape");
    world.step(kFrame);
    EXPECT_FALSE(gui->isHelpOpen());
    EXPECT_FALSE(desk->paused()) << "Esc closed the help, it did not pause";
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST_F(Desk, ResumingAfterAStrongHitsSlowMotionRanOutGivesBackThePaceOfPlay) {
    world.system<engine::RenderSystem>();
    engine::SceneObject* camera = world.createObject("Main Camera");
    camera->setTag(engine::Camera::kMainCameraTag);
    camera->addComponent<engine::Camera>();
    auto* slow = camera->addComponent<CamSlowMotionDelay>();
    // One full tap of Esc, which takes two frames: one with the key down and one with it up. Those
    // frames count towards the slow motion's half second.
    auto escape = [&] {
        world.input().press("escape");
        world.step(kFrame);
        world.input().release("escape");
        world.step(kFrame);
    };
    struct Case {
        const char* what;
        int pausedFrames;  // real time behind the pause
        float paceOnResume;
    };
    // Counted from the start of the slow motion to the check on resuming, the short case takes 1 +
    // 2 + 6 + 2 = 11 frames, about 0.18 s, well inside 0.5 s. The long one takes 65 frames, about
    // 1.08 s, so the slow motion has run out behind the pause and play must resume at 1.
    const Case cases[] = {
        {"a short pause inside the half second", 6, slow->slowMotionTimeScale},
        {"a pause outlasting it", 60, 1.0f},
    };
    for (const Case& c : cases) {
        // Both cases share one world and one slow motion component, so each starts from full
        // speed.
        world.time().timeScale = 1.0f;
        slow->StartSlowMotionDelay(0.5f);
        world.step(kFrame);
        // Proves that the slow motion has really begun; otherwise the long case could pass without
        // testing anything.
        ASSERT_FLOAT_EQ(world.time().timeScale, slow->slowMotionTimeScale) << c.what;
        escape();
        ASSERT_TRUE(desk->paused()) << c.what;
        for (int i = 0; i < c.pausedFrames; ++i)
            world.step(kFrame);
        escape();
        EXPECT_FALSE(desk->paused()) << c.what;
        EXPECT_FLOAT_EQ(world.time().timeScale, c.paceOnResume) << c.what;
        // Whichever it was, the game never stays slowed.
        for (int i = 0; i < 60; ++i)
            world.step(kFrame);
        EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f) << c.what;
    }
}

TEST_F(Desk, ATouchScreenKeepsTouchMode) {
    // A world of its own, because touch support has to be set before the input manager and
    // controls are built, and the fixture's have already started.
    engine::World phone;
    phone.input().touchSupported = true;
    phone.system<engine::UiSystem>();
    auto* m = phone.createObject("InputManager")->addComponent<InputManager>();
    buildFightControls(phone);
    phone.step(kFrame);
    EXPECT_EQ(m->inputType, INPUTTYPE::TOUCHSCREEN);
}

TEST(DeskScene, RStartsTheSceneAgain) {
    engine::World world;
    world.system<engine::UiSystem>();
    int builds = 0;
    // Counts how often the scene is built: once for loadScene and once for the R key. The single
    // JoyStick checked at the end shows that the first build's objects were replaced, not added
    // to.
    world.registerScene("yard", [&](engine::World& w) {
        ++builds;
        w.createObject("InputManager")->addComponent<InputManager>();
        buildFightControls(w);
    });
    world.loadScene("yard");
    world.step(kFrame);
    world.input().press("r");
    world.step(kFrame);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(world.findAllWithTag("JoyStick").size(), 1u);
}

// Every key the fighter answers to in the yard is on the yard's controls card, as the card
// writes it: "J" for j, "Space", "Shift", the arrows and WASD in one row.
TEST(DesktopControlsCard, NamesEveryKeyTheFighterAnswersTo) {
    engine::World world;
    world.system<engine::UiSystem>();
    world.input().touchSupported = false;
    registerGameScenes(world);
    ASSERT_TRUE(world.loadScene(kTrainingSceneName));
    world.step(kFrame);
    std::vector<ControlsHelpPanel*> cards = world.findObjectsOfType<ControlsHelpPanel>();
    ASSERT_EQ(cards.size(), 1u);
    auto manager = world.findObjectsOfType<InputManager>();
    ASSERT_FALSE(manager.empty());
    // Turns a bound key into the card's wording: "left" and "w" both give "Arrows / WASD", and "j"
    // gives "J". The directions are tested first, or "w" would fall through to the upper-casing
    // and be sought as "W".
    const auto shownAs = [](const std::string& key) -> std::string {
        for (const char* direction : {"left", "right", "up", "down", "w", "a", "s", "d"})
            if (key == direction) return "Arrows / WASD";
        if (key == "space") return "Space";
        if (key == "left shift") return "Shift";
        std::string upper = key;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return upper;
    };
    for (const InputControl& control : manager.front()->keyBoardControls) {
        if (control.key.starts_with("gamepad")) continue;  // a gamepad has no card
        const std::string shown = shownAs(control.key);
        bool named = false;
        // A row matches when it is the label itself or begins with the label and a space. The
        // space keeps "J" from matching a longer word that merely starts with it.
        for (const ControlsHelpRow& row : cards.front()->rows)
            named = named || row.keys == shown || row.keys.starts_with(shown + " ");
        EXPECT_TRUE(named) << control.key << " (" << control.Action << ") as \"" << shown << "\"";
    }
}
