/*
 * Exercises the render side of a World without drawing anything. A counting Renderer shows when
 * RenderSystem calls it, and the component lists show which mesh renderers and cameras it
 * currently knows. Two further tests compute a blob shadow and fog amounts directly from
 * RenderSettings, with no frame run. Systems are fetched from the World by type, and components
 * reach the lists through being added, enabled, disabled or destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// Overrides render alone, so readPixels gets the base class's answer, which has to be a refusal.
class CountingRenderer : public Renderer {
  public:
    void render(World& w) override {
        ++frames;
        world = &w;
    }
    int frames = 0;
    World* world = nullptr;
};

TEST(RenderSystem, CallsTheInstalledRendererOncePerFrameAndRunsWithoutOne) {
    World world;
    RenderSystem& rs = world.system<RenderSystem>();
    world.runFrames(3);
    EXPECT_EQ(rs.framesRendered(), 0u);
    std::vector<std::uint8_t> pixels;
    int w = 0, h = 0;
    EXPECT_FALSE(rs.readPixels(pixels, w, h));

    // Shared ownership lets the test read the counters while the system holds the renderer too.
    auto renderer = std::make_shared<CountingRenderer>();
    rs.setRenderer(renderer);
    world.runFrames(4);
    // The three frames run before installation are not made up for.
    EXPECT_EQ(renderer->frames, 4);
    EXPECT_EQ(renderer->world, &world);
    EXPECT_FALSE(rs.readPixels(pixels, w, h)) << "a renderer without pixels says so";
}

TEST(BlobShadow, SitsOnTheGroundAndFadesWithHeight) {
    World world;
    RenderSettings& settings = world.system<RenderSettings>();
    settings.groundHeight = 0.0f;
    SceneObject* o = world.createObject("Fighter");
    auto* r = o->addComponent<MeshRenderer>(makeBox({1, 2, 1}));
    EXPECT_FALSE(r->blobShadow(settings)) << "off unless asked for";
    r->castShadow = true;

    struct Case {
        float bottom;
        bool has;
    };
    // Starts high so that the first shadow has something to be fainter than.
    float lastOpacity = 2.0f;
    // The heights must rise from case to case, because each opacity is compared with the one
    // before. A bottom at 3 still casts and one at 4.5 does not, so the cut-off lies between them;
    // below the ground there is no shadow.
    for (Case c : {Case{0.0f, true}, Case{1.0f, true}, Case{3.0f, true}, Case{4.5f, false},
                   Case{-1.0f, false}}) {
        // The box is 2 high, so its origin sits 1 above its bottom.
        o->transform().setPosition({3, c.bottom + 1.0f, -2});
        auto s = r->blobShadow(settings);
        ASSERT_EQ(s.has_value(), c.has) << "bottom at " << c.bottom;
        if (!s) continue;
        EXPECT_EQ(s->centre, glm::vec3(3, 0, -2));
        EXPECT_GT(s->radius, 0.5f);
        EXPECT_LT(s->opacity, lastOpacity);
        lastOpacity = s->opacity;
    }
    // Puts the bottom back at height 0, where a shadow was found above, so only the disabling can
    // take it away.
    o->transform().setPosition({0, 1, 0});
    r->setEnabled(false);
    EXPECT_FALSE(r->blobShadow(settings)) << "a hidden object casts nothing";
}

TEST(RenderSettings, FogIsLinearBetweenItsDistances) {
    World world;
    RenderSettings& s = world.system<RenderSettings>();
    EXPECT_EQ(s.fogAmount(1000.0f), 0.0f);
    s.fog = true;
    s.fogStart = 10.0f;
    s.fogEnd = 30.0f;
    EXPECT_EQ(s.fogAmount(5.0f), 0.0f);
    // (20 - 10) / (30 - 10) = 0.5.
    EXPECT_FLOAT_EQ(s.fogAmount(20.0f), 0.5f);
    EXPECT_EQ(s.fogAmount(40.0f), 1.0f);
    s.fogEnd = s.fogStart;  // a wall of fog instead of a division by zero
    EXPECT_EQ(s.fogAmount(9.0f), 0.0f);
    EXPECT_EQ(s.fogAmount(10.0f), 1.0f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(RenderSystem, ListsOnlyWhatIsSwitchedOnAndForgetsTheDestroyed) {
    World world;
    RenderSystem& rs = world.system<RenderSystem>();
    SceneObject* a = world.createObject("A");
    SceneObject* b = world.createObject("B");
    auto* ra = a->addComponent<MeshRenderer>(makeBox());
    auto* rb = b->addComponent<MeshRenderer>(makeBox());
    auto* cam = b->addComponent<Camera>();
    EXPECT_EQ(rs.meshRenderers(), (std::vector<MeshRenderer*>{ra, rb}));
    EXPECT_EQ(rs.cameras(), (std::vector<Camera*>{cam}));

    // One renderer is switched off by itself, the other together with the camera through their
    // object; both ways must empty the lists.
    ra->setEnabled(false);
    b->setActive(false);
    EXPECT_TRUE(rs.meshRenderers().empty());
    EXPECT_TRUE(rs.cameras().empty());

    ra->setEnabled(true);
    b->setActive(true);
    EXPECT_EQ(rs.meshRenderers().size(), 2u);
    world.destroy(b);
    // A frame is run after destroy before the lists are read. From here on b, rb and cam point to
    // destroyed things and are not used again.
    world.runFrames(1);
    EXPECT_EQ(rs.meshRenderers(), (std::vector<MeshRenderer*>{ra}));
    EXPECT_TRUE(rs.cameras().empty());
}

}  // namespace
}  // namespace engine
