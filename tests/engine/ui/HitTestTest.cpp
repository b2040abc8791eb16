// Which widget a touch lands on: the topmost one that takes touches.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::SceneObject;

class HitTest : public uitest::UiFixture {};

TEST_F(HitTest, TheTopmostOfOverlappingWidgetsWins) {
    SceneObject* back = box("Back", {640, 360}, {400, 400});
    SceneObject* front = box("Front", {640, 360}, {100, 100});
    // A child of Back at the centre of the screen, under Front.
    SceneObject* badge = box("Badge", {200, 200}, {20, 20}, back);

    // Later sibling over earlier; a child over its parent, but the parent's later sibling
    // is over the whole of the parent's branch.
    EXPECT_EQ(ui.findTopmost({640, 360}), front);
    EXPECT_EQ(ui.findTopmost({500, 360}), back);
    EXPECT_EQ(ui.findTopmost({100, 100}), nullptr);
    EXPECT_EQ(ui.raycastAll({640, 360}), (std::vector<SceneObject*>{front, badge, back}));

    auto centreIn = [&](SceneObject* child, SceneObject* parent) {
        child->transform().setParent(&parent->transform(), false);
        engine::layOut(*child, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20});
    };
    // Front as the last child of Back is drawn after the badge; the badge inside Front is
    // drawn after Front.
    centreIn(front, back);
    EXPECT_EQ(ui.findTopmost({640, 360}), front);
    centreIn(badge, front);
    EXPECT_EQ(ui.findTopmost({640, 360}), badge);
}

TEST_F(HitTest, AHigherCanvasSortOrderIsOnTopWhateverTheCreationOrder) {
    SceneObject* hud = box("Hud", {640, 360}, {200, 200});
    canvas->sortOrder = 5;
    SceneObject* lowCanvas = engine::createCanvas(world, "Low", 1);
    SceneObject* under = box("Under", {640, 360}, {200, 200}, lowCanvas);
    EXPECT_EQ(ui.findTopmost({640, 360}), hud);

    lowCanvas->getComponent<engine::Canvas>()->sortOrder = 9;
    EXPECT_EQ(ui.findTopmost({640, 360}), under);

    // Equal orders: the canvas created later is on top.
    lowCanvas->getComponent<engine::Canvas>()->sortOrder = 5;
    EXPECT_EQ(ui.findTopmost({640, 360}), under);
}

TEST_F(HitTest, ANestedCanvasThatOverridesSortingIsItsOwnLayer) {
    SceneObject* popupRoot = engine::createWidget(world, "Popup", canvasObject);
    popupRoot->getComponent<engine::RectTransform>()->stretchToParent();
    auto* popupCanvas = popupRoot->addComponent<engine::Canvas>();
    SceneObject* popupButton = box("PopupButton", {640, 360}, {100, 100}, popupRoot);
    SceneObject* later = box("Later", {640, 360}, {100, 100});
    EXPECT_EQ(ui.findTopmost({640, 360}), later);
    EXPECT_FALSE(popupCanvas->isRootCanvas());
    EXPECT_EQ(popupCanvas->size(), glm::vec2(1280, 720));

    popupCanvas->overrideSorting = true;
    popupCanvas->sortOrder = 1;
    EXPECT_EQ(ui.findTopmost({640, 360}), popupButton);

    // Switching a canvas off hides its branch from touches.
    popupCanvas->setEnabled(false);
    EXPECT_EQ(ui.findTopmost({640, 360}), later);
    popupCanvas->setEnabled(true);
    canvas->setEnabled(false);
    EXPECT_EQ(ui.findTopmost({640, 360}), nullptr);
}

TEST_F(HitTest, WidgetsThatDoNotTakeTouchesLetTheOneBelowHaveIt) {
    SceneObject* button = box("Button", {640, 360}, {200, 200});
    SceneObject* cover = box("Cover", {640, 360}, {200, 200});
    auto* coverImage = cover->getComponent<engine::Image>();
    ASSERT_EQ(ui.findTopmost({640, 360}), cover);

    struct Case {
        const char* what;
        std::function<void()> stopTakingTouches;
        std::function<void()> undo;
    };
    const Case cases[] = {
        {"raycastTarget off", [&] { coverImage->raycastTarget = false; },
         [&] { coverImage->raycastTarget = true; }},
        {"graphic disabled", [&] { coverImage->setEnabled(false); },
         [&] { coverImage->setEnabled(true); }},
        {"object inactive", [&] { cover->setActive(false); }, [&] { cover->setActive(true); }},
        {"group passes touches through",
         [&] { cover->addComponent<engine::CanvasGroup>()->blocksRaycasts = false; },
         [&] { cover->getComponent<engine::CanvasGroup>()->blocksRaycasts = true; }},
    };
    for (const Case& c : cases) {
        c.stopTakingTouches();
        EXPECT_EQ(ui.findTopmost({640, 360}), button) << c.what;
        c.undo();
        EXPECT_EQ(ui.findTopmost({640, 360}), cover) << c.what;
    }
}

TEST_F(HitTest, AGroupThatPassesTouchesThroughCoversItsWholeBranch) {
    SceneObject* button = box("Button", {640, 360}, {200, 200});
    SceneObject* panel = box("Panel", {640, 360}, {300, 300});
    SceneObject* inner = box("Inner", {150, 150}, {50, 50}, panel);
    auto* group = panel->addComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(ui.findTopmost({640, 360}), button);
    // A group below that asks to ignore its parents takes touches again.
    auto* own = inner->addComponent<engine::CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_EQ(ui.findTopmost({640, 360}), inner);
}

TEST_F(HitTest, OnlyGraphicsTakeTouches) {
    // An object with no graphic takes no touches, whatever its size.
    SceneObject* button = box("Button", {640, 360}, {200, 200});
    SceneObject* empty = engine::createWidget(world, "Empty", canvasObject);
    empty->getComponent<engine::RectTransform>()->stretchToParent();
    EXPECT_EQ(ui.findTopmost({640, 360}), button);
    // A label takes touches like any graphic unless told not to.
    auto* label = empty->addComponent<engine::Label>();
    EXPECT_EQ(ui.findTopmost({640, 360}), empty);
    label->raycastTarget = false;
    EXPECT_EQ(ui.findTopmost({640, 360}), button);
}

TEST_F(HitTest, AHandlerIsFoundOnTheWidgetOrUpItsParents) {
    SceneObject* button = box("Button", {640, 360}, {200, 100});
    auto* probe = button->addComponent<uitest::PointerProbe>();
    SceneObject* caption = box("Caption", {100, 50}, {180, 80}, button);
    caption->addComponent<engine::Label>()->text = "PLAY";
    ASSERT_EQ(ui.findTopmost({640, 360}), caption);

    ui.pointerDown(0, {640, 360});
    ui.pointerUp(0, {640, 360});
    EXPECT_EQ(probe->presses(), (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(probe->data.back().hitObject, caption);
    EXPECT_EQ(probe->data.back().pressedObject, button);

    // A disabled handler is passed over like a missing one.
    probe->setEnabled(false);
    auto* outer = canvasObject->addComponent<uitest::PointerProbe>();
    ui.click({640, 360});
    EXPECT_EQ(outer->presses(), (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(probe->presses().size(), 3u);
}

}  // namespace
