// Anchors, pivot, size and canvas scaling on the screens the game meets: the 1280x720
// reference, a 16:9 phone and a wide 20:9 phone.
#include <cmath>

#include "tests/engine/ui/UiTestSupport.h"

namespace {

using engine::UiRect;

// Compares computed rectangles with hand-worked ones in three spaces: screen pixels, canvas units
// and a widget's own units, whose origin is its pivot. The scaling tests fix how a screen size
// becomes a canvas scale, and the layout tests build on that scale to place widgets by anchors,
// pivot and size. The last groups go the other way, from a screen point back into a widget.
// Rectangles are read right after a setting changes, with no frame run in between, so they must
// reflect the current settings.
void expectRect(const UiRect& actual, const UiRect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// match goes into matchWidthOrHeight, where 0 follows the width and 1 the height. The expected
// canvas size is the screen divided by the scale, as in 2400x1080 / 1.5 = 1600x720.
struct ScaleCase {
    glm::vec2 screen;
    engine::CanvasScaleMode mode;
    float match;
    float expectedScale;
    glm::vec2 expectedCanvasSize;
};

TEST(CanvasScaling, FollowsTheScreenHeightByDefault) {
    // On 2400x1080 the two ratios to the reference are 2400 / 1280 = 1.875 and 1080 / 720 = 1.5.
    // Expand takes the smaller ratio and ignores match: 1024x768 gives 0.8 by width, although
    // match 1 would pick 768 / 720, about 1.067.
    const ScaleCase cases[] = {
        {{1280, 720}, engine::CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1.0f, {1280, 720}},
        {{1920, 1080}, engine::CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1.5f, {1280, 720}},
        {{1920, 1080}, engine::CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1.5f, {1280, 720}},
        {{2400, 1080}, engine::CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1.5f, {1600, 720}},
        {{2400, 1080}, engine::CanvasScaleMode::ScaleWithScreenSize, 0.0f, 1.875f, {1280, 576}},
        // Halfway in log space: the geometric mean of 1.875 and 1.5.
        {{2400, 1080},
         engine::CanvasScaleMode::ScaleWithScreenSize,
         0.5f,
         1.677051f,
         {1431.0835f, 643.9876f}},
        {{640, 360}, engine::CanvasScaleMode::ScaleWithScreenSize, 1.0f, 0.5f, {1280, 720}},
        // A window minimised to nothing keeps a usable scale instead of dividing by zero.
        {{0, 0}, engine::CanvasScaleMode::ScaleWithScreenSize, 1.0f, 1.0f, {0, 0}},
        {{2400, 1080}, engine::CanvasScaleMode::ConstantPixelSize, 1.0f, 2.0f, {1200, 540}},
        // Expand keeps all of the reference canvas in view: the height on a wide phone, the
        // width on a 4:3 tablet.
        {{2400, 1080}, engine::CanvasScaleMode::Expand, 0.0f, 1.5f, {1600, 720}},
        {{1024, 768}, engine::CanvasScaleMode::Expand, 1.0f, 0.8f, {1280, 960}},
        {{2048, 1536}, engine::CanvasScaleMode::Expand, 1.0f, 1.6f, {1280, 960}},
    };
    for (const ScaleCase& c : cases) {
        engine::World world;
        world.input().screenSize = c.screen;
        auto* canvas = engine::createCanvas(world, "Canvas")->getComponent<engine::Canvas>();
        canvas->scaleMode = c.mode;
        canvas->matchWidthOrHeight = c.match;
        // Set for all cases, but it may only show in the ConstantPixelSize one, where 2400x1080
        // becomes 1200x540. The other expected scales would be off if it leaked into them.
        canvas->constantScaleFactor = 2.0f;
        const std::string what = std::to_string(int(c.screen.x)) + "x" +
                                 std::to_string(int(c.screen.y)) + " match " +
                                 std::to_string(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.expectedScale, 1e-4f) << what;
        EXPECT_NEAR(canvas->size().x, c.expectedCanvasSize.x, 1e-2f) << what;
        EXPECT_NEAR(canvas->size().y, c.expectedCanvasSize.y, 1e-2f) << what;
        expectRect(canvas->rectTransform()->canvasRect(),
                   {0, 0, c.expectedCanvasSize.x, c.expectedCanvasSize.y}, what);
        // Whatever the scale, the canvas converted back to pixels must cover exactly the whole
        // screen, starting at its lower left corner.
        expectRect(canvas->rectTransform()->screenRect(), {0, 0, c.screen.x, c.screen.y}, what);
    }
}

TEST(CanvasScaling, BrokenSettingsFallBackToAUsableScale) {
    engine::World world;
    world.input().screenSize = {2400, 1080};
    auto* canvas = engine::createCanvas(world, "Canvas")->getComponent<engine::Canvas>();
    // One zero side is enough to drop to a scale of 1. The intact height alone would have given
    // 1080 / 720 = 1.5.
    canvas->referenceResolution = {0, 720};
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
    canvas->referenceResolution = {1280, 720};
    canvas->matchWidthOrHeight = 7.0f;  // read as "follow the height"
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    canvas->scaleMode = engine::CanvasScaleMode::ConstantPixelSize;
    // A negative factor would turn the canvas inside out, so it is replaced by 1 and not by its
    // absolute value.
    canvas->constantScaleFactor = -3.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.0f);
}

// position is the offset of the pivot from the anchor point, and sizeDelta is added to the span
// between the anchors. With equal anchors the span is zero and sizeDelta is the size itself. For
// the top bar, 1280 - 40 = 1240 wide; its top is at 720 - 10 = 710, so its lower edge is at 650.
struct LayoutCase {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    UiRect at1280;  // canvas rect on a 1280-unit-wide canvas (1280x720 and 1920x1080)
    UiRect at1600;  // canvas rect on the 1600-unit-wide canvas of a 2400x1080 screen
};

// With stretched anchors the pivot fraction also picks the anchor point within the span. For the
// shifted panel the width is 1280 - 100 = 1180 and the centre 640 + 10 = 650, so the left edge is
// 650 - 590 = 60. In the last case the anchor is at (320, 540) and the pivot is the lower right
// corner, so the left edge is 320 - 100 = 220.
const LayoutCase kLayouts[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {540, 310, 200, 100},
     {700, 310, 200, 100}},
    {"stick in the lower left corner",
     {0, 0},
     {0, 0},
     {0, 0},
     {20, 20},
     {150, 150},
     {20, 20, 150, 150},
     {20, 20, 150, 150}},
    {"punch button in the lower right corner",
     {1, 0},
     {1, 0},
     {1, 0},
     {-20, 20},
     {150, 150},
     {1110, 20, 150, 150},
     {1430, 20, 150, 150}},
    {"bar along the top with margins",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, -10},
     {-40, 60},
     {20, 650, 1240, 60},
     {20, 650, 1560, 60}},
    {"panel stretched with a shifted centre",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {10, 0},
     {-100, -50},
     {60, 25, 1180, 670},
     {60, 25, 1500, 670}},
    {"pivot at a corner of a fractional anchor",
     {0.25f, 0.75f},
     {0.25f, 0.75f},
     {1, 0},
     {0, 0},
     {100, 40},
     {220, 540, 100, 40},
     {300, 540, 100, 40}},
};

