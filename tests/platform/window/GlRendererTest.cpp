// Draws real frames through Mesa in an offscreen GL context (no display needed).
#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/picture/RgbaPicture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiDrawList.h"
#include "platform/window/UiPainter.h"
#include "platform/window/WindowApp.h"

namespace platform {
namespace {

// The pixel positions in the tests below are worked out for a picture of this size, so changing it
// means going through them again.
constexpr int kWidth = 320;
constexpr int kHeight = 180;

// Channels run from 0 to 255 and are held as int, so that streaming one into a failure message
// prints a number and not a character.
struct Pixel {
    int r, g, b, a;
};

// The window and its GL context are shared by the whole suite, while each test has its own world,
// camera pointer and pixel buffer. What a test changes on the app's renderer therefore outlives
// it: SetUp drops the UI source, but a test that changes the render scale or the depth setting has
// to put it back itself.
class GlRendererTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // SDL picks its video driver while it starts up, so this has to come before the window is
        // opened. The last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        app = new WindowApp();
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.hidden = true;
        options.vsync = false;
        options.frameRate = 0;
        // The result is kept instead of asserted, so that SetUp can skip the tests on a machine
        // without a context rather than fail them.
        opened = app->open(options);
    }
    // This runs after the last test of the suite, when the tests' worlds are already destroyed, so
    // the app outlives every world installed in it.
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    // GTEST_SKIP returns from SetUp at once, so nothing below touches an app that did not open,
    // and GoogleTest then leaves out the test's body too.
    void SetUp() override {
        if (!opened) GTEST_SKIP() << "no offscreen OpenGL context on this machine";
        app->install(world);
        // A source set by an earlier test refers to a draw list local to that test, which is gone
        // by now. It must be dropped before the next frame is drawn.
        app->renderer().setUiSource(nullptr);
    }

    // Ground, a red box on it, and a camera looking at the box from the front and above.
    engine::MeshRenderer* buildScene() {
        engine::SceneObject* cam = world.createObject("Main Camera");
        cam->setTag("MainCamera");
        camera = cam->addComponent<engine::Camera>();
        // The blue of 0.4 comes back as 0.4 * 255 = 102, the number the sky is checked against.
        camera->clearColour = {0.1f, 0.2f, 0.4f, 1.0f};
        cam->transform().setPosition({0, 3, -7});
        cam->transform().lookAt({0, 0.5f, 0});

        engine::SceneObject* ground = world.createObject("Ground");
        ground->addComponent<engine::MeshRenderer>(engine::makePlane({30, 30}),
                                                   glm::vec4(0.6f, 0.6f, 0.6f, 1));
        engine::SceneObject* box = world.createObject("Box");
        // Half a unit up puts the foot of the unit box on the ground at y 0. Its front face is
        // then at z -0.5, turned towards the camera at z -7.
        box->transform().setPosition({0, 0.5f, 0});
        auto* r = box->addComponent<engine::MeshRenderer>(engine::makeBox(),
                                                          glm::vec4(0.9f, 0.1f, 0.1f, 1));
        r->castShadow = true;
        return r;
    }

    // Runs one frame in the order the checks rely on: events, a step of a sixtieth of a second,
    // reading back, presenting. The pixels are read before present because a buffer swap may leave
    // the back buffer undefined. ASSERT_TRUE needs a function that returns void, so the results
    // are left in the fixture's members.
    void frame() {
        ASSERT_TRUE(app->pumpEvents(world.input()));
        world.step(1.0f / 60.0f);
        ASSERT_TRUE(app->readPixels(pixels, width, height));
        // Setting this variable to a path saves the frames there as well. They all share that one
        // path, so filter down to a single test to look at its picture.
        if (const char* keep = std::getenv("KESTRAVA_TEST_SHOT")) app->screenshot(keep);
        app->present();
    }

