/*
 * Works the fight controls and a slider through InputDriving and checks both ends: what the helper
 * returns and what the game hears from the widget. The first test pushes the stick and holds a
 * button in one run, then reads the events gathered in seen, so its order matters. The other tests
 * build a bare world, where a missing input manager, an object of the wrong kind or a sound that
 * has not played must give false.
 */
#include <gtest/gtest.h>

#include "autoplay/InputDriving.h"
#include "combat/InputManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiBuilders.h"
#include "tests/combat/FightControls.h"

namespace {

using namespace fight_controls;

TEST_F(FightControls, DrivingHelpersGoThroughTheSameWidgets) {
    ASSERT_TRUE(InputDriving::pushStick(world, {-1.0f, 0.0f}));
    ASSERT_TRUE(InputDriving::holdButton(world, "DefendButton"));
    EXPECT_TRUE(InputManager::defendKeyDown);
    ASSERT_TRUE(InputDriving::releaseButton(world, "DefendButton"));
    EXPECT_FALSE(InputManager::defendKeyDown);
    // Stops here when no direction came through, since back() on an empty vector is undefined.
    ASSERT_FALSE(seen.directions.empty());
    EXPECT_EQ(seen.directions.back().dir, glm::vec2(-1, 0));
    // Read while the stick is still held full left, before releaseStick below: a push of -1
    // carries the knob 70 units.
    EXPECT_NEAR(stick->knobOffset().x, -70.0f, 1e-3f);
    const std::vector<ActionSeen> expected = {{"Defend", BUTTONSTATE::PRESS},
                                              {"Defend", BUTTONSTATE::RELEASE}};
    EXPECT_EQ(seen.actions, expected);
    ASSERT_TRUE(InputDriving::releaseStick(world));
    EXPECT_TRUE(stick->returnToStartPos);
    EXPECT_FALSE(InputDriving::holdButton(world, "NoSuchButton"));
}

TEST(DrivingHelpers, WithoutAnInputManagerNoActionIsPressed) {
    engine::World world;
    EXPECT_FALSE(InputDriving::pressAction(world, "Punch"));
}

TEST(DrivingHelpers, SetASliderByNameAndAskWhetherASoundPlayed) {
    engine::World world;
    engine::SceneObject* canvas = engine::createCanvas(world, "UI");
    engine::SceneObject* o = engine::createWidget(world, "SoundSlider", canvas);
    auto* slider = o->addComponent<engine::Slider>();
    // Starts at a value other than 0.2, so a change event that did not run fails the check.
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
