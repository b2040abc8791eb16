#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "combat/InputDriving.h"
#include "combat/InputManager.h"
#include "combat/UIButton.h"
#include "combat/UIJoystick.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSystem.h"
#include "tests/combat/InputListener.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const glm::vec2 kStickCentre{200.0f, 200.0f};
const glm::vec2 kPunchCentre{1100.0f, 200.0f};
const glm::vec2 kDefendCentre{1100.0f, 400.0f};

// A level's control panel: the stick on the left, a punch and a defend button on the right.
struct FightControls : ::testing::Test {
    FightControls() {
        world.input().screenSize = {1280.0f, 720.0f};
        world.system<engine::UiSystem>();
        manager = world.createObject("InputManager")->addComponent<InputManager>();
        engine::SceneObject* canvas = engine::createCanvas(world, "UI");

        engine::SceneObject* stickObject = widget("JoyStick", canvas, kStickCentre, {200, 200});
        stickObject->setTag("JoyStick");
        engine::SceneObject* knob = widget("Knob", canvas, {0, 0}, {80, 80});
        knob->getComponent<engine::Image>()->raycastTarget = false;
        stick = stickObject->addComponent<UIJoystick>();
        stick->handle.reset(knob->getComponent<engine::RectTransform>());
        // The scene enables the stick after wiring its knob.
        stickObject->setActive(false);
        stickObject->setActive(true);

        punch = widget("PunchButton", canvas, kPunchCentre, {120, 120})->addComponent<UIButton>();
        punch->actionDown = "Punch";
        defend =
            widget("DefendButton", canvas, kDefendCentre, {120, 120})->addComponent<UIButton>();
        defend->actionDown = "Defend";
        defend->actionUp = "Defend";
        world.step(kFrame);
    }

    engine::SceneObject* widget(const char* name, engine::SceneObject* parent, glm::vec2 centre,
                                glm::vec2 size) {
        engine::SceneObject* o = engine::createWidget(world, name, parent);
        engine::layOut(*o, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
        o->addComponent<engine::Image>();
        return o;
    }
    void finger(int id, engine::PointerPhase phase, glm::vec2 at) {
        world.input().pushPointer({id, phase, at});
    }

    engine::World world;
    InputManager* manager = nullptr;
    UIJoystick* stick = nullptr;
    UIButton* punch = nullptr;
    UIButton* defend = nullptr;
    InputListener seen;
};

TEST_F(FightControls, FingersOnTheStickAndAButtonRaiseBothEventsEndToEnd) {
    // One thumb pushes the stick to the right while the other taps punch.
    finger(1, engine::PointerPhase::Down, kStickCentre + glm::vec2(5, 0));
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(40, 0));
    finger(2, engine::PointerPhase::Down, kPunchCentre);
    world.step(kFrame);
    finger(2, engine::PointerPhase::Up, kPunchCentre);
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(0, -30));
    world.step(kFrame);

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

TEST_F(FightControls, DrivingHelpersGoThroughTheSameWidgets) {
    ASSERT_TRUE(InputDriving::pushStick(world, {-1.0f, 0.0f}));
    ASSERT_TRUE(InputDriving::holdButton(world, "DefendButton"));
    EXPECT_TRUE(InputManager::defendKeyDown);
    ASSERT_TRUE(InputDriving::releaseButton(world, "DefendButton"));
    EXPECT_FALSE(InputManager::defendKeyDown);
    ASSERT_FALSE(seen.directions.empty());
    EXPECT_EQ(seen.directions.back().dir, glm::vec2(-1, 0));
    EXPECT_NEAR(stick->knobOffset().x, -70.0f, 1e-3f);
    const std::vector<ActionSeen> expected = {{"Defend", BUTTONSTATE::PRESS},
                                              {"Defend", BUTTONSTATE::RELEASE}};
    EXPECT_EQ(seen.actions, expected);
    ASSERT_TRUE(InputDriving::releaseStick(world));
    EXPECT_TRUE(stick->returnToStartPos);
    EXPECT_FALSE(InputDriving::holdButton(world, "NoSuchButton"));
}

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
    EXPECT_NEAR(stick->Coordinates().x, 0.5f, 1e-5f);
    EXPECT_EQ(seen.directions.back().dir, glm::vec2(1, 0));
}

TEST_F(FightControls, LetGoTheKnobGlidesHomeSendingStopEveryFrame) {
    finger(1, engine::PointerPhase::Down, kStickCentre);
    finger(1, engine::PointerPhase::Move, kStickCentre + glm::vec2(60, 0));
    world.step(kFrame);
    finger(1, engine::PointerPhase::Up, kStickCentre + glm::vec2(60, 0));
    world.step(kFrame);  // the release lands in input, the return starts in the same update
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
    EXPECT_FALSE(stick->returnToStartPos);
    seen.clear();
    world.step(kFrame);
    EXPECT_TRUE(seen.directions.empty());
}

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

TEST(FightControlsWithoutManager, WidgetsSendNothing) {
    engine::World world;
    world.system<engine::UiSystem>();
    engine::SceneObject* canvas = engine::createCanvas(world, "UI");
    engine::SceneObject* button = engine::createWidget(world, "PunchButton", canvas);
    engine::layOut(*button, {0, 0}, {0, 0}, {0.5f, 0.5f}, kPunchCentre, {120, 120});
    button->addComponent<engine::Image>();
    button->addComponent<UIButton>()->actionDown = "Punch";
    world.step(kFrame);
    InputListener seen;
    world.input().pushPointer({1, engine::PointerPhase::Down, kPunchCentre});
    world.step(kFrame);
    EXPECT_TRUE(seen.actions.empty());
    EXPECT_FALSE(InputDriving::pressAction(world, "Punch"));
}

}  // namespace

namespace {

TEST(DrivingHelpers, SetASliderByNameAndAskWhetherASoundPlayed) {
    engine::World world;
    engine::SceneObject* canvas = engine::createCanvas(world, "UI");
    engine::SceneObject* o = engine::createWidget(world, "SoundSlider", canvas);
    auto* slider = o->addComponent<engine::Slider>();
    float heard = -1.0f;
    slider->onValueChanged.add(&heard, [&](float v) { heard = v; });
    EXPECT_TRUE(InputDriving::setSlider(world, "SoundSlider", 0.2f));
    EXPECT_FLOAT_EQ(heard, 0.2f) << "the change event runs as for a drag";
    EXPECT_FALSE(InputDriving::setSlider(world, "UI", 0.2f)) << "not a slider";

    EXPECT_FALSE(InputDriving::soundPlayed(world, "Bell"));
    auto* source = world.createObject("Bell")->addComponent<engine::AudioSource>();
    source->clip = engine::makeClip("Bell", 1.0f, [](float) { return 0.5f; });
    source->play();
    EXPECT_TRUE(InputDriving::soundPlayed(world, "Bell"));
    EXPECT_FALSE(InputDriving::soundPlayed(world, "Applause"));
}

}  // namespace