    // Screen pixels from the bottom-left, like the engine's screen points.
    Pixel at(int x, int y) const {
        // The buffer starts with the top row and has four bytes to a pixel, so y is turned over
        // first. In a 320x180 picture at(5, 5) reads row 174, which starts at byte (174 * 320 + 5)
        // * 4 = 222740. The point must lie inside the picture, as nothing here checks it.
        std::size_t i =
            (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) +
             static_cast<std::size_t>(x)) *
            4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }

    static WindowApp* app;
    static bool opened;
    engine::World world;
    // Points into the world, which owns the component. It is null until buildScene or the test
    // itself creates a camera.
    engine::Camera* camera = nullptr;
    // The RGBA bytes of the latest frame, refilled by each call of frame(). A test that compares
    // two frames must take what it needs from the first before drawing the second.
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
};

WindowApp* GlRendererTest::app = nullptr;
bool GlRendererTest::opened = false;

TEST_F(GlRendererTest, DrawsTheBoxInItsColourOnTheGroundUnderTheSky) {
    engine::MeshRenderer* box = buildScene();
    frame();
    ASSERT_EQ(width, kWidth);
    ASSERT_EQ(height, kHeight);
    // The test never sets the screen size itself, so it must have come in with the frame.
    EXPECT_EQ(world.input().screenSize, glm::vec2(kWidth, kHeight));

    // World points are projected through the camera instead of being written down as pixels, so
    // the check stays on the box when the camera in buildScene is moved.
    glm::vec3 centre = camera->worldToScreenPoint(box->transform().position());
    Pixel c = at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(c.r, 90) << "the lit box is red";
    // Light changes how bright the box is but hardly its hue. The ratios therefore ask for twice
    // the other channels, far less than the nine to one of the colour itself.
    EXPECT_GT(c.r, c.g * 2);
    EXPECT_GT(c.r, c.b * 2);

    // The second row from the top looks above the horizon, where no mesh covers the clear colour.
    Pixel sky = at(kWidth / 2, kHeight - 2);
    EXPECT_NEAR(sky.b, 102, 2) << "the clear colour fills the sky";
    Pixel ground = at(5, 5);
    EXPECT_NEAR(ground.r, ground.g, 3) << "the grey ground";
    EXPECT_GT(ground.r, 40);

    // Right next to the box's foot on the side facing the camera the blob shadow darkens
    // the ground.
    glm::vec3 nearFoot = camera->worldToScreenPoint({0.0f, 0.0f, -0.6f});
    // One pixel further down the screen is ground nearer to the camera, which keeps the sample off
    // the box's front face.
    Pixel shade = at(static_cast<int>(nearFoot.x), static_cast<int>(nearFoot.y) - 1);
    glm::vec3 farAway = camera->worldToScreenPoint({3.5f, 0.0f, -0.6f});
    // This point has the same depth as the one by the foot and lies 3.5 units to the side, clear
    // of the shadow, so it shows the same ground unshaded. The check below asks for a gap of more
    // than 10 levels, beyond mere rounding.
    Pixel open = at(static_cast<int>(farAway.x), static_cast<int>(farAway.y) - 1);
    EXPECT_LT(shade.r + 10, open.r) << "shadow " << shade.r << " vs open ground " << open.r;
    EXPECT_EQ(app->renderer().lastFrame().shadows, 1);
}

TEST_F(GlRendererTest, TheBoxSeenFromTheRightSideAppearsRightOfCentre) {
    buildScene();
    engine::SceneObject* marker = world.createObject("Marker");
    // The marker is placed along the camera's own right vector, not along a world axis, so a
    // mirrored view would put it in the left half and fail the test.
    marker->transform().setPosition(camera->transform().right() * 2.5f + glm::vec3(0, 0.5f, 0));
    marker->addComponent<engine::MeshRenderer>(engine::makeBox(glm::vec3(0.6f)),
                                               glm::vec4(0.1f, 0.9f, 0.1f, 1));
    frame();
    // The green marker sits on the camera's right, so it must land right of the middle.
    int greenLeft = 0, greenRight = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel p = at(x, y);
            // Green has to be more than twice both other channels. The grey ground, the red box
            // and the sky, whose blue is twice its green, all fail that, so what is counted
            // belongs to the marker.
            if (p.g > 80 && p.g > p.r * 2 && p.g > p.b * 2)
                (x < width / 2 ? greenLeft : greenRight)++;
        }
    }
    EXPECT_GT(greenRight, 20);
    EXPECT_EQ(greenLeft, 0);
}