TEST(RectLayout, AnchorsPivotAndSizeOnThreeScreens) {
    struct Screen {
        glm::vec2 size;
        float scale;
        bool wide;
    };
    // The first two screens differ in pixels but share a 1280x720 canvas, so they share expected
    // canvas rectangles. Only the third widens the canvas, to 1600 units.
    const Screen screens[] = {
        {{1280, 720}, 1.0f, false}, {{1920, 1080}, 1.5f, false}, {{2400, 1080}, 1.5f, true}};
    for (const Screen& s : screens) {
        for (const LayoutCase& c : kLayouts) {
            engine::World world;
            world.input().screenSize = s.size;
            engine::SceneObject* canvas = engine::createCanvas(world, "Canvas");
            engine::SceneObject* w = engine::createWidget(world, "Widget", canvas);
            engine::RectTransform& rt =
                engine::layOut(*w, c.anchorMin, c.anchorMax, c.pivot, c.position, c.sizeDelta);
            const UiRect expected = s.wide ? c.at1600 : c.at1280;
            const std::string what = std::string(c.what) + " on " + std::to_string(int(s.size.x)) +
                                     "x" + std::to_string(int(s.size.y));
            expectRect(rt.canvasRect(), expected, what);
            // Canvas and screen share the lower left corner as origin, so going to pixels is a
            // plain multiplication by the scale, without an offset.
            expectRect(rt.screenRect(),
                       {expected.x * s.scale, expected.y * s.scale, expected.width * s.scale,
                        expected.height * s.scale},
                       what);
            // The local rectangle has the pivot at its origin.
            expectRect(rt.rect(),
                       {-c.pivot.x * expected.width, -c.pivot.y * expected.height, expected.width,
                        expected.height},
                       what);
        }
    }
}

TEST(RectLayout, CornerButtonOnAWidePhoneInScreenPixels) {
    engine::World world;
    world.input().screenSize = {2400, 1080};
    engine::SceneObject* canvas = engine::createCanvas(world, "Canvas");
    engine::SceneObject* w = engine::createWidget(world, "Punch", canvas);
    // At a scale of 1.5 the 150 units are 225 pixels, which puts the left edge at 2400 - 30 - 225
    // = 2145.
    auto& rt = engine::layOut(*w, {1, 0}, {1, 0}, {1, 0}, {-20, 20}, {150, 150});
    // 20 units from the right edge are 30 pixels; the button keeps its share of the height.
    expectRect(rt.screenRect(), {2145, 30, 225, 225}, "punch");
}

