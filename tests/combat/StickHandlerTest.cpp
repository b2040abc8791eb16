/*
 * Feeds touch and mouse events to the on-screen stick's handler and checks where the ring goes,
 * when the knob hides and how the images fade. Events are queued first and read in the next world
 * step, so each check follows a step. The handler's log lines serve as its event record: counting
 * them shows which finger it followed and how often. A separate test at the end covers the button
 * that swaps the two sets of fight controls.
 */
#include <gtest/gtest.h>

#include "combat/Joy_Stick_Handler.h"
#include "combat/PlayerCombat.h"
#include "combat/SwitchControls.h"
#include "combat/UIJoystick.h"
#include "engine/core/InputState.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"

namespace {

// The mouse glide depends on frame time, so its expected position is computed from this same
// value.
constexpr float kFrame = 1.0f / 60.0f;

// Builds a ring with a glow and a knob inside it, plus a handler on an object of its own that is
// given the ring and knob by reference.
struct StickHandler : ::testing::Test {
    StickHandler() {
        world.input().screenSize = {1280.0f, 720.0f};
        engine::SceneObject* canvas = engine::createCanvas(world, "UI");
        ring = engine::createWidget(world, "Ring", canvas);
        // Anchored to the canvas corner with a centred pivot, so the ring's centre starts at (200,
        // 200) on the screen.
        engine::layOut(*ring, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 200});
        ringImage = ring->addComponent<engine::Image>();
        engine::SceneObject* glow = engine::createWidget(world, "Glow", ring);
        // A second image below the ring, there to show that fading reaches the ring's children
        // too.
        glowImage = glow->addComponent<engine::Image>();
        knob = engine::createWidget(world, "Knob", ring);
        knob->addComponent<engine::Image>();
        stick = ring->addComponent<UIJoystick>();
        handler = world.createObject("Joy_Stick")->addComponent<Joy_Stick_Handler>();
        handler->Joy_Stick_Outer.reset(ring);
        handler->Joy_Stick_Inner.reset(knob);
        handler->Can_Use_Joystick = true;
        handler->speed = 6.0f;
        // Lets the components start up with their references set; the log is then cleared so that
        // the counts begin at zero.
        world.step(kFrame);
        engine::Log::clear();
    }
    glm::vec2 ringCentre() const {
        return ring->getComponent<engine::RectTransform>()->screenRect().center();
    }
    // Only queues the event. Nothing reacts until the next step, and several events queued before
    // a step arrive together.
    void finger(int id, engine::PointerPhase phase, glm::vec2 at) {
        world.input().pushPointer({id, phase, at});
    }

    engine::World world;
    engine::SceneObject* ring = nullptr;
    engine::SceneObject* knob = nullptr;
    engine::Image* ringImage = nullptr;
    engine::Image* glowImage = nullptr;
    UIJoystick* stick = nullptr;
    Joy_Stick_Handler* handler = nullptr;
};

TEST_F(StickHandler, TouchMovesTheRingToTheThumbAndBlinksTheKnob) {
    world.input().touchSupported = true;
    // Switched on so that the touch can be seen switching it off; otherwise the ring would be free
    // to go back after its jump.
    stick->returnToStartPos = true;
    finger(3, engine::PointerPhase::Down, {400, 300});
    world.step(kFrame);
    EXPECT_TRUE(engine::Log::contains("touch phase started"));
    EXPECT_NEAR(ringCentre().x, 400.0f, 1e-3f);
    EXPECT_NEAR(ringCentre().y, 300.0f, 1e-3f);
    EXPECT_FALSE(knob->activeSelf()) << "hidden for the frame the ring jumps";
    EXPECT_FALSE(stick->returnToStartPos);
    EXPECT_FLOAT_EQ(ringImage->color.a, 1.0f);
    EXPECT_FLOAT_EQ(glowImage->color.a, 1.0f);
    world.step(kFrame);
    EXPECT_TRUE(knob->activeSelf());

    // A second finger (the punch button) is not followed.
    finger(4, engine::PointerPhase::Down, {1100, 200});
    finger(3, engine::PointerPhase::Move, {420, 310});
    world.step(kFrame);
    EXPECT_EQ(engine::Log::count("touch phase started"), 1u);
    // Two fingers acted in this step, but just the move of finger 3, the first one down, is
    // counted.
    EXPECT_EQ(engine::Log::count("its moved"), 1u);
    finger(4, engine::PointerPhase::Up, {1100, 200});
    world.step(kFrame);
    EXPECT_FALSE(engine::Log::contains("touch ended"));
    finger(3, engine::PointerPhase::Up, {420, 310});
    world.step(kFrame);
    EXPECT_TRUE(engine::Log::contains("touch ended"));
    // At rest the images drop to an alpha of 30/255, about 0.12, instead of disappearing.
    EXPECT_FLOAT_EQ(ringImage->color.a, 30.0f / 255.0f);
    EXPECT_FLOAT_EQ(glowImage->color.a, 30.0f / 255.0f);
}