TEST_F(GlRendererTest, HiddenAndCulledRenderersAreNotDrawn) {
    engine::MeshRenderer* box = buildScene();
    engine::SceneObject* behind = world.createObject("Behind");
    // The camera stands at z -7 and looks towards the origin, so z -20 is 13 units behind its
    // back.
    behind->transform().setPosition({0, 3, -20});
    behind->addComponent<engine::MeshRenderer>(engine::makeBox());
    box->setEnabled(false);
    frame();
    glm::vec3 centre = camera->worldToScreenPoint({0, 0.5f, 0});
    Pixel c = at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    // Grey has nearly equal red and green, while the box would leave red far ahead.
    EXPECT_LT(std::abs(c.r - c.g), 5) << "only the ground is left where the box stood";
    // Of the three renderers the ground is drawn and the one behind the camera is culled. The
    // disabled box appears in neither count.
    EXPECT_EQ(app->renderer().lastFrame().meshesDrawn, 1);
    EXPECT_EQ(app->renderer().lastFrame().meshesCulled, 1);
}

// Nearer runs are drawn first and what encloses the scene last, whatever order they were met
// in: a poster flush with the wall behind it, facing the camera squarely so that both have
// the very same depth, is drawn before the wall and loses the tie to it.
TEST_F(GlRendererTest, RunsAreDrawnNearestFirstAndTheEnclosingOnesLast) {
    engine::SceneObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    camera = cam->addComponent<engine::Camera>();
    cam->transform().setPosition({0, 0, -6});
    cam->transform().lookAt({0, 0, 0});
    // The wall is created before the poster. Drawn in that order the poster would come last, win
    // the tie in depth and leave a red centre, so a grey one shows that the runs were sorted.
    world.createObject("Wall")->addComponent<engine::MeshRenderer>(
        engine::makeBox({8.0f, 8.0f, 0.2f}), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    world.createObject("Poster")->addComponent<engine::MeshRenderer>(
        engine::makeBox({1.0f, 1.0f, 0.2f}), glm::vec4(0.9f, 0.1f, 0.1f, 1));
    frame();
    // Both boxes are 0.2 thick and centred on the origin, so their front faces share the plane z
    // -0.1.
    glm::vec3 centre = camera->worldToScreenPoint({0, 0, -0.1f});
    Pixel c = at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_LT(std::abs(c.r - c.g), 5) << "the poster, met last, was drawn last";
}

TEST_F(GlRendererTest, ASmallRoundPartIsDrawnWithItsStandInAndANearOneInFull) {
    buildScene();
    auto ball = engine::makeSphere(0.1f, 16, 10);
    ball->coarse = engine::makeSphere(0.1f, 8, 5);
    ball->coarseBelow = engine::coarseBelowShare(8);
    engine::SceneObject* o = world.createObject("Ball");
    o->addComponent<engine::MeshRenderer>(ball, glm::vec4(0.9f, 0.9f, 0.1f, 1));
    // The ground plane is 2 triangles and the box 6 faces of 2, which makes 12. Whatever the total
    // holds beyond these 14 belongs to the ball.
    const int groundAndBox = 2 + 12;
    struct Case {
        const char* where;
        glm::vec3 at;
        std::size_t triangles;
    };
    // With the camera at (0, 3, -7) the first place is about 7.3 units away and the second about
    // 1.1.
    const Case cases[] = {
        {"by the box, seven metres off", {1.0f, 1.0f, 0.0f}, ball->coarse->triangleCount()},
        {"a step from the camera", {0.0f, 2.6f, -6.0f}, ball->triangleCount()}};
    // The same object is moved between the frames, so the choice has to be made anew for each
    // frame: a ball drawn coarse in the first must be drawn in full in the second.
    for (const Case& c : cases) {
        o->transform().setPosition(c.at);
        frame();
        EXPECT_EQ(app->renderer().lastFrame().meshTriangles,
                  groundAndBox + static_cast<int>(c.triangles))
            << c.where;
    }
}

TEST_F(GlRendererTest, DebrisFliesAsSmallLitMeshesBetweenGlowingSparks) {
    buildScene();
    // Sets up an emitter whose particles can be found again: they do not move, keep one size and
    // colour, and live for 5 seconds, far longer than the single frame drawn.
    auto emitter = [&](glm::vec3 at, glm::vec4 colour, bool asMeshes) {
        engine::SceneObject* o = world.createObject("Effect");
        o->transform().setPosition(at);
        auto* e = o->addComponent<engine::ParticleEmitter>();
        // A mesh makes the particles fly as debris; without one they are drawn as sparks.
        if (asMeshes) e->mesh = engine::makeBox();
        e->burstCount = asMeshes ? 1 : 20;
        // With no speed the particles stay where the emitter is, so projecting its position gives
        // a pixel they cover.
        e->speedMin = e->speedMax = 0.0f;
        e->startSize = e->endSize = 0.8f;
        e->startColour = e->endColour = colour;
        e->lifetimeMin = e->lifetimeMax = 5.0f;
    };
    // Sparks, then debris, then sparks again: each kind must find its own drawing state.
    emitter({-2, 1.5f, 0}, {1, 1, 0.2f, 1}, false);
    emitter({2, 1.5f, 0}, {0.1f, 0.2f, 1.0f, 1.0f}, true);
    emitter({0, 2.5f, 0}, {1, 1, 0.2f, 1}, false);
    frame();
    // Two bursts of 20 sparks and one piece of debris make 41, so both kinds go into the same
    // count.
    EXPECT_EQ(app->renderer().lastFrame().particles, 41);
    glm::vec3 d = camera->worldToScreenPoint({2, 1.5f, 0});
    Pixel debris = at(static_cast<int>(d.x), static_cast<int>(d.y));
    EXPECT_GT(debris.b, 100);
    // Debris is lit, so its blue may fall below the full value it was given. The ratio to red
    // still shows that it kept its own colour.
    EXPECT_GT(debris.b, debris.r * 2);
    // One spark emitter was created before the debris and one after it. Checking both catches
    // drawing state left over from the change of kind in either direction.
    for (glm::vec3 sparks : {glm::vec3(-2, 1.5f, 0), glm::vec3(0, 2.5f, 0)}) {
        glm::vec3 p = camera->worldToScreenPoint(sparks);
        Pixel c = at(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_GT(c.r, 200);
        EXPECT_GT(c.g, 200);
    }
}

TEST_F(GlRendererTest, SeeThroughObjectsBlendOverWhatIsBehindThem) {
    engine::MeshRenderer* box = buildScene();
    engine::SceneObject* glass = world.createObject("Glass");
    glass->transform().setPosition({0, 0.5f, -1.5f});  // between the camera and the red box
    // The alpha of 0.5 is what makes the box see-through, and it is thin and wide enough to cover
    // the red box behind it.
    glass->addComponent<engine::MeshRenderer>(engine::makeBox({2, 2, 0.1f}),
                                              glm::vec4(0, 0, 1, 0.5f));
    frame();
    glm::vec3 centre = camera->worldToScreenPoint(box->transform().position());
    Pixel c = at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    // The glass has no red of its own, and the box's blue of 0.1 is only about 26 of 255. So the
    // red has to come through from behind and the blue from the glass.
    EXPECT_GT(c.r, 40) << "the red box shows through";
    EXPECT_GT(c.b, 40) << "tinted blue by the glass";
}

TEST_F(GlRendererTest, FogFadesFarObjectsIntoTheFogColour) {
    buildScene();
    // The settings belong to this test's world and go away with it, so they need no putting back.
    engine::RenderSettings& s = world.system<engine::RenderSettings>();
    s.fog = true;
    s.fogColour = {0.0f, 1.0f, 1.0f};
    s.fogStart = 0.5f;
    // The box is about 7.4 units from the camera, well past the end of the fog at 1. It must
    // therefore take on the fog colour entirely: no red, full green.
    s.fogEnd = 1.0f;
    frame();
    glm::vec3 centre = camera->worldToScreenPoint({0, 0.5f, 0});
    Pixel c = at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_LT(c.r, 10);
    EXPECT_GT(c.g, 245);
}

TEST_F(GlRendererTest, WidgetsDrawOverTheSceneWithRadialFills) {
    buildScene();
    engine::UiDrawList list;
    engine::UiDrawItem panel;
    // Rectangles are x, y, width and height from the bottom-left, so this one covers x 10 to 70
    // and y 10 to 50, and the pixel (40, 30) is its middle.
    panel.screenRect = {10, 10, 60, 40};
    panel.color = {0, 1, 0, 1};
    list.items.push_back(panel);
    engine::UiDrawItem dial;  // a quarter of a dial, from the top, clockwise
    dial.screenRect = {100, 60, 80, 80};
    dial.color = {1, 0, 1, 1};
    dial.imageType = engine::ImageType::Filled;
    dial.fillMethod = engine::FillMethod::Radial360;
    dial.fillOrigin = static_cast<int>(engine::Origin360::Top);
    // The dial covers x 100 to 180 and y 60 to 140, with its centre at (140, 100). A quarter turn
    // clockwise from the top fills the part right of and above that centre, where (160, 120) lies;
    // (120, 120) and (160, 80) are in other quarters.
    dial.fillAmount = 0.25f;
    list.items.push_back(dial);
    engine::UiDrawItem bar = panel;  // a bar filled 30% from the left
    bar.screenRect = {200, 10, 100, 20};
    bar.color = {1, 1, 1, 1};
    bar.imageType = engine::ImageType::Filled;
    bar.fillMethod = engine::FillMethod::Horizontal;
    // 30% of a width of 100 from x 200 ends at x 230, so (215, 20) is inside the filled part and
    // (260, 20) beyond it.
    bar.fillAmount = 0.3f;
    list.items.push_back(bar);
    // The source hands out a pointer to the local list, which therefore has to live until the
    // frame has been drawn.
    app->renderer().setUiSource([&](engine::World&) { return &list; });
    frame();

    Pixel p = at(40, 30);
    // Widgets are not lit, so unlike the meshes they can be checked for exact values.
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.g, 255);
    EXPECT_EQ(p.b, 0);
    Pixel upperRight = at(160, 120);  // top-right quarter: filled
    Pixel upperLeft = at(120, 120);
    Pixel lowerRight = at(160, 80);
    EXPECT_EQ(upperRight.r, 255);
    EXPECT_EQ(upperRight.b, 255);
    // The scene is seen where the dial is not filled, so the checks rule out only the dial's full
    // blue instead of expecting a set colour.
    EXPECT_NE(upperLeft.b, 255);
    EXPECT_NE(lowerRight.b, 255);
    EXPECT_EQ(at(215, 20).g, 255);
    EXPECT_NE(at(260, 20).g, 255);
    EXPECT_EQ(app->renderer().lastFrame().widgets, 3);
}

TEST_F(GlRendererTest, PicturesByNameColourWidgetsAndMeshes) {
    // A 2x2 picture: top row red, bottom row blue.
    const std::vector<std::uint8_t> pixels2x2 = {255, 0, 0,   255, 255, 0, 0,   255,
                                                 0,   0, 255, 255, 0,   0, 255, 255};
    engine::RgbaPicture flag(2, 2, pixels2x2);
    engine::Resources& resources = world.system<engine::Resources>();
    // The same bytes serve twice: registered under a name for the sprite and the box's texture,
    // and as a local picture to which the raw image points directly.
    resources.registerPicture("flag", engine::RgbaPicture(2, 2, pixels2x2));
    engine::MeshRenderer* box = buildScene();
    // White leaves the picture's own colours untinted.
    box->colour = glm::vec4(1.0f);
    box->texture = "flag";
    engine::UiDrawList list;
    engine::UiDrawItem image;
    image.screenRect = {10, 10, 100, 100};
    image.sprite = "flag";
    list.items.push_back(image);
    engine::UiDrawItem missing = image;  // an unknown picture leaves the plain colour
    missing.screenRect = {150, 10, 20, 20};
    missing.sprite = "no such picture";
    missing.color = {0, 1, 0, 1};
    list.items.push_back(missing);
    engine::UiDrawItem raw;  // a raw image shows the lower half of the picture only
    raw.kind = engine::UiDrawKind::RawImage;
    raw.picture = &flag;
    // The rectangle is x, y, width and height as shares of the picture, with y counted from the
    // bottom, so a height of 0.5 keeps the blue row.
    raw.uvRect = {0, 0, 1, 0.5f};
    raw.screenRect = {200, 10, 40, 40};
    list.items.push_back(raw);
    app->renderer().setUiSource([&](engine::World&) { return &list; });
    frame();
    // The picture is stretched over y 10 to 110 and its rows meet at y 60. Both samples stay 35
    // pixels from there, clear of any blending between the rows.
    Pixel top = at(60, 95), bottom = at(60, 25);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(top.b, 50);
    EXPECT_GT(bottom.b, 200);
    EXPECT_LT(bottom.r, 50);
    EXPECT_EQ(at(160, 20).g, 255);
    Pixel rawMiddle = at(220, 30);
    EXPECT_GT(rawMiddle.b, 200) << "the raw image shows the lower row";
    EXPECT_LT(rawMiddle.r, 50);
    // The front face runs from y 0 to 1, so a height of 0.25 falls in the lower half of the
    // picture.
    glm::vec3 onBox = camera->worldToScreenPoint({0.0f, 0.25f, -0.5f});  // lower front face
    Pixel face = at(static_cast<int>(onBox.x), static_cast<int>(onBox.y));
    EXPECT_GT(face.b, face.r + 30) << "the box wears the picture's blue lower row";
}

TEST_F(GlRendererTest, MaskedWidgetsDrawOnlyInsideTheirMask) {
    // No scene and no camera are set up here, so the pixels without a widget are expected to read
    // 0.
    engine::UiDrawList list;
    engine::UiDrawItem item;
    item.screenRect = {0, 0, 200, 100};
    item.color = {1, 1, 1, 1};
    item.clipped = true;
    // The mask covers x 50 to 90 and y 20 to 50, with the far edges left out. The pixel (89, 49)
    // is the last one inside, (45, 30) lies to its left and (60, 55) above it, both within the
    // widget itself.
    item.clipRect = {50, 20, 40, 30};
    list.items.push_back(item);
    engine::UiDrawItem after;  // an unmasked widget after it draws everywhere again
    after.screenRect = {250, 0, 20, 20};
    after.color = {1, 0, 0, 1};
    list.items.push_back(after);
    app->renderer().setUiSource([&](engine::World&) { return &list; });
    frame();
    EXPECT_EQ(at(60, 30).g, 255);
    EXPECT_EQ(at(89, 49).g, 255);
    EXPECT_EQ(at(45, 30).g, 0);
    EXPECT_EQ(at(60, 55).g, 0);
    EXPECT_EQ(at(255, 5).r, 255);
}

TEST_F(GlRendererTest, LabelsDrawTheirTextInTheirColourWhereTheyAreAligned) {
    if (!app->renderer().ui().text().available()) GTEST_SKIP() << "no fonts installed";
    const char* texts[] = {"Play", "Играть", "Chơi", "العب", "开始", "ゲーム"};
    engine::UiDrawList list;
    for (int i = 0; i < 6; ++i) {
        engine::UiDrawItem label;
        label.kind = engine::UiDrawKind::Label;
        label.text = texts[i];
        label.fontSize = 20;
        label.color = {1, 1, 0, 1};
        label.alignment = engine::TextAlignment::MiddleCenter;
        // The labels stand in two rows of three, each 100 wide and 40 high. They touch but do not
        // overlap, so the pixels counted in a rectangle belong to its own label.
        label.screenRect = {static_cast<float>(i % 3) * 100.0f + 10.0f, i < 3 ? 120.0f : 40.0f, 100,
                            40};
        list.items.push_back(label);
    }
    app->renderer().setUiSource([&](engine::World&) { return &list; });
    frame();
    EXPECT_EQ(app->renderer().lastFrame().widgets, 6);
    for (const engine::UiDrawItem& item : list.items) {
        SCOPED_TRACE(std::string(item.text));
        int yellow = 0, outside = 0;
        const engine::UiRect& r = item.screenRect;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                Pixel p = at(x, y);
                // Only nearly full yellow counts, which leaves out the softened edges of the
                // letters.
                bool isYellow = p.r > 200 && p.g > 200 && p.b < 60;
                // The rectangle reaches 50 pixels to each side of its middle. Yellow within 40
                // counts as centred, and the strips of about 10 at both ends must stay empty.
                bool centred = std::abs(x - (r.x + r.width / 2)) < 40;
                (centred ? yellow : outside) += isYellow;
            }
        }
        EXPECT_GT(yellow, 40);
        EXPECT_EQ(outside, 0) << "centred text stays near the middle";
    }
    app->renderer().setUiSource(nullptr);
}

