/*
 * Tests the things that react to blows or deaths without being fighters: breakable props, the
 * training dummy and the item dropped on death. The Props fixture registers "Medkit" and
 * "CrateDebris", which the components spawn by name, and supplies the attacker. Tests call Hit or
 * send "Death", then look for the spawned objects in the world. Spawning shows at once, while
 * velocities and destruction are read after a physics step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "arena/BreakableObject.h"
#include "arena/TrainingDummy.h"
#include "enemies/SpawnItemOnDestroy.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"

namespace {

struct Props : ::testing::Test {
    Props() {
        engine::Log::setEcho(false);
        world.system<engine::PhysicsWorld>();
        // An item that falls under physics, and debris that does not.
        resources().registerTemplate("Medkit", [](engine::World& w) {
            engine::SceneObject* o = w.createObject("Medkit");
            o->addComponent<engine::BoxCollider>()->setSize({0.3f, 0.3f, 0.3f});
            o->addComponent<engine::Rigidbody>();
            return o;
        });
        resources().registerTemplate(
            "CrateDebris", [](engine::World& w) { return w.createObject("CrateDebris"); });
        attacker = world.createObject("Player");
    }
    engine::Resources& resources() { return world.system<engine::Resources>(); }

    BreakableObject* crate(glm::vec3 at = {2, 0.5f, 0}) {
        engine::SceneObject* o = world.createObject("Crate");
        o->transform().setPosition(at);
        o->addComponent<engine::BoxCollider>();
        auto* prop = o->addComponent<BreakableObject>();
        prop->destroyedGO = "CrateDebris";
        prop->spawnItem = "Medkit";
        return prop;
    }
    // Moves the one shared attacker, so blows made earlier now come from the new place as well.
    DamageObject blowFrom(float x) {
        attacker->transform().setPosition({x, 0, 0});
        DamageObject d(3, attacker);
        d.knockBackForce = 4.0f;
        return d;
    }
    // Objects marked as destroyed can still be in the list, so they are left out of the count.
    int count(const char* name) {
        int n = 0;
        for (engine::SceneObject* o : world.objects())
            n += (o->name() == name && !o->isDestroyed()) ? 1 : 0;
        return n;
    }

    engine::World world;
    engine::SceneObject* attacker = nullptr;
};

TEST_F(Props, ABreakablePropSitsOnTheLayerTheHitBoxReaches) {
    EXPECT_EQ(crate()->object().layer(), engine::Layers::index("DestroyableObject"));
}

TEST_F(Props, AStruckPropLeavesDebrisAndThrowsItsItemUp) {
    BreakableObject* prop = crate();
    DamageObject d = blowFrom(0.0f);
    prop->Hit(d);
    EXPECT_EQ(count("CrateDebris"), 1);
    engine::SceneObject* item = world.find("Medkit");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().position(), glm::vec3(2, 0.5f, 0));
    // The item appears during the hit, but its upward speed shows only after a step.
    world.step(0.02f);
    EXPECT_GT(item->getComponent<engine::Rigidbody>()->velocity().y, 7.0f);
    // Without destroyOnHit the prop stays and breaks again on every blow.
    prop->Hit(d);
    EXPECT_EQ(count("CrateDebris"), 2);
    EXPECT_EQ(count("Medkit"), 2);
    EXPECT_FALSE(prop->object().isDestroyed());

    prop->destroyOnHit = true;
    // The prop is removed during the next step, so a Ref is needed to see it go.
    engine::Ref<engine::SceneObject> alive(&prop->object());
    prop->Hit(d);
    world.step(0.02f);
    EXPECT_FALSE(alive);
}

TEST_F(Props, TheDropChanceIsPerHit) {
    engine::Random::seed(7);
    struct Case {
        float chance;
        int low, high;  // drops out of 200 hits
    };
    // A chance of 100 or 0 must be exact. At 50 the mean is 100 drops with a deviation of about 7,
    // so 75 to 125 allows some 3.5 deviations each way.
    const Case cases[] = {{100.0f, 200, 200}, {0.0f, 0, 0}, {50.0f, 75, 125}};
    for (const Case& c : cases) {
        BreakableObject* prop = crate();
        prop->destroyedGO.clear();
        prop->spawnChance = c.chance;
        // Items from the earlier cases stay in the world, so only the increase is counted.
        const int before = count("Medkit");
        DamageObject d = blowFrom(0.0f);
        for (int i = 0; i < 200; ++i)
            prop->Hit(d);
        const int drops = count("Medkit") - before;
        EXPECT_GE(drops, c.low) << c.chance;
        EXPECT_LE(drops, c.high) << c.chance;
    }
}

TEST_F(Props, DebrisTurnsAwayFromTheBlowOnlyWhenAskedAndOnlyWithAnAttacker) {
    struct Case {
        bool orient;
        bool withInflictor;
        float attackerX;
        float expectedYaw;
    };
    // The crate stands at x = 2. The last two rows keep the attacker at x = 0, where the third row
    // gives 180, so only the cleared flag or the missing inflictor can account for their 0.
    const Case cases[] = {
        {true, true, 5.0f, 0.0f},    // blow from +x
        {true, true, 2.0f, 0.0f},    // same x counts as +x
        {true, true, 0.0f, 180.0f},  // blow from -x
        {false, true, 0.0f, 0.0f},   // not asked
        {true, false, 0.0f, 0.0f},   // nobody struck it
    };
    for (const Case& c : cases) {
        BreakableObject* prop = crate();
        prop->spawnItem.clear();
        prop->orientToImpactDir = c.orient;
        DamageObject d = blowFrom(c.attackerX);
        if (!c.withInflictor) d.inflictor.reset();
        prop->Hit(d);
        engine::SceneObject* debris = nullptr;
        // Does not stop at the first match, because debris from the earlier cases is still in the
        // world and the newest is wanted.
        for (engine::SceneObject* o : world.objects()) {
            if (o->name() == "CrateDebris") debris = o;
        }
        ASSERT_NE(debris, nullptr);
        // A half turn can read as 180 or -180, so the sign is dropped.
        const float yaw = std::abs(debris->transform().eulerAngles().y);
        EXPECT_NEAR(yaw, c.expectedYaw, 0.5f) << c.attackerX << " " << c.orient;
    }
}

struct Dummy : Props {
    // Gravity is off and there is no floor, so any speed the dummy has comes from the blow.
    TrainingDummy* dummy(bool withAnimator) {
        engine::SceneObject* o = world.createObject("Dummy");
        o->transform().setPosition({0, 1, 0});
        o->addComponent<engine::BoxCollider>();
        auto* body = o->addComponent<engine::Rigidbody>();
        body->setUseGravity(false);
        if (withAnimator) {
            auto c = std::make_shared<engine::AnimatorController>("dummy");
            c->addTrigger("Hit");
            c->state("Stand", nullptr);
            o->addComponent<engine::Animator>()->setController(c);
        }
        return o->addComponent<TrainingDummy>();
    }
};

TEST_F(Dummy, ADummyIsPushedAwayFromTheAttackerAtTheBlowsKnockBack) {
    struct Case {
        float attackerX;
        float expectedVx;
    };
    const Case cases[] = {{-2.0f, 4.0f}, {2.0f, -4.0f}};
    for (const Case& c : cases) {
        TrainingDummy* target = dummy(true);
        // Gives the new dummy a step in the world before it is struck.
        world.step(0.02f);
        DamageObject d = blowFrom(c.attackerX);
        target->Hit(d);
        EXPECT_TRUE(
            target->object().getComponent<engine::Animator>()->getTrigger(engine::Name("Hit")));
        // The trigger is set during the hit, while the push needs a step to show as speed. An
        // attacker at -2 sends the dummy at x = 0 off at +4, the blow's knockBackForce.
        world.step(0.02f);
        EXPECT_NEAR(target->object().getComponent<engine::Rigidbody>()->velocity().x, c.expectedVx,
                    1e-3f);
        EXPECT_EQ(target->hitsTaken(), 1);
        // The next dummy is placed at the same spot, so this one has to be gone first.
        world.destroy(&target->object());
        world.step(0.02f);
    }
}

TEST_F(Dummy, ADummyWithoutAnAnimatorIgnoresHits) {
    TrainingDummy* target = dummy(false);
    DamageObject d = blowFrom(-2.0f);
    target->Hit(d);
    world.step(0.02f);
    // Exactly zero can be expected, since without gravity an ignored blow leaves the body at rest.
    EXPECT_EQ(target->object().getComponent<engine::Rigidbody>()->velocity().x, 0.0f);
    EXPECT_EQ(target->hitsTaken(), 0);
}

TEST_F(Props, AnItemDroppedOnDeathAppearsAboveTheBodyAndIsThrownUpAStepLater) {
    engine::SceneObject* body = world.createObject("Enemy");
    body->transform().setPosition({3, 0, 1});
    auto* drop = body->addComponent<SpawnItemOnDestroy>();
    drop->itemToSpawn = "Medkit";
    // The component hears of the death through this message; the body itself is not destroyed,
    // which lets the test send it twice.
    body->sendMessage(engine::Name("Death"));
    engine::SceneObject* item = world.find("Medkit");
    ASSERT_NE(item, nullptr);
    // The body is at (3, 0, 1), so the item appears 1.5 above it.
    EXPECT_EQ(item->transform().position(), glm::vec3(3, 1.5f, 1));
    world.step(0.02f);
    EXPECT_NEAR(item->getComponent<engine::Rigidbody>()->velocity().y, 5.0f, 1e-3f);

    // With no item named, a second death must spawn nothing, so the count stays at the one from
    // before.
    drop->itemToSpawn.clear();
    body->sendMessage(engine::Name("Death"));
    EXPECT_EQ(count("Medkit"), 1);
}

}  // namespace
