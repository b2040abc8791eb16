// Buttons run their bound operations when pressed and do nothing while they may not be.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::SceneObject;
using Calls = std::vector<std::string>;

// The button is 200 by 80 around its centre (640, 360), so it spans x 540 to 740 and y 320 to 400;
// the pointer positions in the tests are chosen against these edges. The recorder on "Menu" logs
// the bound operations, and the plain handler writes to the same list, which makes their order
// visible.
class ButtonPress : public uitest::UiFixture {
  protected:
    ButtonPress() {
        menu = world.createObject("Menu");
        recorder = menu->addComponent<uitest::Recorder>();
        buttonObject = box("Level2", {640, 360}, {200, 80});
        button = buttonObject->addComponent<engine::Button>();
        button->onClick.bind(menu, engine::Name("Pick"), 2);
        button->onClick.bind(menu, engine::Name("Play"));
        // The first argument is the key under which a handler can be removed later; the fixture
        // uses itself.
        button->onClick.add(this, [this] { recorder->calls.push_back("handler"); });
    }
    SceneObject* menu;
    uitest::Recorder* recorder;
    SceneObject* buttonObject;
    engine::Button* button;
};

TEST_F(ButtonPress, DownAndUpRunTheBoundOperationsWithTheirArgumentsThenTheHandlers) {
    ui.pointerDown(0, {640, 360});
    EXPECT_TRUE(recorder->calls.empty());  // nothing until the finger lifts
    // The finger lifts 10 units away from where it went down, but still inside the button, so the
    // press counts.
    ui.pointerUp(0, {650, 370});
    EXPECT_EQ(recorder->calls, (Calls{"Pick 2", "Play", "handler"}));
    EXPECT_TRUE(ui.pressButton(*buttonObject));
    // pressButton runs the same three calls again without a pointer, which makes 3 + 3 = 6.
    EXPECT_EQ(recorder->calls.size(), 6u);
}

// The release at y 600 is well past the button's lower bound of 400.
TEST_F(ButtonPress, ReleasingOffTheButtonCancelsThePress) {
    ui.pointerDown(0, {640, 360});
    ui.pointerMove(0, {640, 600});
    ui.pointerUp(0, {640, 600});
    EXPECT_TRUE(recorder->calls.empty());
}

// The caption lies on top and is what the hit test finds, yet it has no Button of its own, so
// pressButton has to reach the one on its parent. Its position counts from the parent's corner:
// 540 + 100 and 320 + 40 give (640, 360).
TEST_F(ButtonPress, APressOnTheCaptionPressesTheButton) {
    SceneObject* caption = box("Caption", {100, 40}, {180, 60}, buttonObject);
    caption->addComponent<engine::Label>()->text = "LEVEL 2";
    ASSERT_EQ(ui.findTopmost({640, 360}), caption);
    EXPECT_TRUE(ui.pressButton(*caption));
    EXPECT_EQ(recorder->calls, (Calls{"Pick 2", "Play", "handler"}));
}

TEST_F(ButtonPress, AButtonThatMayNotBePressedDoesNothingAndStillCoversWhatIsBelow) {
    // Another button right under this one, on a canvas drawn first.
    SceneObject* lower = engine::createCanvas(world, "Lower", -1);
    SceneObject* below = box("Below", {640, 360}, {400, 400}, lower);
    auto* belowButton = below->addComponent<engine::Button>();
    // The argument 9 differs from the fixture's 2, so a call that came from the lower button would
    // show up as "Pick 9".
    belowButton->onClick.bind(menu, engine::Name("Pick"), 9);
    ASSERT_EQ(ui.findTopmost({640, 360}), buttonObject);

    struct Case {
        const char* what;
        std::function<void(bool)> block;  // true = blocked, false = back to normal
    };
    auto* group = canvasObject->addComponent<engine::CanvasGroup>();
    const Case cases[] = {
        {"not interactable", [&](bool on) { button->interactable = !on; }},
        {"button component disabled", [&](bool on) { button->setEnabled(!on); }},
        {"group not interactable", [&](bool on) { group->interactable = !on; }},
    };
    // Each case is undone before the next one starts, so only one block is in force at a time and
    // the press after the loop works again.
    for (const Case& c : cases) {
        c.block(true);
        ui.pressButton(*buttonObject);
        EXPECT_FALSE(button->press()) << c.what;
        EXPECT_TRUE(recorder->calls.empty()) << c.what;
        c.block(false);
    }
    EXPECT_TRUE(ui.pressButton(*buttonObject));
    EXPECT_EQ(recorder->calls, (Calls{"Pick 2", "Play", "handler"}));
}