TEST_F(GlRendererTest, TheWorldsCanvasIsDrawnWithoutBeingAskedFor) {
    // The canvas is created and laid out before any frame has brought in the screen size, so it is
    // given by hand.
    world.input().screenSize = {kWidth, kHeight};
    engine::SceneObject* canvas = engine::createCanvas(world, "Canvas");
    engine::SceneObject* panel = engine::createWidget(world, "Panel", canvas);
    // Centred, 640x360 reference units: half of the screen each way.
    engine::layOut(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {640, 360});
    panel->addComponent<engine::Image>()->color = {0, 0, 1, 1};
    frame();
    // Each call of frame() refills the pixels, so the checks below see the second frame.
    frame();
    EXPECT_EQ(at(kWidth / 2, kHeight / 2).b, 255);
    // The panel is 160x90 pixels around (160, 90), so it spans x 80 to 240 and y 45 to 135. This
    // point, (230, 125), is near its corner and the next, (250, 90), just beyond its right edge.
    EXPECT_EQ(at(kWidth / 2 + 70, kHeight / 2 + 35).b, 255);
    EXPECT_EQ(at(kWidth / 2 + 90, kHeight / 2).b, 0) << "outside the panel";
}

TEST_F(GlRendererTest, ScreenshotWritesAPng) {
    buildScene();
    // The steps of frame() are written out here because the screenshot has to be taken after the
    // step and before present.
    ASSERT_TRUE(app->pumpEvents(world.input()));
    world.step(1.0f / 60.0f);
    auto path = std::filesystem::temp_directory_path() / "kestrava_render_test.png";
    // A file left by an earlier run would satisfy the size check below, so it is removed first.
    std::filesystem::remove(path);
    ASSERT_TRUE(app->screenshot(path.string()));
    app->present();
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
    EXPECT_FALSE(app->screenshot("/nonexistent-folder/shot.png")) << "a failed write is reported";
}