class NestedLayout : public uitest::UiFixture {};

TEST_F(NestedLayout, ChildFollowsItsParentAndItsLocalScale) {
    engine::SceneObject* panel = engine::createWidget(world, "Panel", canvasObject);
    engine::layOut(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    engine::SceneObject* close = engine::createWidget(world, "Close", panel);
    auto& rt = engine::layOut(*close, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
    // The panel spans 440..840 by 260..460. The child's upper right corner is 10 units inside the
    // panel's, at (830, 450), and 50 less on each axis gives (780, 400).
    expectRect(rt.canvasRect(), {780, 400, 50, 50}, "unscaled");

    // Scaling the panel about its centre scales and moves the child with it.
    panel->transform().setLocalScale({2, 2, 1});
    // The panel now spans 240..1040 by 160..560. The child's margin doubles along with its size:
    // the upper right corner is at (1020, 540), and 100 less gives (920, 440).
    expectRect(rt.canvasRect(), {920, 440, 100, 100}, "panel scaled twice");
    // The child's own rectangle in its local units does not change.
    expectRect(rt.rect(), {-50, -50, 50, 50}, "local rect");

    // Moving the parent moves the child.
    panel->getComponent<engine::RectTransform>()->anchoredPosition = {-100, 0};
    // anchoredPosition is measured in the units of the panel's parent, so the panel's own scale
    // does not double the move: 920 - 100 = 820.
    expectRect(rt.canvasRect(), {820, 440, 100, 100}, "panel moved");
}

TEST_F(NestedLayout, AnObjectWithoutRectTransformPassesItsParentsRectangleThrough) {
    engine::SceneObject* panel = box("Panel", {640, 360}, {400, 200});
    // A plain object has no rectangle of its own. Fill must take its anchors from the panel two
    // levels up, otherwise it would have nothing to stretch over.
    engine::SceneObject* group = world.createObject("Group", panel);
    engine::SceneObject* fill = engine::createWidget(world, "Fill", group);
    auto& rt = engine::layOut(*fill, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    expectRect(rt.canvasRect(), {440, 260, 400, 200}, "fill");
}

TEST_F(NestedLayout, SetSizeAndStretchKeepTheAnchors) {
    engine::SceneObject* bar = box("Bar", {640, 360}, {100, 20});
    auto* rt = bar->getComponent<engine::RectTransform>();
    rt->setAnchors({0, 0}, {1, 0});
    // setSize takes the final size and stores what is left after the anchor span. The anchors span
    // the full 1280 units, so a width of 300 becomes a sizeDelta of -980.
    rt->setSize({300, 20});
    EXPECT_FLOAT_EQ(rt->rect().width, 300.0f);
    EXPECT_FLOAT_EQ(rt->sizeDelta.x, 300.0f - 1280.0f);
    rt->stretchToParent();
    expectRect(rt->canvasRect(), {0, 0, 1280, 720}, "stretched");
}

// On this screen a canvas unit is 1.5 pixels, so mixing up pixels and units shows up as a wrong
// number.
class ScreenToLocal : public uitest::UiFixture {
  protected:
    ScreenToLocal() : UiFixture({2400, 1080}) {}
};

TEST_F(ScreenToLocal, ConvertsScreenPointsIntoTheRectanglesUnits) {
    engine::SceneObject* w = engine::createWidget(world, "Stick", canvasObject);
    auto& rt = engine::layOut(*w, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    struct Case {
        glm::vec2 screen;
        glm::vec2 local;
    };
    // The widget spans 1050..1350 x 465..615 pixels; its local units are canvas units.
    const Case cases[] = {
        {{1200, 540}, {0, 0}},       // the pivot
        {{1050, 465}, {-100, -50}},  // lower left corner
        {{1350, 615}, {100, 50}},    // upper right corner
        {{1500, 540}, {200, 0}},     // outside still converts
    };
    for (const Case& c : cases) {
        glm::vec2 local;
        // local starts without a value and is written only on success, so a failed conversion has
        // to stop the test before the reads below.
        ASSERT_TRUE(rt.screenPointToLocalPoint(c.screen, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f);
        EXPECT_NEAR(local.y, c.local.y, 1e-3f);
    }
}

TEST_F(ScreenToLocal, FollowsPivotAndScaleOfTheWidgetAndItsParents) {
    engine::SceneObject* ring = engine::createWidget(world, "Ring", canvasObject);
    engine::layOut(*ring, {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    // The ring's pivot is its lower left corner, so halving the scale shrinks it towards that
    // corner and leaves the corner where it was.
    ring->transform().setLocalScale({0.5f, 0.5f, 1});
    engine::SceneObject* knob = engine::createWidget(world, "Knob", ring);
    auto& rt = engine::layOut(*knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    // The ring's lower left corner sits at 100 units = 150 pixels; its centre at 100 local
    // units is 50 canvas units further, 225 pixels in all.
    glm::vec2 local;
    ASSERT_TRUE(rt.screenPointToLocalPoint({225, 225}, local));
    EXPECT_NEAR(local.x, 0.0f, 1e-3f);
    EXPECT_NEAR(local.y, 0.0f, 1e-3f);
    // 30 pixels right is 20 canvas units, 40 units in the half-scaled ring.
    ASSERT_TRUE(rt.screenPointToLocalPoint({255, 225}, local));
    EXPECT_NEAR(local.x, 40.0f, 1e-3f);
}

TEST_F(ScreenToLocal, AWidgetScaledToNothingHasNoLocalPoint) {
    engine::SceneObject* w = box("Squashed", {640, 360}, {100, 100});
    // With no extent along x the scale cannot be inverted. Even the box's own centre, (640, 360)
    // units or (960, 540) pixels, has no answer.
    w->transform().setLocalScale({0, 1, 1});
    glm::vec2 local{7, 7};
    EXPECT_FALSE(
        w->getComponent<engine::RectTransform>()->screenPointToLocalPoint({960, 540}, local));
    // On failure the output keeps its earlier value, so a caller may hold on to its last good
    // point.
    EXPECT_EQ(local, glm::vec2(7, 7));
}

TEST_F(ScreenToLocal, ContainsIncludesTheEdgesOnly) {
    engine::SceneObject* w = engine::createWidget(world, "Button", canvasObject);
    auto& rt = engine::layOut(*w, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    EXPECT_TRUE(rt.contains({1200, 540}));
    // contains() takes screen pixels. The widget covers 1050..1350 by 465..615, and both corners
    // count as inside, while one pixel further out does not.
    EXPECT_TRUE(rt.contains({1050, 465}));
    EXPECT_TRUE(rt.contains({1350, 615}));
    EXPECT_FALSE(rt.contains({1049, 540}));
    EXPECT_FALSE(rt.contains({1200, 616}));
}

TEST(RectLayout, AnchoredAndFillingWidgetsSitWhereTheirBuildersSay) {
    engine::World world;
    world.input().screenSize = {1280, 720};
    engine::SceneObject* canvas = engine::createCanvas(world, "Canvas");
    // Centred 100 right of and 50 below the upper left corner.
    engine::SceneObject* card =
        engine::createAnchoredWidget(world, "Card", canvas, {0, 1}, {100, -50}, {200, 100});
    engine::SceneObject* inside = engine::createFillingWidget(world, "Inside", card);
    // The anchor is the corner (0, 720), so the centre lies at (100, 670). Taking off half the
    // size, (100, 50), gives (0, 620).
    expectRect(card->getComponent<engine::RectTransform>()->canvasRect(), {0, 620, 200, 100},
               "anchored");
    expectRect(inside->getComponent<engine::RectTransform>()->canvasRect(), {0, 620, 200, 100},
               "filling");
}

TEST(RectLayoutOutsideCanvas, AWidgetWithNoCanvasIsNotOnScreen) {
    engine::World world;
    engine::SceneObject* loose = world.createObject("Loose");
    auto& rt = engine::layOut(*loose, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    // A missing canvas is a normal state: canvas() returns null, and contains() must answer false
    // without relying on it.
    EXPECT_EQ(rt.canvas(), nullptr);
    EXPECT_FALSE(rt.contains({0, 0}));
}

TEST_F(ScreenToLocal, MoveToScreenPointPutsThePivotUnderTheFinger) {
    engine::SceneObject* ring = engine::createWidget(world, "Ring", canvasObject);
    // The pivot is the ring's centre, so doubling the scale leaves that centre at 200 units, or
    // 300 pixels, on both axes.
    engine::layOut(*ring, {0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 200});
    ring->transform().setLocalScale({2, 2, 1});
    engine::SceneObject* knob = engine::createWidget(world, "Knob", ring);
    auto& rt = engine::layOut(*knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    ASSERT_TRUE(rt.moveToScreenPoint({330, 270}));
    // The knob's pivot is its centre, so the centre of its screen rectangle shows where the pivot
    // landed.
    const glm::vec2 centre = rt.screenRect().center();
    EXPECT_NEAR(centre.x, 330.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 270.0f, 1e-3f);
    // 30 pixels right of the ring's centre (300, 300) are 20 canvas units, 10 ring units.
    EXPECT_NEAR(rt.anchoredPosition.x, 10.0f, 1e-3f);
    EXPECT_NEAR(rt.anchoredPosition.y, -10.0f, 1e-3f);
}

}  // namespace
