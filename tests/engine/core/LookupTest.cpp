/*
 * Checks what a world's lookups return while objects are tagged, disabled, reparented, destroyed
 * or swapped out by scene loads. Each test builds its own World, changes it through SceneObject
 * calls and compares the pointers it gets back, so nothing carries over between tests. Scenes are
 * lambdas registered under a name and run against the world when that name is loaded, while a
 * background load moves on as the world is stepped. The last test runs one accessor against worlds
 * holding no, one and two matching components.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneLoad.h"
#include "engine/core/SingleInstance.h"
#include "tests/support/Recorder.h"

using engine::SceneObject;
using engine::World;

namespace {
// Neither component holds data: the searches are judged by which pointer they return, and two
// types show that one is not taken for the other.
struct Health : engine::Component {
    KE_COMPONENT(Health, engine::Component)
};
struct Shield : engine::Component {
    KE_COMPONENT(Shield, engine::Component)
};
}  // namespace

TEST(Lookup, TagsFindActiveObjectsInCreationOrder) {
    World world;
    SceneObject* a = world.createObject("a");
    SceneObject* b = world.createObject("b");
    SceneObject* c = world.createObject("c");
    for (SceneObject* o : {a, b, c})
        o->setTag("Enemy");
    // The middle object keeps its tag but turns inactive, so the list must skip it and still keep
    // a before c.
    b->setActive(false);
    EXPECT_EQ(world.findWithTag("Enemy"), a);
    EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<SceneObject*>{a, c}));
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
}

// The world keeps a list per tag: a retag, a late tag and a destruction must all keep it
// right, and the order stays the objects' creation order whatever order they were tagged in.
TEST(Lookup, TagListsFollowRetagsAndDestruction) {
    World world;
    SceneObject* a = world.createObject("a");
    SceneObject* b = world.createObject("b");
    SceneObject* c = world.createObject("c");
    // Tagged as c, a, b on purpose: a list that merely appended on tagging would return that order
    // instead of a, b, c.
    for (SceneObject* o : {c, a, b})
        o->setTag("Enemy");
    EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<SceneObject*>{a, b, c}));
    // A retag has two halves, leaving the old list and joining the new one; the next two checks
    // cover one each.
    a->setTag("Player");
    EXPECT_EQ(world.findWithTag("Enemy"), b);
    EXPECT_EQ(world.findWithTag("Player"), a);
    b->setTag(std::string(SceneObject::kUntagged));
    EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<SceneObject*>{c}));
    EXPECT_EQ(world.findWithTag("Untagged"), b);  // the default tag is still found
    // c is the last Enemy, so its destruction must leave an empty list and no pointer to the freed
    // object.
    world.destroyImmediate(c);
    EXPECT_EQ(world.findWithTag("Enemy"), nullptr);
    SceneObject* d = world.createObject("d");
    d->setTag("Enemy");
    world.destroy(d);
    EXPECT_EQ(world.findWithTag("Enemy"), nullptr) << "asked to go, it is no longer found";
    // Lets the pending destruction of d be carried out, so the last check sees a list that d has
    // really left.
    world.step(0.016f);
    SceneObject* e = world.createObject("e");
    e->setTag("Enemy");
    EXPECT_EQ(world.findAllWithTag("Enemy"), (std::vector<SceneObject*>{e}));
}

TEST(Lookup, ComponentsOnChildrenAndParents) {
    World world;
    SceneObject* unit = world.createObject("unit");
    // Three levels, unit > model > hand, make both searches pass through an object that has
    // neither component.
    SceneObject* model = world.createObject("model", unit);
    SceneObject* hand = world.createObject("hand", model);
    auto* health = unit->addComponent<Health>();
    auto* shield = hand->addComponent<Shield>();

    EXPECT_EQ(unit->getComponentInChildren<Shield>(), shield);
    EXPECT_EQ(hand->getComponentInParent<Health>(), health);
    EXPECT_EQ(model->getComponent<Health>(), nullptr);
    EXPECT_EQ(unit->findChild("model/hand"), hand);

    // An inactive object hides its components from both kinds of search unless the caller passes
    // true to include it.
    hand->setActive(false);
    EXPECT_EQ(unit->getComponentInChildren<Shield>(), nullptr);
    EXPECT_EQ(unit->getComponentInChildren<Shield>(true), shield);
    EXPECT_EQ(world.findObjectsOfType<Shield>().size(), 0u);
    EXPECT_EQ(world.findObjectsOfType<Shield>(true).size(), 1u);
}

TEST(Transform, ReparentingKeepsOrResetsTheWorldPose) {
    World world;
    SceneObject* parent = world.createObject("parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    SceneObject* kept = world.createObject("kept");
    kept->transform().setPosition({1, 2, 3});
    SceneObject* moved = world.createObject("moved");
    moved->transform().setPosition({1, 2, 3});

    // With true the world position stays (1, 2, 3) and the local one is recomputed; with false the
    // numbers (1, 2, 3) are kept as local ones, so the object moves.
    kept->transform().setParent(&parent->transform(), true);
    moved->transform().setParent(&parent->transform(), false);

    glm::vec3 k = kept->transform().position();
    EXPECT_NEAR(k.x, 1, 1e-4);
    EXPECT_NEAR(k.y, 2, 1e-4);
    EXPECT_NEAR(k.z, 3, 1e-4);
    // Local (1,2,3) rotated 90 degrees about y then moved by the parent.
    glm::vec3 m = moved->transform().position();
    // A quarter turn about y takes (x, y, z) to (z, y, -x): (1, 2, 3) becomes (3, 2, -1), and
    // adding the parent's 10 on x gives (13, 2, -1).
    EXPECT_NEAR(m.x, 13, 1e-4);
    EXPECT_NEAR(m.y, 2, 1e-4);
    EXPECT_NEAR(m.z, -1, 1e-4);

    // A parent inside one's own subtree is refused.
    EXPECT_FALSE(parent->transform().setParent(&kept->transform()));
}

TEST(Scenes, LoadReplacesTheSceneButSurvivorsCarryOver) {
    World world;
    // Counts runs of the menu builder, so the final check can tell that reloading rebuilt scene
    // "1" and not the menu.
    int builds = 0;
    world.registerScene("menu", [&](World& w) {
        ++builds;
        w.createObject("menu_panel")->setTag("menu");
    });
    world.registerScene("1", [&](World& w) { w.createObject("arena")->setTag("arena"); });
    ASSERT_TRUE(world.loadScene("menu"));
    SceneObject* record = world.createObject("game_data");
    SceneObject* inside = world.createObject("inside", record);
    world.dontDestroyOnLoad(inside);  // marks the whole tree
    // A Ref turns false once its object is destroyed, so it can still be tested after the load,
    // when a raw pointer could not.
    engine::Ref<SceneObject> panel(world.findWithTag("menu"));

    ASSERT_TRUE(world.loadScene("1"));
    EXPECT_FALSE(panel);
    EXPECT_NE(world.findWithTag("arena"), nullptr);
    EXPECT_NE(world.find("game_data"), nullptr);
    EXPECT_EQ(world.activeScene(), "1");

    EXPECT_FALSE(world.loadScene("missing"));
    EXPECT_EQ(world.activeScene(), "1");
    world.reloadActiveScene();
    // Exactly one arena means the reload removed the old one before or while building the new; two
    // would mean the old one stayed.
    EXPECT_EQ(world.findAllWithTag("arena").size(), 1u);
    EXPECT_EQ(builds, 1);
}

TEST(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    World world;
    world.registerScene("startup", [](World& w) { w.createObject("logo"); });
    world.registerScene("main_menu", [](World& w) { w.createObject("menu"); });
    world.loadScene("startup");
    auto load = world.loadSceneAsync("main_menu");
    ASSERT_TRUE(load);
    // Set before the first step, so the load has no frame in which it could finish unasked.
    load->allowSceneActivation = false;
    float last = 0.0f;
    for (int i = 0; i < 30; ++i) {
        world.step(0.016f);
        // Progress may stand still between frames but must not fall back.
        EXPECT_GE(load->progress, last);
        last = load->progress;
    }
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    EXPECT_NE(world.find("logo"), nullptr);
    load->allowSceneActivation = true;
    // One frame after permission the swap is complete: the logo is gone, the menu exists and the
    // load reports done.
    world.step(0.016f);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(world.find("logo"), nullptr);
    EXPECT_NE(world.find("menu"), nullptr);
}

namespace {
struct Record : engine::Component {
    KE_COMPONENT(Record, engine::Component)
};
}  // namespace

TEST(SingleInstance, FindsOneMakesOneOrReplacesSeveral) {
    {
        World world;  // none: made, named after the class, survives loads
        Record& r = engine::SingleInstance<Record>::instance(world);
        EXPECT_EQ(r.object().name(), "Record");
        EXPECT_TRUE(r.object().survivesSceneLoads());
        EXPECT_EQ(&engine::SingleInstance<Record>::instance(world), &r);
    }
    {
        World world;  // one found: cached and renamed
        auto* existing = world.createObject("whatever")->addComponent<Record>();
        EXPECT_EQ(&engine::SingleInstance<Record>::instance(world), existing);
        EXPECT_EQ(existing->object().name(), "Record");
    }
    {
        World world;  // several: all destroyed, a fresh one made
        // Held as Refs because the accessor is expected to destroy both objects, and the checks
        // below must notice that.
        engine::Ref<SceneObject> a(world.createObject("a"));
        engine::Ref<SceneObject> b(world.createObject("b"));
        a->addComponent<Record>();
        b->addComponent<Record>();
        Record& fresh = engine::SingleInstance<Record>::instance(world);
        EXPECT_FALSE(a);
        EXPECT_FALSE(b);
        EXPECT_EQ(world.findObjectsOfType<Record>().size(), 1u);
        EXPECT_EQ(fresh.object().name(), "Record");
    }
}
