// Sliders follow the finger along their track and tell listeners once per change.
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::SceneObject;

// A volume slider as the settings screen builds it: background, fill area with a fill, and a
// handle area with a 20-unit handle, spanning x 440..840 and y 340..380.
class VolumeSlider : public uitest::UiFixture {
  protected:
    // Fill area and handle area both stretch over the whole slider, so the track is the full 400
    // units and a horizontal value in the default range is (x - 440) / 400.
    VolumeSlider() {
        sliderObject = box("Volume", {640, 360}, {400, 40});
        slider = sliderObject->addComponent<engine::Slider>();
        SceneObject* fillArea = engine::createWidget(world, "Fill Area", sliderObject);
        fillArea->getComponent<engine::RectTransform>()->stretchToParent();
        fill = engine::createWidget(world, "Fill", fillArea);
        fill->getComponent<engine::RectTransform>()->stretchToParent();
        fill->addComponent<engine::Image>();
        SceneObject* handleArea = engine::createWidget(world, "Handle Slide Area", sliderObject);
        handleArea->getComponent<engine::RectTransform>()->stretchToParent();
        handle = engine::createWidget(world, "Handle", handleArea);
        // The handle takes its height from its area and is 20 wide around a centred pivot, so its
        // centre marks the value.
        engine::layOut(*handle, {0, 0}, {0, 1}, {0.5f, 0.5f}, {0, 0}, {20, 0});
        handle->addComponent<engine::Image>();
        slider->fillRect = fill->getComponent<engine::RectTransform>();
        slider->handleRect = handle->getComponent<engine::RectTransform>();
        // Each notification appends one entry, so the tests can check the order and number of
        // changes as well as the last value.
        slider->onValueChanged.add(this, [this](float v) { changes.push_back(v); });
    }

    // Moves in equal steps and releases at toX. The step must have the same sign as the distance,
    // or no move is sent.
    void dragAcross(float fromX, float toX, float step) {
        ui.pointerDown(0, {fromX, 360});
        // Rounding keeps the last move when the division lands just below a whole number; plain
        // truncation would drop it.
        const int steps = int(std::round((toX - fromX) / step));
        for (int i = 1; i <= steps; ++i)
            ui.pointerMove(0, {fromX + step * i, 360});
        ui.pointerUp(0, {toX, 360});
    }

    SceneObject* sliderObject;
    engine::Slider* slider;
    SceneObject* fill;
    SceneObject* handle;
    std::vector<float> changes;
};

