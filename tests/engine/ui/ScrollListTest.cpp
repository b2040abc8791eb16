// A level list that scrolls sideways inside a masked viewport.
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::SceneObject;

// The viewport spans x 340..940, y 260..460; the content starts at its left edge and is
// 1500 units long; ten level buttons 140 wide sit every 150 units (button i is centred at
// x 420 + 150 i, y 270..450).
class LevelList : public uitest::UiFixture {
  protected:
    // The list hangs under the canvas and the content under the list, so moving the content
    // carries the buttons along while the list and its mask stay put.
    LevelList() {
        list = box("Levels", {640, 360}, {600, 200});
        list->addComponent<engine::RectMask>();
        scroll = list->addComponent<engine::ScrollRect>();
        scroll->vertical = false;
        contentObject = engine::createWidget(world, "Content", list);
        // Anchors (0,0) to (0,1) pin the content to the viewport's left edge and stretch it to the
        // viewport's height, so the size adds 0 to that height. With the pivot on the left edge
        // too, anchoredPosition.x reads 0 at rest and goes negative as the list scrolls on.
        content = &engine::layOut(*contentObject, {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {1500, 0});
        scroll->content = content;
        SceneObject* menu = world.createObject("Menu");
        recorder = menu->addComponent<uitest::Recorder>();
        for (int i = 0; i < 10; ++i) {
            SceneObject* b = box("Level" + std::to_string(i + 1), {80.0f + 150.0f * i, 100},
                                 {140, 180}, contentObject);
            // The bound argument counts from 1 while levels counts from 0: pressing levels[1]
            // records "Pick 2".
            b->addComponent<engine::Button>()->onClick.bind(menu, engine::Name("Pick"), i + 1);
            levels.push_back(b);
        }
    }

    // The whole gesture is one jump with no frame run in between, so a position read right after
    // it is what the pointer events alone produced.
    void drag(glm::vec2 from, glm::vec2 to) {
        ui.pointerDown(0, from);
        ui.pointerMove(0, to);
        ui.pointerUp(0, to);
    }

    SceneObject* list;
    engine::ScrollRect* scroll;
    SceneObject* contentObject;
    engine::RectTransform* content;
    uitest::Recorder* recorder;
    std::vector<SceneObject*> levels;
};

TEST_F(LevelList, TheContentFollowsTheFingerAlongTheAllowedAxis) {
    scroll->movementType = engine::ScrollMovement::Unrestricted;
    scroll->inertia = false;
    // y 265 lies in the strip below the buttons, which start at y 270, so the press lands on the
    // list itself and not on a level.
    ui.pointerDown(0, {900, 265});
    ui.pointerMove(0, {700, 300});
    // From the press point on, threshold travel included; the vertical part is ignored.
    EXPECT_EQ(content->anchoredPosition, glm::vec2(-200, 0));
    EXPECT_TRUE(scroll->isDragging());
    ui.pointerUp(0, {700, 300});
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(LevelList, ClampedContentNeverLeavesTheViewport) {
    scroll->movementType = engine::ScrollMovement::Clamped;
    // The content already rests at its left end, so these 300 units to the right must be swallowed
    // whole.
    drag({640, 265}, {940, 265});
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0.0f);
    // The finger travels 2400 units and ends far outside the viewport, much more than the 900 the
    // content can give.
    drag({900, 265}, {-1500, 265});
    // The far end stops at the viewport's right edge: 1500 - 600.
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -900.0f);
}

TEST_F(LevelList, ElasticContentGivesLessThanTheFingerAndSpringsBack) {
    // The movement type is left as the component sets it, so this test also pins elastic as the
    // default.
    ui.pointerDown(0, {400, 265});
    ui.pointerMove(0, {700, 265});
    // Read before any frame runs, so the spring has not pulled back yet: 300 units of finger
    // travel must give between 50 and 200 of content.
    const float pulled = content->anchoredPosition.x;
    EXPECT_GT(pulled, 50.0f);
    EXPECT_LT(pulled, 200.0f);
    ui.pointerUp(0, {700, 265});
    world.runFrames(60);
    EXPECT_NEAR(content->anchoredPosition.x, 0.0f, 0.5f);
}

