// Values the widgets keep in range, and the toggle switch.
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::SceneObject;

TEST(ImageFill, TheFillAmountStaysWithinZeroAndOne) {
    engine::World world;
    SceneObject* canvas = engine::createCanvas(world, "Canvas");
    auto* image = engine::createWidget(world, "Cooldown", canvas)->addComponent<engine::Image>();
    struct Case {
        float written;
        float read;
    };
    // The last two pairs are the awkward inputs: NaN, which ordinary comparisons do not catch,
    // must read as 0, and infinity must end at the upper bound like any other large value.
    const Case cases[] = {
        {0.3f, 0.3f}, {1.5f, 1.0f}, {-0.2f, 0.0f}, {std::nanf(""), 0.0f}, {INFINITY, 1.0f}};
    for (const Case& c : cases) {
        image->fillAmount = c.written;
        // The written value is printed on failure, to tell which case broke.
        EXPECT_FLOAT_EQ(image->fillAmount(), c.read) << c.written;
    }
    // A cool-down counting down by frame steps stops at 0 instead of going below.
    image->fillAmount = 0.05f;
    // Compound assignment has to pass through the same clamp: 0.05 - 0.1 would be -0.05 and is
    // held at 0.
    image->fillAmount -= 0.1f;
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
    // The sum is taken from the clamped 0, giving 2, and is cut to 1 when stored.
    image->fillAmount = image->fillAmount + 2.0f;
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
}

class SoundToggle : public uitest::UiFixture {
  protected:
    SoundToggle() {
        toggleObject = box("Sound", {640, 360}, {80, 80});
        toggle = toggleObject->addComponent<engine::Toggle>();
        // Centred at (40, 40) inside the 80-unit toggle, the check mark covers the very middle of
        // it.
        check = box("Check", {40, 40}, {60, 60}, toggleObject)->getComponent<engine::Image>();
        // Lets pointer hits pass through the check mark to the toggle beneath it.
        check->raycastTarget = false;
        toggle->graphic = check;
        toggle->onValueChanged.add(this, [this](bool on) { states.push_back(on); });
    }
    SceneObject* toggleObject;
    engine::Toggle* toggle;
    engine::Image* check;
    std::vector<bool> states;
};

TEST_F(SoundToggle, EachClickFlipsItAndTheCheckMarkFollows) {
    // The fixture never sets the state, so this pins that a new toggle starts on; the first click
    // therefore reports false.
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(ui.pressButton(*toggleObject));
    EXPECT_FALSE(toggle->isOn());
    // Switching off disables the graphic and keeps the component, so the next click can show it
    // again.
    EXPECT_FALSE(check->enabled());
    EXPECT_TRUE(ui.pressButton(*toggleObject));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->enabled());
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST_F(SoundToggle, CodeCanSetItQuietlyAndBindingsGetTheState) {
    SceneObject* settings = world.createObject("Settings");
    auto* recorder = settings->addComponent<uitest::Recorder>();
    toggle->onValueChanged.bind(settings, engine::Name("Sound"));
    toggle->setIsOnWithoutNotify(false);
    // Quiet means that no listener is told; the check mark must still match the state.
    EXPECT_FALSE(check->enabled());
    toggle->isOn = false;  // unchanged: nothing told
    EXPECT_TRUE(states.empty());
    toggle->isOn = true;
    // A single entry: neither the quiet change nor the repeated false reached the binding.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Sound on"}));
    toggle->interactable = false;
    // A toggle that may not be used keeps its state, and the list below gains no entry.
    ui.pressButton(*toggleObject);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(states, (std::vector<bool>{true}));
}

TEST(WidgetSetup, AGraphicAddedToABareObjectGetsARectTransform) {
    engine::World world;
    // Plain createObject is used for both objects, so the canvas and the image have to bring their
    // own RectTransform.
    SceneObject* canvas = world.createObject("Canvas");
    canvas->addComponent<engine::Canvas>();
    SceneObject* bare = world.createObject("Icon", canvas);
    bare->addComponent<engine::Image>();
    ASSERT_NE(canvas->getComponent<engine::RectTransform>(), nullptr);
    ASSERT_NE(bare->getComponent<engine::RectTransform>(), nullptr);
    // No size or screen is set here, so this checks the defaults: a 100 by 100 box centred on a
    // 1280 by 720 screen starts at 640 - 50 = 590 and 360 - 50 = 310.
    EXPECT_EQ(bare->getComponent<engine::RectTransform>()->canvasRect(),
              (engine::UiRect{590, 310, 100, 100}));
}

TEST(ButtonByName, PressIsReachableAsANamedOperation) {
    engine::World world;
    SceneObject* canvas = engine::createCanvas(world, "Canvas");
    SceneObject* object = engine::createWidget(world, "Play", canvas);
    object->addComponent<engine::Image>();
    auto* button = object->addComponent<engine::Button>();
    int clicks = 0;
    button->onClick.add(&clicks, [&] { ++clicks; });
    // The name alone reaches the button, with no pointer event or screen position involved.
    EXPECT_TRUE(object->sendMessage(engine::Name("Press")));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