TEST_F(StickHandler, AFingerThatNeverLiftedStartsAgainOnItsNextTouch) {
    world.input().touchSupported = true;
    finger(3, engine::PointerPhase::Down, {400, 300});
    world.step(kFrame);
    finger(3, engine::PointerPhase::Down, {500, 250});  // its lift was lost
    world.step(kFrame);
    // A second Down with the id already being followed counts as a new touch, so a lost lift
    // cannot leave the stick stuck on the old position.
    EXPECT_EQ(engine::Log::count("touch phase started"), 2u);
    EXPECT_NEAR(ringCentre().x, 500.0f, 1e-3f);
}

TEST_F(StickHandler, MouseDragGlidesTheRingTowardThePointer) {
    finger(0, engine::PointerPhase::Down, {500, 200});
    world.step(kFrame);
    EXPECT_FLOAT_EQ(ringImage->color.a, 1.0f);
    // Each frame closes speed x frame time of the remaining gap.
    const float expected = 200.0f + (500.0f - 200.0f) * 6.0f * kFrame;
    // The gap is 300 and a frame closes 6/60 of it, so the ring moves 30, to 230. The next frame
    // closes a tenth of the remaining 270.
    EXPECT_NEAR(ringCentre().x, expected, 1e-2f);
    world.step(kFrame);
    EXPECT_GT(ringCentre().x, expected);
    EXPECT_EQ(engine::Log::count("its moved"), 2u);
    finger(0, engine::PointerPhase::Up, {500, 200});
    world.step(kFrame);
    EXPECT_EQ(engine::Log::count("touch ended"), 1u);
    EXPECT_FLOAT_EQ(ringImage->color.a, 30.0f / 255.0f);
    world.step(kFrame);
    // The count rose from 2 to 3 in the frame of the release, and the frame after it added
    // nothing.
    EXPECT_EQ(engine::Log::count("its moved"), 3u) << "nothing more once the button is up";
}

TEST_F(StickHandler, SwitchedOffWhileTheGameIsPaused) {
    handler->Can_Use_Joystick = false;
    world.input().touchSupported = true;
    finger(3, engine::PointerPhase::Down, {400, 300});
    world.step(kFrame);
    EXPECT_FALSE(engine::Log::contains("touch phase started"));
    EXPECT_NEAR(ringCentre().x, 200.0f, 1e-3f);
}

TEST(SwitchControlsButton, SwapsTheButtonSetsBackAndForth) {
    engine::World world;
    engine::SceneObject* fight = world.createObject("Fight_Controls");
    engine::SceneObject* bat = world.createObject("BaseBallBat_Controls");
    // Starts hidden to match the fight set being in use, so the first switch reveals it.
    bat->setActive(false);
    engine::SceneObject* player = world.createObject("Player");
    player->setTag("Player");
    player->addComponent<PlayerCombat>();
    auto* sw = world.createObject("Controls")->addComponent<SwitchControls>();
    sw->Fight_Controls.reset(fight);
    sw->BaseBallBat_Controls.reset(bat);
    struct Step {
        int inUse;
        bool fightShown;
        bool batShown;
    };
    // Starts with 2 because set 1 is in use at first; the third step shows the switch is a cycle.
    const Step steps[] = {{2, false, true}, {1, true, false}, {2, false, true}};
    for (const Step& s : steps) {
        EXPECT_TRUE(sw->object().sendMessage(engine::Name("Switch_Controls_BTN")));
        EXPECT_EQ(sw->ControlIn_Use, s.inUse);
        EXPECT_EQ(fight->activeSelf(), s.fightShown);
        EXPECT_EQ(bat->activeSelf(), s.batShown);
    }
    // Without a fighter in the scene the sets still swap.
    world.destroyImmediate(player);
    // The loop ended on set 2, so this switch must return to 1.
    sw->Switch_Controls_BTN();
    EXPECT_EQ(sw->ControlIn_Use, 1);
}

}  // namespace