// A window without a depth buffer (as opened on a software renderer with few threads) still
// shows what is in front: the scene is drawn into the renderer's own target with one, at any
// scale, also at full size, and copied over the window.
TEST_F(GlRendererTest, AWindowWithoutDepthStillShowsTheNearBoxInFrontOfTheFarOne) {
    GlRenderer& renderer = app->renderer();
    // The renderer is shared with the other tests, so both settings are remembered here and put
    // back before the checks.
    const float scale = renderer.renderScale();
    const bool depth = renderer.windowHasDepth();
    buildScene();
    engine::SceneObject* nearBox = world.createObject("Near");
    // The green box stands between the camera and the red one, so a frame drawn without regard to
    // depth may show red here.
    nearBox->transform().setPosition({0.0f, 0.5f, -2.0f});
    nearBox->addComponent<engine::MeshRenderer>(engine::makeBox(glm::vec3(0.8f)),
                                                glm::vec4(0.1f, 0.9f, 0.1f, 1));
    renderer.setRenderScale(1.0f);
    renderer.setWindowHasDepth(true);
    frame();
    // The count is copied now because the next frame replaces it. Both frames draw the same world
    // at full size, so the one extra call in the second is the copy over the window.
    const int drawsStraightIntoTheWindow = renderer.lastFrame().drawCalls;
    renderer.setWindowHasDepth(false);
    frame();
    renderer.setWindowHasDepth(depth);
    renderer.setRenderScale(scale);
    EXPECT_EQ(renderer.lastFrame().drawCalls, drawsStraightIntoTheWindow + 1)
        << "drawn into the window instead of copied over it";
    glm::vec3 centre = camera->worldToScreenPoint({0.0f, 0.5f, -2.0f});
    Pixel c = at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(c.g, c.r * 2) << "the far red box was drawn over the near green one";
}

