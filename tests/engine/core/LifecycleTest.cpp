#include <gtest/gtest.h>

#include "tests/support/Recorder.h"

using engine::SceneObject;
using engine::World;
using Lines = std::vector<std::string>;

TEST(Lifecycle, HooksRunInOrderAcrossTheFirstFrames) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* o = world.createObject("hero");
    auto* r = o->addComponent<Recorder>(j, "r");
    EXPECT_EQ(j.take(), (Lines{"r.awake", "r.enable"}));
    r->logUpdates = true;
    world.step(0.02f);
    EXPECT_EQ(j.take(), (Lines{"r.start", "r.fixed", "r.update", "r.late"}));
    world.destroy(o);  // outside a frame: at once
    EXPECT_EQ(j.take(), (Lines{"r.disable", "r.destroy"}));
}

TEST(Lifecycle, InactiveObjectWakesAtFirstActivationAndChildrenFollowParents) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* parent = world.createObject("parent");
    SceneObject* child = world.createObject("child", parent);
    parent->setActive(false);
    parent->addComponent<Recorder>(j, "p");
    child->addComponent<Recorder>(j, "c");
    EXPECT_TRUE(j.take().empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->setActive(true);
    EXPECT_EQ(j.take(), (Lines{"p.awake", "p.enable", "c.awake", "c.enable"}));
    parent->setActive(false);
    EXPECT_EQ(j.take(), (Lines{"p.disable", "c.disable"}));

    // A child switched off by itself stays off when the parent comes back.
    child->setActive(false);
    parent->setActive(true);
    EXPECT_EQ(j.take(), (Lines{"p.enable"}));
    EXPECT_FALSE(child->activeInHierarchy());
}

TEST(Lifecycle, StartWaitsForTheComponentToBeEnabled) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* o = world.createObject("o");
    auto* r = o->addComponent<Recorder>(j, "r");
    r->setEnabled(false);
    world.step(0.016f);
    EXPECT_EQ(j.take(), (Lines{"r.awake", "r.enable", "r.disable"}));
    r->setEnabled(true);
    world.step(0.016f);
    EXPECT_EQ(j.take(), (Lines{"r.enable", "r.start"}));
}

TEST(Lifecycle, DestructionIsDeferredToTheFrameEndAndReferencesGoNull) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* target = world.createObject("target");
    target->setTag("Enemy");
    auto* rec = target->addComponent<Recorder>(j, "t");
    engine::Ref<SceneObject> objRef(target);
    engine::Ref<Recorder> compRef(rec);

    struct Killer : engine::Component {
        KE_COMPONENT(Killer, engine::Component)
      public:
        engine::Ref<SceneObject> victim;
        bool stillThereAfterDestroy = false;
        void update() override {
            if (!victim) return;
            world().destroy(victim.get());
            stillThereAfterDestroy = static_cast<bool>(victim);
        }
    };
    auto* killer = world.createObject("killer")->addComponent<Killer>();
    killer->victim = objRef;
    j.take();
    world.step(0.016f);
    EXPECT_TRUE(killer->stillThereAfterDestroy);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    EXPECT_EQ(world.findWithTag("Enemy"), nullptr);
    EXPECT_EQ(j.take(), (Lines{"t.start", "t.disable", "t.destroy"}));
}

// The end of the frame keeps its lists of what to destroy from frame to frame: what went in
// one frame must not go again in a later one.
TEST(Lifecycle, WhatIsDestroyedFrameAfterFrameGoesOnceEach) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* a = world.createObject("a");
    auto* shield = a->addComponent<Recorder>(j, "shield");
    a->addComponent<Recorder>(j, "a");
    SceneObject* b = world.createObject("b");
    b->addComponent<Recorder>(j, "b");
    world.createObject("b.kid", b)->addComponent<Recorder>(j, "kid");

    struct OnePerFrame : engine::Component {
        KE_COMPONENT(OnePerFrame, engine::Component)
      public:
        engine::Component* component = nullptr;
        engine::Ref<SceneObject> object;
        int frame = 0;
        void update() override {
            ++frame;
            if (frame == 2) world().destroy(component);
            if (frame == 3) world().destroy(object.get());
        }
    };
    auto* killer = world.createObject("killer")->addComponent<OnePerFrame>();
    killer->component = shield;
    killer->object = b;
    world.step(0.016f);
    j.take();
    world.step(0.016f);
    EXPECT_EQ(j.take(), (Lines{"shield.disable", "shield.destroy"}));
    world.step(0.016f);
    EXPECT_EQ(j.take(), (Lines{"kid.disable", "kid.destroy", "b.disable", "b.destroy"}));
    world.runFrames(3);
    EXPECT_TRUE(j.take().empty());
    EXPECT_NE(world.find("a"), nullptr);
}

TEST(Lifecycle, DelayedDestructionWaitsInGameTime) {
    World world;
    SceneObject* o = world.createObject("spark");
    engine::Ref<SceneObject> ref(o);
    world.step(0.016f);
    world.destroy(o, 0.5f);
    world.time().timeScale = 0.0f;  // paused: the spark stays
    world.advance(1.0f);
    EXPECT_TRUE(ref);
    world.time().timeScale = 1.0f;
    world.advance(0.45f);
    EXPECT_TRUE(ref);
    world.advance(0.1f);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DestroyingAParentTakesItsChildren) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* root = world.createObject("root");
    SceneObject* kid = world.createObject("kid", root);
    kid->addComponent<Recorder>(j, "kid");
    engine::Ref<SceneObject> kidRef(kid);
    world.destroy(root);
    EXPECT_FALSE(kidRef);
    EXPECT_EQ(world.objectCount(), 0u);
}

namespace {
// Destroys its own object as it wakes, as a second copy of a one-per-run object does.
struct SelfRemover : engine::Component {
    KE_COMPONENT(SelfRemover, engine::Component)
  public:
    void awake() override { world().destroy(&object()); }
    void onEnable() override { ++enables; }
    static inline int enables = 0;
};
}  // namespace

TEST(Lifecycle, AnObjectThatDestroysItselfAsItWakesIsGoneWithoutBeingEnabled) {
    World world;
    SceneObject* copy = world.createObject("copy");
    engine::Ref<SceneObject> ref(copy);
    copy->addComponent<SelfRemover>();  // outside a frame: gone at once
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.objectCount(), 0u);

    world.registerScene("menu",
                        [](World& w) { w.createObject("copy")->addComponent<SelfRemover>(); });
    world.step(0.02f);
    world.loadScene("menu");  // built outside a frame
    EXPECT_EQ(world.objectCount(), 0u);
    EXPECT_EQ(SelfRemover::enables, 0);
}