TEST_F(VolumeSlider, DraggingAcrossSetsTheValueAndTellsEachChangeOnce) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Each whole value covers 40 units, ten moves of 4. The press at 440 gives 0, which the slider
    // already holds, so the recorded changes begin at 1.
    dragAcross(440, 840, 4);  // a hundred small moves over eleven whole values
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    EXPECT_EQ(changes, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(VolumeSlider, ThePressPointSetsTheValueAndTheFillAndHandleFollow) {
    // The handle rests around x 440, so this press misses it and the value jumps to (540 - 440) /
    // 400 = 0.25.
    ui.pointerDown(0, {540, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    ui.pointerMove(0, {542, 360});  // every pixel counts: no drag threshold on a slider
    EXPECT_FLOAT_EQ(slider->value(), 0.255f);
    ui.pointerMove(0, {740, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // The fill spans the track up to the value; the handle sits on it.
    const engine::UiRect fillRect = fill->getComponent<engine::RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(fillRect.x, 440.0f);
    // 0.75 of the 400-unit track is 300, which puts the value point at 440 + 300 = 740.
    EXPECT_FLOAT_EQ(fillRect.width, 300.0f);
    EXPECT_FLOAT_EQ(handle->getComponent<engine::RectTransform>()->canvasRect().center().x, 740.0f);
    // Off the end of the track and off the slider: clamped to the end, still followed.
    ui.pointerMove(0, {1000, 600});
    // The release repeats the last move's position and must not add a fifth entry to the changes.
    ui.pointerUp(0, {1000, 600});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.255f, 0.75f, 1.0f}));
}

TEST_F(VolumeSlider, BoundOperationsReceiveTheNewValue) {
    SceneObject* settings = world.createObject("Settings");
    auto* recorder = settings->addComponent<uitest::Recorder>();
    slider->onValueChanged.bind(settings, engine::Name("Volume"));
    slider->onValueChanged.bind(settings, engine::Name("Pick"), 3);  // a fixed argument stays fixed
    ui.pointerDown(0, {640, 360});
    ui.pointerUp(0, {640, 360});
    // Both bindings run once, in the order they were bound. std::to_string writes six decimals,
    // hence 0.500000 for the press at mid-track.
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Volume 0.500000", "Pick 3"}));
}

TEST_F(VolumeSlider, ValuesSetFromCodeAreClampedAndOnlyChangesAreTold) {
    slider->setValueWithoutNotify(0.4f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_TRUE(changes.empty());
    // value is read with parentheses but written by plain assignment, and the assignment goes
    // through the same clamping and notification as setValue.
    slider->value = 0.4f;  // no change, no event
    EXPECT_TRUE(changes.empty());
    slider->value = 7.0f;
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->setValue(-2.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // Listeners get the clamped results, 1 and 0, and not the 7 and -2 that were asked for.
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f}));

    // Emptied first, so the message found below can only come from the next call.
    engine::Log::clear();
    // NaN compares false with everything, so a plain clamp can let it through, and it differs even
    // from itself, so it would look like a change every time. The slider has to refuse it and keep
    // the old value.
    slider->setValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(engine::Log::containsSubstring("ignored a value that is not a number"));

    // Narrowing the range narrows what the value reads.
    slider->setValueWithoutNotify(0.9f);
    slider->maxValue = 0.5f;
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // Converting to float is a separate way to read the value and must respect the narrowed range
    // as well.
    float copied = slider->value;
    EXPECT_FLOAT_EQ(copied, 0.5f);
}

TEST_F(VolumeSlider, TheDirectionDecidesWhichEndIsTheMinimum) {
    struct Case {
        engine::SliderDirection direction;
        glm::vec2 press;
        float expected;
    };
    // The horizontal presses sit 100 units into the 400-unit width and the vertical ones 10 into
    // the 40-unit height: a quarter from the left or bottom, so three quarters from the other end.
    const Case cases[] = {
        {engine::SliderDirection::LeftToRight, {540, 360}, 0.25f},
        {engine::SliderDirection::RightToLeft, {540, 360}, 0.75f},
        {engine::SliderDirection::BottomToTop, {640, 350}, 0.25f},
        {engine::SliderDirection::TopToBottom, {640, 350}, 0.75f},
    };
    for (const Case& c : cases) {
        slider->direction = c.direction;
        // Every case starts from the middle, so a press that did nothing would read 0.5 and fail.
        slider->setValueWithoutNotify(0.5f);
        ui.pointerDown(0, c.press);
        ui.pointerUp(0, c.press);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << int(c.direction);
    }
    // Right to left: the fill grows from the right end.
    slider->direction = engine::SliderDirection::RightToLeft;
    // The quiet setter skips the listeners but still has to move the visuals: the fill is 0.25 *
    // 400 = 100 wide and starts at 840 - 100 = 740.
    slider->setValueWithoutNotify(0.25f);
    const engine::UiRect fillRect = fill->getComponent<engine::RectTransform>()->canvasRect();
    EXPECT_FLOAT_EQ(fillRect.x, 740.0f);
    EXPECT_FLOAT_EQ(fillRect.width, 100.0f);
}

TEST_F(VolumeSlider, GrabbingTheHandleDoesNotMakeItJump) {
    slider->setValueWithoutNotify(0.5f);  // handle over 630..650
    // The press is 8 units right of the handle's centre. Taken as a track position it would give
    // 208 / 400 = 0.52; the slider keeps the 8-unit offset instead.
    ui.pointerDown(0, {648, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // Less the 8-unit offset, the handle's centre goes to 740, which is 0.75.
    ui.pointerMove(0, {748, 360});
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    ui.pointerUp(0, {748, 360});
    // A single entry shows that the grab itself told the listeners nothing.
    EXPECT_EQ(changes, (std::vector<float>{0.75f}));
}

TEST_F(VolumeSlider, ASliderThatMayNotBeUsedIgnoresTheFinger) {
    slider->interactable = false;
    // Press, moves and release all land on the track, so the flag alone must stop them.
    dragAcross(440, 840, 40);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(changes.empty());
}

TEST_F(VolumeSlider, AFilledFillImageShowsTheValueAsItsFillAmount) {
    auto* image = fill->getComponent<engine::Image>();
    // For a filled image the slider drives the fill amount and leaves the rectangle alone. Doing
    // both would shorten the bar twice.
    image->type = engine::ImageType::Filled;
    image->fillMethod = engine::FillMethod::Horizontal;
    slider->value = 0.3f;
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.3f);
    // Still the full track; a resized fill would be 0.3 * 400 = 120 wide.
    EXPECT_FLOAT_EQ(fill->getComponent<engine::RectTransform>()->canvasRect().width, 400.0f);
}

}  // namespace
