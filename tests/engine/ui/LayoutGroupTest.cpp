// Rows, columns and grids of children laid out by their panel.
#include "engine/ui/LayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::SceneObject;
using engine::UiRect;

// Places children under a real panel through its LayoutGroup and compares their canvas rectangles
// with numbers worked out by hand. Tests configure the group, add children, then trigger the
// layout either directly with apply() or by running a frame. Children take their places in the
// order they were added, and y grows upwards, so later rows and column entries have smaller y.
class PanelLayout : public uitest::UiFixture {
  protected:
    // A 600x100 panel spanning x 340..940, y 310..410.
    PanelLayout() {
        panel = box("Panel", {640, 360}, {600, 100});
        group = panel->addComponent<engine::LayoutGroup>();
    }
    // Both anchors coincide, so size is the child's real width and height. The pivot is off
    // centre, so a group that placed pivots instead of edges would miss the expected rectangles.
    SceneObject* child(const std::string& name, glm::vec2 size) {
        SceneObject* c = engine::createWidget(world, name, panel);
        // Deliberately odd anchors and pivot: the group replaces the anchors.
        engine::layOut(*c, {0.3f, 0.3f}, {0.3f, 0.3f}, {0.2f, 0.8f}, {55, -20}, size);
        return c;
    }
    UiRect rectOf(SceneObject* o) { return o->getComponent<engine::RectTransform>()->canvasRect(); }

    SceneObject* panel;
    engine::LayoutGroup* group;
};

TEST_F(PanelLayout, ARowKeepsChildSizesAndFollowsTheAlignment) {
    SceneObject* a = child("A", {100, 50});
    SceneObject* b = child("B", {100, 50});
    SceneObject* c = child("C", {100, 80});
    group->spacing = {10, 0};
    group->padding = {20, 0, 0, 0};
    struct Case {
        engine::TextAlignment alignment;
        UiRect a, b, c;
    };
    const Case cases[] = {
        {engine::TextAlignment::UpperLeft,
         {360, 360, 100, 50},
         {470, 360, 100, 50},
         {580, 330, 100, 80}},
        // 320 units of children in 580 of room: 130 each side.
        {engine::TextAlignment::MiddleCenter,
         {490, 335, 100, 50},
         {600, 335, 100, 50},
         {710, 320, 100, 80}},
        {engine::TextAlignment::LowerRight,
         {620, 310, 100, 50},
         {730, 310, 100, 50},
         {840, 310, 100, 80}},
    };
    // The same children go through all three alignments, so each apply() must work from the panel
    // and the settings, not from where the last pass left them.
    for (const Case& k : cases) {
        group->childAlignment = k.alignment;
        group->apply();
        EXPECT_EQ(rectOf(a), k.a) << int(k.alignment);
        EXPECT_EQ(rectOf(b), k.b) << int(k.alignment);
        EXPECT_EQ(rectOf(c), k.c) << int(k.alignment);
    }
}

TEST_F(PanelLayout, AColumnRunsTopDownAndSkipsHiddenChildren) {
    group->direction = engine::LayoutDirection::Vertical;
    group->spacing = {0, 5};
    group->padding = {0, 0, 0, 10};
    SceneObject* a = child("A", {200, 20});
    SceneObject* hidden = child("Hidden", {200, 20});
    hidden->setActive(false);
    SceneObject* b = child("B", {200, 30});
    world.runFrames(1);  // applied after the late update
    // The panel's top is 410: A starts 10 below it and is 20 high, giving y 380. B follows at 380
    // - 5 - 30 = 345, so Hidden takes neither a slot nor a gap.
    EXPECT_EQ(rectOf(a), (UiRect{340, 380, 200, 20}));
    EXPECT_EQ(rectOf(b), (UiRect{340, 345, 200, 30}));

    // Fitting the content, the shown child included: 10 + 20 + 5 + 20 + 5 + 30.
    group->fitToContent = true;
    hidden->setActive(true);
    world.runFrames(1);
    EXPECT_FLOAT_EQ(panel->getComponent<engine::RectTransform>()->rect().height, 90.0f);
    // Measured against A because the panel's own height has just changed from 100 to 90. The step
    // is Hidden's height of 20 plus 5 of spacing.
    EXPECT_EQ(rectOf(hidden).y, rectOf(a).y - 25.0f);
}

TEST_F(PanelLayout, AGridFillsRowsFromTheTopLeft) {
    group->direction = engine::LayoutDirection::Grid;
    group->cellSize = {80, 40};
    group->spacing = {10, 10};
    group->padding = {5, 5, 5, 5};
    // A set column count holds even past the panel's width: the seventh cell starts at 345 + 6 *
    // 90 = 885 and ends at 965, beyond the panel's right edge at 940.
    group->constraintCount = 7;
    group->fitToContent = true;
    std::vector<SceneObject*> levels;
    for (int i = 1; i <= 21; ++i)
        levels.push_back(child("Level" + std::to_string(i), {1, 1}));
    group->apply();
    // Three rows of seven: 3 * 40 + 2 * 10 + 10 of padding.
    const UiRect area = rectOf(panel);
    EXPECT_FLOAT_EQ(area.height, 150.0f);
    EXPECT_EQ(rectOf(levels[0]), (UiRect{345, area.y + 105, 80, 40}));
    EXPECT_EQ(rectOf(levels[6]), (UiRect{885, area.y + 105, 80, 40}));
    EXPECT_EQ(rectOf(levels[7]), (UiRect{345, area.y + 55, 80, 40}));
    EXPECT_EQ(rectOf(levels[20]), (UiRect{885, area.y + 5, 80, 40}));
}

TEST_F(PanelLayout, AGridWithoutAColumnCountFitsAsManyAsTheWidthHolds) {
    group->direction = engine::LayoutDirection::Grid;
    group->cellSize = {100, 40};
    group->spacing = {10, 0};
    std::vector<SceneObject*> items;
    for (int i = 0; i < 6; ++i)
        items.push_back(child("Item" + std::to_string(i), {1, 1}));
    group->apply();
    // (600 + 10) / 110 = 5 columns; the sixth item starts the second row.
    EXPECT_FLOAT_EQ(rectOf(items[4]).x, 780.0f);
    EXPECT_FLOAT_EQ(rectOf(items[5]).x, 340.0f);
    EXPECT_FLOAT_EQ(rectOf(items[5]).y, rectOf(items[0]).y - 40.0f);
}

}  // namespace
