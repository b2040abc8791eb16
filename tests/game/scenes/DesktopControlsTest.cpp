#include <gtest/gtest.h>

#include "combat/InputManager.h"
#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/DesktopControls.h"
#include "game/scenes/FightControls.h"

namespace {
constexpr float kFrame = 1.0f / 60.0f;

struct Desk : ::testing::Test {
    Desk() {
        world.system<engine::UiSystem>();
        manager = world.createObject("InputManager")->addComponent<InputManager>();
        controls = buildFightControls(world);
        desk = controls->getComponent<DesktopControls>();
        world.step(kFrame);
    }
    engine::World world;
    InputManager* manager = nullptr;
    engine::SceneObject* controls = nullptr;
    DesktopControls* desk = nullptr;
};
}  // namespace

TEST_F(Desk, TheModeFollowsTheDeviceLastUsed) {
    EXPECT_EQ(manager->inputType, INPUTTYPE::KEYBOARD);  // after its start chose touch
    engine::SceneObject* stick = world.findWithTag("JoyStick");
    ASSERT_NE(stick, nullptr);
    auto& ui = world.system<engine::UiSystem>();
    ui.pointerDown(0, {190, 170});  // the mouse on the resting stick
    world.step(kFrame);
    EXPECT_EQ(manager->inputType, INPUTTYPE::TOUCHSCREEN);
    ui.pointerUp(0, {190, 170});
    world.input().press("j");
    world.step(kFrame);
    EXPECT_EQ(manager->inputType, INPUTTYPE::KEYBOARD);
}

TEST_F(Desk, GamepadButtonsJoinTheKeyBindings) {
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
    world.time().timeScale = 0.3f;  // slow motion running when the player pauses
    world.input().press("escape");
    world.step(kFrame);
    EXPECT_TRUE(desk->paused());
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_NE(world.find("PausedBanner"), nullptr);
    world.input().release("escape");
    world.step(kFrame);
    world.input().press("escape");
    world.step(kFrame);
    EXPECT_FALSE(desk->paused());
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.3f);
    EXPECT_EQ(world.find("PausedBanner"), nullptr);
}

TEST_F(Desk, ATouchScreenKeepsTouchMode) {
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
