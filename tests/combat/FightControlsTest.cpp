/*
 * Sends touches to the joystick and the buttons and checks the events that come out and where the
 * knob ends up. The cases queue touches, step the world and then read the listener and the stick.
 * The return glide depends on the length of the frame, so it is checked with short frames and with
 * one long one. The last case leaves out the input manager, and a press then produces no event.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/InputManager.h"
#include "combat/UIButton.h"
#include "combat/UIJoystick.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSystem.h"
#include "tests/combat/FightControls.h"
#include "tests/combat/InputListener.h"

namespace {

using namespace fight_controls;

TEST_F(FightControls, FingersOnTheStickAndAButtonRaiseBothEventsEndToEnd) {
    // One thumb pushes the stick to the right while the other taps punch.
    finger(1, engine::PointerPhase::Down, kStickCentre + glm::vec2(5, 0));
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(40, 0));
    finger(2, engine::PointerPhase::Down, kPunchCentre);
    world.step(kFrame);
    finger(2, engine::PointerPhase::Up, kPunchCentre);
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(0, -30));
    world.step(kFrame);

    // At least three events are needed before the list is indexed. The offsets of 5 and 40 both
    // arrive as (1, 0): an event carries the direction only, not how far the stick is pushed.
    ASSERT_GE(seen.directions.size(), 3u);
    EXPECT_EQ(seen.directions[0].dir, glm::vec2(1, 0));
    EXPECT_EQ(seen.directions[1].dir, glm::vec2(1, 0));
    EXPECT_EQ(seen.directions.back().dir, glm::vec2(0, -1));
    for (const DirectionSeen& d : seen.directions)
        EXPECT_FALSE(d.doubleTap);
    const std::vector<ActionSeen> expected = {{"Punch", BUTTONSTATE::PRESS}};
    EXPECT_EQ(seen.actions, expected) << "a button without a release action sends none";
    EXPECT_EQ(stick->knobOffset(), glm::vec2(0, -30));
}

// The pull of (300, 400) has length 500 and direction (0.6, 0.8). The rim lies at 70, so the knob
// stops at (42, 56).
TEST_F(FightControls, DragPastTheRadiusKeepsTheKnobOnTheRim) {
    finger(1, engine::PointerPhase::Down, kStickCentre);
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(300, 400));
    world.step(kFrame);
    EXPECT_NEAR(glm::length(stick->knobOffset()), 70.0f, 1e-3f);
    EXPECT_NEAR(stick->knobOffset().x, 42.0f, 1e-3f);
    EXPECT_NEAR(stick->knobOffset().y, 56.0f, 1e-3f);
    ASSERT_FALSE(seen.directions.empty());
    EXPECT_NEAR(seen.directions.back().dir.x, 0.6f, 1e-5f);
    EXPECT_NEAR(seen.directions.back().dir.y, 0.8f, 1e-5f);
    EXPECT_NEAR(glm::length(stick->Coordinates()), 1.0f, 1e-5f);
    // Inside the rim the coordinates carry the strength the events leave out.
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(35, 0));
    world.step(kFrame);
    // 35 of the 70 units of radius give 0.5, while the event below still has full length.
    EXPECT_NEAR(stick->Coordinates().x, 0.5f, 1e-5f);
    EXPECT_EQ(seen.directions.back().dir, glm::vec2(1, 0));
}

// Each frame multiplies the offset by 1 - 8 * dt. At 60 frames per second that is about 0.867, so
// 60 shrinks to about 52 in one frame.
TEST_F(FightControls, LetGoTheKnobGlidesHomeSendingStopEveryFrame) {
    finger(1, engine::PointerPhase::Down, kStickCentre);
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(60, 0));
    world.step(kFrame);
    finger(1, engine::PointerPhase::Up, kStickCentre + glm::vec2(60, 0));
    world.step(kFrame);  // the release lands in input, the return starts in the same update
    // Events from the push and the release are dropped, so that the ten frames below should yield
    // exactly ten stops.
    seen.clear();
    float previous = stick->knobOffset().x;
    for (int frame = 0; frame < 10; ++frame) {
        world.step(kFrame);
        const float now = stick->knobOffset().x;
        EXPECT_NEAR(now, previous * (1.0f - 8.0f * kFrame), 1e-3f) << frame;
        previous = now;
    }
    ASSERT_EQ(seen.directions.size(), 10u);
    for (const DirectionSeen& d : seen.directions)
        EXPECT_EQ(d.dir, glm::vec2(0.0f));
    // It arrives for good and then goes quiet.
    world.advance(30.0f, kFrame);
    // The stop events last as long as the return does: once this flag is false, the next frame
    // sends none.
    EXPECT_FALSE(stick->returnToStartPos);
    seen.clear();
    world.step(kFrame);
    EXPECT_TRUE(seen.directions.empty());
}

// Without a limit the factor would be 1 - 8 * 0.3 = -1.4 and would carry the knob from 50 to -70.
// It has to end between the centre and where it was let go.
TEST_F(FightControls, ALongFrameDoesNotFlingTheKnobPastTheCentre) {
    finger(1, engine::PointerPhase::Down, kStickCentre + glm::vec2(50, 0));
    world.step(kFrame);
    finger(1, engine::PointerPhase::Up, kStickCentre + glm::vec2(50, 0));
    world.step(0.3f);  // a hitch: 8 x 0.3 would reverse the knob
    EXPECT_GE(stick->knobOffset().x, 0.0f);
    EXPECT_LE(stick->knobOffset().x, 50.0f);
}

TEST_F(FightControls, DuringAGrabTheStickIgnoresTouches) {
    stick->Stop_JoyStick_During_Grab = true;
    // Cleared by hand, so that a true value at the end could only come from the release.
    stick->returnToStartPos = false;
    finger(1, engine::PointerPhase::Down, kStickCentre + glm::vec2(30, 0));
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(60, 10));
    world.step(kFrame);
    finger(1, engine::PointerPhase::Up, kStickCentre + glm::vec2(60, 10));
    world.step(kFrame);
    EXPECT_EQ(stick->knobOffset(), glm::vec2(0.0f));
    EXPECT_TRUE(seen.directions.empty());
    EXPECT_FALSE(stick->returnToStartPos) << "the release is ignored too";
}

// A plain TEST, because the fixture creates an InputManager. The button is otherwise placed and
// given its action as there, so the missing manager is what keeps the press silent.
TEST(FightControlsWithoutManager, WidgetsSendNothing) {
    engine::World world;
    world.system<engine::UiSystem>();
    engine::SceneObject* canvas = engine::createCanvas(world, "UI");
    engine::SceneObject* button = engine::createWidget(world, "PunchButton", canvas);
    engine::layOut(*button, {0, 0}, {0, 0}, {0.5f, 0.5f}, kPunchCentre, {120, 120});
    button->addComponent<engine::Image>();
    button->addComponent<UIButton>()->actionDown = "Punch";
    // The button gets a frame before the touch, as the fixture gives its widgets.
    world.step(kFrame);
    InputListener seen;
    world.input().pushPointer({1, engine::PointerPhase::Down, kPunchCentre});
    world.step(kFrame);
    EXPECT_TRUE(seen.actions.empty());
}

}  // namespace
