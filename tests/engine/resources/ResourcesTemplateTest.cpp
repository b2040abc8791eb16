// Templates: every spawn is a fresh copy at the asked pose, under the asked parent.
#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// Carries state of its own in each copy: hits shows whether two spawns share data, and started
// shows whether a copy went through the normal component start.
class Tally : public Component {
    KE_COMPONENT(Tally, Component)

  public:
    int hits = 0;
    bool started = false;
    void start() override { started = true; }
};

class ResourcesTemplates : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder captures nothing and works only on the world it is handed, so it can run
        // once for each spawn. It returns the root, and the pose asked for is applied to that
        // object.
        resources.registerTemplate("Enemy", [](World& w) {
            SceneObject* root = w.createObject("Enemy");
            root->setTag("Enemy");
            root->addComponent<Tally>();
            SceneObject* hand = w.createObject("Hand", root);
            // The offset of half a unit sideways and one up makes a turn of the root visible in
            // the child's world position.
            hand->transform().setLocalPosition({0.5f, 1.0f, 0.0f});
            return root;
        });
    }

    World world;
    Resources& resources = world.system<Resources>();
};

// Compares axis by axis with a tolerance of 0.0001, since rotated positions carry rounding errors.
bool near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(ResourcesTemplates, EachSpawnIsAnIndependentCopyAtItsPose) {
    // A quarter turn about the y axis. The four-number glm::quat constructor takes w first, so (1,
    // 0, 0, 0) in the calls below is no rotation at all.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    SceneObject* a = resources.spawn("Enemy", {1, 0, 0}, glm::quat(1, 0, 0, 0));
    SceneObject* b = resources.spawn("Enemy", {5, 0, 2}, turned);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(near(a->transform().position(), {1, 0, 0}));
    EXPECT_TRUE(near(b->transform().position(), {5, 0, 2}));
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is what must be 1.
    EXPECT_NEAR(std::fabs(glm::dot(b->transform().rotation(), turned)), 1.0f, 1e-5f);
    // The child comes along and turns with its own copy only.
    EXPECT_TRUE(near(a->findChild("Hand")->transform().position(), {1.5f, 1, 0}));
    // The quarter turn takes the offset (0.5, 1, 0) to (0, 1, -0.5); added to (5, 0, 2) that gives
    // (5, 1, 1.5).
    EXPECT_TRUE(near(b->findChild("Hand")->transform().position(), {5, 1, 1.5f}));

    a->getComponent<Tally>()->hits = 3;
    EXPECT_EQ(b->getComponent<Tally>()->hits, 0);
    world.destroy(a);
    // One frame lets the surviving copy start and settles the destruction of the other before the
    // tag search counts what is left.
    world.runFrames(1);
    EXPECT_FALSE(b->isDestroyed());
    EXPECT_TRUE(b->getComponent<Tally>()->started);
    EXPECT_EQ(world.findAllWithTag("Enemy").size(), 1u);
}

TEST_F(ResourcesTemplates, ASpawnUnderAParentTakesTheWorldPoseAndFollowsIt) {
    SceneObject* arena = world.createObject("Arena");
    arena->transform().setPosition({10, 0, 0});
    arena->transform().setEulerAngles({0, 90, 0});
    // The pose is meant in world space. Read as local to the turned arena, (12, 0, 3) would land
    // at (13, 0, -12); the right local position is (-3, 0, 2).
    SceneObject* e = resources.spawn("Enemy", {12, 0, 3}, glm::quat(1, 0, 0, 0), arena);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->parent(), arena);
    EXPECT_TRUE(near(e->transform().position(), {12, 0, 3}));
    EXPECT_NEAR(std::fabs(glm::dot(e->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-5f);
    // Moving the parent afterwards proves that the spawn is really attached and was not just
    // placed once.
    arena->transform().translate({0, 2, 0});
    EXPECT_TRUE(near(e->transform().position(), {12, 2, 3}));

    // Without a pose the template keeps its own, relative to the parent.
    SceneObject* local = resources.spawn("Enemy", arena);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->parent(), arena);
    // The builder never moves its root, so the template's own pose is the origin of the parent.
    EXPECT_TRUE(near(local->transform().localPosition(), {0, 0, 0}));
}

TEST_F(ResourcesTemplates, AnUnknownOrBrokenTemplateIsLoggedAndGivesNull) {
    Log::clear();
    EXPECT_EQ(resources.spawn("Dragon", {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(Log::contains("no template named \"Dragon\""));
    EXPECT_FALSE(resources.hasTemplate("Dragon"));
    EXPECT_TRUE(resources.hasTemplate("Enemy"));

    resources.registerTemplate("Empty", [](World&) { return nullptr; });
    // The explicit return type is needed: a lambda that only throws would be deduced to return
    // void. The exception must end inside spawn, which logs its text and gives null.
    resources.registerTemplate("Throws",
                               [](World&) -> SceneObject* { throw std::runtime_error("no rig"); });
    EXPECT_EQ(resources.spawn("Empty"), nullptr);
    EXPECT_TRUE(Log::contains("template \"Empty\" built nothing"));
    EXPECT_EQ(resources.spawn("Throws"), nullptr);
    EXPECT_TRUE(Log::contains("template \"Throws\" failed to build: no rig"));
    // The names come back sorted, not in order of registration: "Enemy" was registered first, in
    // SetUp.
    EXPECT_EQ(resources.templateNames(), (std::vector<std::string>{"Empty", "Enemy", "Throws"}));
}

TEST_F(ResourcesTemplates, ClipsAreFoundByName) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "punch_1";
    // With no name given, the clip is filed under its own name field, so that must be set
    // beforehand. The second call files the same shared clip under another name.
    resources.registerClip(clip);
    resources.registerClip("alias", clip);
    EXPECT_EQ(resources.clip("punch_1"), clip);
    EXPECT_EQ(resources.clip("alias"), clip);
    EXPECT_EQ(resources.clip("kick_1"), nullptr);
    EXPECT_FALSE(resources.hasClip("kick_1"));
}

}  // namespace
}  // namespace engine