// Below full size the scene's target is stretched over the window: at half size each of its
// pixels becomes a square of four, and the red box stays where it is at full size.
TEST_F(GlRendererTest, AHalfSizeSceneIsStretchedOverTheWholeWindowInSquaresOfFour) {
    GlRenderer& renderer = app->renderer();
    const float scale = renderer.renderScale();
    buildScene();
    renderer.setRenderScale(0.5f);
    frame();
    renderer.setRenderScale(scale);
    const glm::vec3 centre = camera->worldToScreenPoint({0.0f, 0.5f, 0.0f});
    Pixel box = at(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(box.r, box.g * 2) << "the box is not at its place";
    Pixel corner = at(kWidth - 1, kHeight - 1);
    EXPECT_GT(corner.b, corner.r) << "the sky does not reach the far corner";
    int unlike = 0;
    // The squares start at even coordinates, and 320 and 180 are both even, so 160 * 90 squares
    // cover the window with none cut off. The other three pixels of a square must equal its first
    // one exactly, which a smoothed stretch would not give.
    for (int y = 0; y + 1 < kHeight; y += 2) {
        for (int x = 0; x + 1 < kWidth; x += 2) {
            const Pixel a = at(x, y);
            for (const Pixel& b : {at(x + 1, y), at(x, y + 1), at(x + 1, y + 1)})
                if (b.r != a.r || b.g != a.g || b.b != a.b) ++unlike;
        }
    }
    EXPECT_EQ(unlike, 0) << "pixels of one square differ: the stretch is smoothed or shifted";
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Phones have GLES 3.0: the same shaders must build and draw there.
TEST(GlesContext, DrawsTheSameSceneWithTheGlesShaders) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // GoogleTest finishes one suite before it begins another, so the shared window of the tests
    // above is not open alongside this one. The app is declared before the world and so outlives
    // it.
    WindowApp app;
    WindowOptions options;
    options.width = 160;
    options.height = 90;
    options.hidden = true;
    options.gles = true;
    options.frameRate = 0;
    if (!app.open(options)) GTEST_SKIP() << "no offscreen GLES 3.0 context on this machine";
    EXPECT_TRUE(app.isGles());
    engine::World world;
    app.install(world);
    engine::SceneObject* cam = world.createObject("Main Camera");
    cam->setTag("MainCamera");
    auto* camera = cam->addComponent<engine::Camera>();
    // The camera is not turned, so it looks straight ahead from one unit up and sees the box below
    // the middle of the picture. The projection below finds the right pixel.
    cam->transform().setPosition({0, 1, -4});
    world.createObject("Box")->addComponent<engine::MeshRenderer>(engine::makeBox(),
                                                                  glm::vec4(0.1f, 0.9f, 0.1f, 1));
    ASSERT_TRUE(app.pumpEvents(world.input()));
    world.step(1.0f / 60.0f);
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(app.readPixels(rgba, w, h));
    glm::vec3 p = camera->worldToScreenPoint({0, 0, 0});
    // The rows are turned over as in the fixture's at(): the point counts from the bottom, the
    // buffer from the top.
    std::size_t i =
        (static_cast<std::size_t>(h - 1 - static_cast<int>(p.y)) * static_cast<std::size_t>(w) +
         static_cast<std::size_t>(p.x)) *
        4;
    EXPECT_GT(rgba[i + 1], 100);
    EXPECT_LT(rgba[i], 60);
    app.present();
}

}  // namespace
}  // namespace platform