TEST_F(LevelList, AFlickGlidesOnAndComesToRestEvenWhileTheGameIsPaused) {
    // With game time stopped, the glide can advance only if the scroller measures its frames in
    // unscaled time.
    world.time().timeScale = 0.0f;
    ui.pointerDown(0, {900, 265});
    for (int i = 1; i <= 6; ++i) {
        // One frame per 40-unit move gives the scroller a steady speed to measure. Moves without
        // frames between them would show distance but no elapsed time.
        ui.pointerMove(0, {900.0f - 40.0f * i, 265});
        world.runFrames(1);
    }
    ui.pointerUp(0, {660, 265});
    const float released = content->anchoredPosition.x;
    // Six moves of 40 units, all within the content's range, so it has followed the finger one to
    // one.
    EXPECT_FLOAT_EQ(released, -240.0f);
    EXPECT_LT(scroll->velocity.x, -1000.0f);
    world.runFrames(10);
    EXPECT_LT(content->anchoredPosition.x, released - 100.0f);
    world.runFrames(600);
    // An exact comparison: the glide has to end at a true zero, not just decay to an ever smaller
    // speed.
    EXPECT_EQ(scroll->velocity, glm::vec2(0.0f));
    const float rest = content->anchoredPosition.x;
    EXPECT_GE(rest, -900.0f - 0.5f);  // the elastic end still holds
    // Five more frames catch a list that reports no speed but still creeps, for instance under the
    // elastic pull.
    world.runFrames(5);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, rest);
}

TEST_F(LevelList, TapsPressLevelsButDragsThatStartOnThemScroll) {
    EXPECT_TRUE(ui.pressButton(*levels[1]));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Pick 2"}));
    // The drag starts on the centre of levels[1], the button just tapped. The call count staying
    // at 1 shows that its release did not count as a second click.
    drag({570, 360}, {400, 360});
    EXPECT_EQ(recorder->calls.size(), 1u);
    EXPECT_LT(content->anchoredPosition.x, -100.0f);
}

TEST_F(LevelList, EntriesOutsideTheViewportAreNeitherDrawnNorPressed) {
    // Level 5 is centred at 340 + 80 + 600 = 1020, past the viewport's right edge at 940 but still
    // on the 1280-wide screen, so it is the mask that has to hide it.
    const glm::vec2 level5Centre =
        levels[4]->getComponent<engine::RectTransform>()->screenRect().center();
    EXPECT_EQ(level5Centre.x, 1020.0f);
    EXPECT_EQ(ui.findTopmost(level5Centre), nullptr);
    bool level4Drawn = false;
    for (const engine::UiDrawItem& item : ui.drawList().items) {
        EXPECT_NE(item.object, levels[4]);
        // Level 4 spans x 800..940 and just touches the edge. It must be drawn, and carries the
        // viewport as its clip rectangle although it fits inside.
        if (item.object == levels[3]) {
            level4Drawn = true;
            EXPECT_TRUE(item.clipped);
            EXPECT_EQ(item.clipRect, (engine::UiRect{340, 260, 600, 200}));
        }
    }
    EXPECT_TRUE(level4Drawn);

    // Scrolling by 300 brings level 5 from 1020 to 720. The hit test right after it, with no frame
    // run, must already see the new place.
    content->anchoredPosition.x = -300.0f;
    EXPECT_EQ(ui.findTopmost({720, 360}), levels[4]);
    EXPECT_TRUE(ui.pressButton(*levels[4]));
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Pick 5"}));
}

// Hears the player grab and let go of the list, as a snapping scroller does.
class GrabWatcher : public engine::Component, public engine::DragHandler {
  public:
    std::vector<std::string> events;
    void onBeginDrag(const engine::PointerData&) override { events.push_back("StartDrag"); }
    void onEndDrag(const engine::PointerData&) override { events.push_back("EndDrag"); }
};

TEST_F(LevelList, OtherComponentsOfTheListHearTheGrabAndTheRelease) {
    auto* watcher = list->addComponent<GrabWatcher>();
    ui.pointerDown(0, {900, 265});
    // Two moves, yet one StartDrag is expected: the begin event marks the start of the gesture and
    // is not repeated for each move.
    ui.pointerMove(0, {850, 265});
    ui.pointerMove(0, {800, 265});
    ui.pointerUp(0, {800, 265});
    EXPECT_EQ(watcher->events, (std::vector<std::string>{"StartDrag", "EndDrag"}));
    // The watcher shares the drag events with the scroller and does not use them up, so the
    // content still moves by 800 - 900.
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, -100.0f);
}

}  // namespace
