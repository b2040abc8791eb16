/*
 * Feeds simulated keys, buttons and stick axes to an input manager and checks the events and the
 * held defend flag that come out. Input is set on the world, a world step lets the manager poll
 * it, and a listener records what was sent; the touch tests call the manager's handlers directly
 * instead. The event lists and the defend flag are static, so what one test leaves there is seen
 * by the next. Starting the manager overwrites its input type, so a test that wants the keyboard
 * or the joypad steps the world once before choosing it.
 */
#include <gtest/gtest.h>

#include "combat/InputManager.h"
#include "engine/core/InputState.h"
#include "engine/core/World.h"
#include "tests/combat/InputListener.h"

namespace {

constexpr float kFrame = 0.1f;

// A started manager in keyboard mode with five keys bound. The listener is already attached during
// the constructor's step, but that step runs in touch screen mode and sends nothing, so the lists
// begin empty.
struct KeyboardFixture : ::testing::Test {
    KeyboardFixture() {
        manager = world.createObject("InputManager")->addComponent<InputManager>();
        manager->keyBoardControls = {{"Punch", INPUTTYPE::KEYBOARD, "j"},
                                     {"Defend", INPUTTYPE::KEYBOARD, "k"},
                                     {"Left", INPUTTYPE::KEYBOARD, "a"},
                                     {"Right", INPUTTYPE::KEYBOARD, "d"},
                                     {"Up", INPUTTYPE::KEYBOARD, "w"}};
        world.step(kFrame);  // start() picks the touch screen
        // Has to follow the step: set any earlier, it would be overwritten when the manager
        // starts.
        manager->inputType = INPUTTYPE::KEYBOARD;
    }
    // The release is set after the step, so the manager reports it in whichever step the caller
    // runs next.
    void tap(const char* key) {
        world.input().press(key);
        world.step(kFrame);
        world.input().release(key);
    }
    engine::World world;
    InputManager* manager = nullptr;
    // Declared after the world, so it is destroyed first and detaches its callbacks while the
    // world still exists.
    InputListener seen;
};

TEST(InputManagerStart, TouchScreenIsChosenWhateverTheSceneSays) {
    engine::World world;
    auto* manager = world.createObject("InputManager")->addComponent<InputManager>();
    manager->inputType = INPUTTYPE::KEYBOARD;
    manager->keyBoardControls = {{"Punch", INPUTTYPE::KEYBOARD, "j"}};
    // Attached before the first step, so empty lists mean that nothing was sent, not that nobody
    // was listening.
    InputListener seen;
    world.input().press("j");
    world.step(kFrame);
    EXPECT_EQ(manager->inputType, INPUTTYPE::TOUCHSCREEN);
    EXPECT_TRUE(seen.actions.empty());
    EXPECT_TRUE(seen.directions.empty()) << "the touch screen mode polls nothing";
}

TEST_F(KeyboardFixture, PressAndReleaseBecomeActionEvents) {
    world.input().press("j");
    world.step(kFrame);
    world.step(kFrame);  // held: no second press
    world.input().release("j");
    world.step(kFrame);
    const std::vector<ActionSeen> expected = {{"Punch", BUTTONSTATE::PRESS},
                                              {"Punch", BUTTONSTATE::RELEASE}};
    EXPECT_EQ(seen.actions, expected);
    // The three steps of this test give one event each, whether or not a direction key is down.
    EXPECT_EQ(seen.directions.size(), 3u) << "one direction event per pass";
}

// The cases close in on the limit from both sides: 0.2 s still counts as a double tap and 0.3 s no
// longer does.
TEST_F(KeyboardFixture, DoubleTapNeedsTheSameActionWithinTheGap) {
    struct Case {
        const char* what;
        const char* first;
        int framesBetween;  // of 0.1 s from the first press to the second
        bool doubleTap;
    };
    const Case cases[] = {
        {"0.2 s apart", "j", 2, true},
        {"0.3 s apart is too slow", "j", 3, false},
        {"another action first", "k", 2, false},
    };
    for (const Case& c : cases) {
        world.advance(1.0f, kFrame);  // forget earlier presses
        tap(c.first);
        // The tap has already used one step, so the count starts at 1. For framesBetween = 2 one
        // more step runs here and the second press is polled in the step after it, 0.2 s after the
        // first.
        for (int i = 1; i < c.framesBetween; ++i)
            world.step(kFrame);
        // Leaves just the events of the two steps below, so back() can't pick up an older one.
        seen.clear();
        world.input().press("j");
        world.step(kFrame);
        ASSERT_FALSE(seen.directions.empty()) << c.what;
        EXPECT_EQ(seen.directions.back().doubleTap, c.doubleTap) << c.what;
        world.input().release("j");
        world.step(kFrame);
        EXPECT_FALSE(seen.directions.back().doubleTap) << c.what << ": only the pressing pass";
    }
}

TEST_F(KeyboardFixture, HeldDirectionKeysMakeAnUnnormalisedVector) {
    world.input().press("a");
    world.input().press("d");  // the later entry wins
    world.input().press("w");
    world.step(kFrame);
    ASSERT_FALSE(seen.directions.empty());
    // Left comes before Right in the control list, so x ends at +1 and not at the 0 a sum would
    // give. With Up the vector is (1, 1), about 1.41 long, which shows that it isn't scaled to
    // length 1.
    EXPECT_EQ(seen.directions.back().dir, glm::vec2(1.0f, 1.0f));
    world.input().release("a");
    world.input().release("d");
    world.input().release("w");
    world.step(kFrame);
    EXPECT_EQ(seen.directions.back().dir, glm::vec2(0.0f, 0.0f));
}

TEST_F(KeyboardFixture, DefendFlagFollowsTheHeldKey) {
    world.input().press("k");
    world.step(kFrame);
    EXPECT_TRUE(InputManager::defendKeyDown);
    // No new press happens in this step, so the flag must come from the key being held.
    world.step(kFrame);
    EXPECT_TRUE(InputManager::defendKeyDown);
    world.input().release("k");
    world.step(kFrame);
    EXPECT_FALSE(InputManager::defendKeyDown);
}

// A listener for directions alone doesn't keep the keyboard pass going. An InputListener would
// spoil the test, because it also listens for actions.
TEST(InputManagerKeyboard, WithoutActionListenersThePassIsSkipped) {
    engine::World world;
    auto* manager = world.createObject("InputManager")->addComponent<InputManager>();
    manager->keyBoardControls = {{"Defend", INPUTTYPE::KEYBOARD, "k"}};
    world.step(kFrame);
    manager->inputType = INPUTTYPE::KEYBOARD;
    std::vector<glm::vec2> dirs;
    InputManager::onDirectionInputEvent.add(&dirs, [&](glm::vec2 d, bool) { dirs.push_back(d); });
    world.input().press("k");
    world.step(kFrame);
    // The callback refers to a local vector while the event list is static, so it has to be taken
    // out before the test returns.
    InputManager::onDirectionInputEvent.remove(&dirs);
    EXPECT_TRUE(dirs.empty());
    EXPECT_FALSE(InputManager::defendKeyDown);
}

TEST(InputManagerJoypad, PressesOnlyAndANormalisedStick) {
    engine::World world;
    auto* manager = world.createObject("InputManager")->addComponent<InputManager>();
    manager->joypadControls = {{"Kick", INPUTTYPE::JOYPAD, "joystick button 1"},
                               {"Defend", INPUTTYPE::JOYPAD, "joystick button 4"}};
    world.step(kFrame);
    manager->inputType = INPUTTYPE::JOYPAD;
    InputListener seen;
    world.input().press("joystick button 1");
    world.input().press("joystick button 4");
    // The stick is 0.5 long here (0.3 and 0.4 as the sides), so dividing by the length gives 0.6
    // and -0.8.
    world.input().setAxis(InputManager::kJoypadHorizontalAxis, 0.3f);
    world.input().setAxis(InputManager::kJoypadVerticalAxis, -0.4f);
    world.step(kFrame);
    EXPECT_TRUE(InputManager::defendKeyDown);
    ASSERT_FALSE(seen.directions.empty());
    EXPECT_NEAR(seen.directions.back().dir.x, 0.6f, 1e-5f);
    EXPECT_NEAR(seen.directions.back().dir.y, -0.8f, 1e-5f);
    world.input().release("joystick button 1");
    world.input().release("joystick button 4");
    world.input().setAxis(InputManager::kJoypadHorizontalAxis, 0.0f);
    world.input().setAxis(InputManager::kJoypadVerticalAxis, 0.0f);
    world.step(kFrame);
    const std::vector<ActionSeen> expected = {{"Kick", BUTTONSTATE::PRESS},
                                              {"Defend", BUTTONSTATE::PRESS}};
    EXPECT_EQ(seen.actions, expected) << "the joypad sends no releases";
    // The flag falls although no release event was sent, so it follows the button itself and not
    // the events.
    EXPECT_FALSE(InputManager::defendKeyDown);
    EXPECT_EQ(seen.directions.back().dir, glm::vec2(0.0f));
}

TEST(InputManagerTouch, DefendButtonSetsTheFlagEvenWithNobodyListening) {
    engine::World world;
    auto* manager = world.createObject("InputManager")->addComponent<InputManager>();
    // If an earlier test had left a listener behind, the checks below would no longer show that
    // the flag works without one.
    ASSERT_TRUE(InputManager::onInputEvent.empty());
    manager->OnTouchScreenInputEvent("Defend", BUTTONSTATE::PRESS);
    EXPECT_TRUE(InputManager::defendKeyDown);
    manager->OnTouchScreenInputEvent("Punch", BUTTONSTATE::RELEASE);
    EXPECT_TRUE(InputManager::defendKeyDown) << "other actions leave it alone";
    // Besides being checked, this puts the static flag back down; there is no listener here to do
    // it on the way out.
    manager->OnTouchScreenInputEvent("Defend", BUTTONSTATE::RELEASE);
    EXPECT_FALSE(InputManager::defendKeyDown);
}

TEST(InputManagerTouch, StickDirectionsAreNormalisedAndTinyOnesAreZero) {
    engine::World world;
    auto* manager = world.createObject("InputManager")->addComponent<InputManager>();
    InputListener seen;
    // 30 and 40 make a length of 50, so the direction comes out as (0.6, -0.8).
    manager->OnTouchScreenJoystickEvent({30.0f, -40.0f});
    // Plain normalising would blow this up to (1, 0). It is sent as zero instead, but it is still
    // sent, which is why two directions are expected.
    manager->OnTouchScreenJoystickEvent({0.000001f, 0.0f});
    manager->OnTouchScreenInputEvent("Punch", BUTTONSTATE::PRESS);
    ASSERT_EQ(seen.directions.size(), 2u);
    EXPECT_NEAR(seen.directions[0].dir.x, 0.6f, 1e-6f);
    EXPECT_NEAR(seen.directions[0].dir.y, -0.8f, 1e-6f);
    EXPECT_FALSE(seen.directions[0].doubleTap);
    EXPECT_EQ(seen.directions[1].dir, glm::vec2(0.0f));
    const std::vector<ActionSeen> expected = {{"Punch", BUTTONSTATE::PRESS}};
    EXPECT_EQ(seen.actions, expected);
}

}  // namespace