// Pointer events change the tint at once, with no frame in between, whereas a changed
// `interactable` needs a frame to show.
TEST_F(ButtonPress, TheTintShowsPressedAndDisabled) {
    auto* image = buttonObject->getComponent<engine::Image>();
    world.runFrames(1);
    EXPECT_EQ(image->transitionTint, button->colors.normalColor);
    ui.pointerDown(0, {640, 360});
    EXPECT_EQ(button->currentState(), engine::SelectionState::Pressed);
    EXPECT_EQ(image->transitionTint, button->colors.pressedColor);
    ui.pointerMove(0, {640, 700});  // slid off: no longer shown pressed
    EXPECT_EQ(button->currentState(), engine::SelectionState::Normal);
    ui.pointerUp(0, {640, 700});
    EXPECT_EQ(image->transitionTint, button->colors.normalColor);

    // A switch flipped by game code shows from the next frame on.
    button->interactable = false;
    world.runFrames(1);
    EXPECT_EQ(image->transitionTint, button->colors.disabledColor);
    const engine::UiDrawList& list = ui.drawList();
    ASSERT_EQ(list.size(), 1u);
    // The tint must also reach the colour handed to the renderer, not just the Image component.
    EXPECT_FLOAT_EQ(list.items[0].color.a, button->colors.disabledColor.a);
}

TEST_F(ButtonPress, ABindingReachesAHiddenPanelAndCanShowIt) {
    SceneObject* panel = box("StorePanel", {640, 360}, {600, 400});
    auto* panelRecorder = panel->addComponent<uitest::Recorder>();
    panel->setActive(false);
    // This drops the fixture's two bindings only; the handler given to add() is kept apart and
    // still runs.
    button->onClick.bindings.clear();
    button->onClick.bind(panel, engine::Name("Play"));
    button->onClick.bind(panel, engine::Name("SetActive"), true);
    ASSERT_TRUE(button->press());
    EXPECT_EQ(panelRecorder->calls, (Calls{"Play"}));
    EXPECT_TRUE(panel->activeSelf());
}

// An object passed as the argument arrives at the operation itself, which the recorder shows by
// logging its name, "Level2".
TEST_F(ButtonPress, ABindingCanHandTheButtonItselfToItsHandler) {
    button->onClick.bindings.clear();
    button->onClick.bind(menu, engine::Name("Pressed"), buttonObject);
    ASSERT_TRUE(ui.pressButton(*buttonObject));
    EXPECT_EQ(recorder->calls, (Calls{"Pressed Level2", "handler"}));
}

// The first binding has lost its target and the second names an unknown operation. Each is skipped
// with its own message, and the third binding and the handler still run.
TEST_F(ButtonPress, ABindingWhoseTargetIsGoneIsSkippedWithAWarning) {
    SceneObject* doomed = world.createObject("Doomed");
    doomed->addComponent<uitest::Recorder>();
    button->onClick.bindings.clear();
    button->onClick.bind(doomed, engine::Name("Play"));
    button->onClick.bind(menu, engine::Name("NoSuchOperation"));
    button->onClick.bind(menu, engine::Name("Play"));
    world.destroyImmediate(doomed);
    // Emptied after the object is destroyed, so that the messages below can only come from the
    // press.
    engine::Log::clear();
    ASSERT_TRUE(button->press());
    EXPECT_EQ(recorder->calls, (Calls{"Play", "handler"}));
    EXPECT_TRUE(engine::Log::containsSubstring("'Play' skipped: its target is gone"));
    EXPECT_TRUE(engine::Log::containsSubstring("no component of 'Menu' has that operation"));
}

// The address of `runs` serves as the key for both add and remove. The first press raises the
// count to 1 and removes the handler while the handlers are being run; the second press no longer
// finds it.
TEST_F(ButtonPress, AHandlerMayRemoveItselfWhileTheClickRuns) {
    int runs = 0;
    button->onClick.add(&runs, [&] {
        ++runs;
        button->onClick.remove(&runs);
    });
    button->press();
    button->press();
    EXPECT_EQ(runs, 1);
}

}  // namespace
