/*
 * Checks how bodies move, rest, sleep and react to game code, mostly by building a small world,
 * running fixed steps of 0.02 s and reading back transforms and velocities. Control passes both
 * ways between transform and body: a step writes the simulated pose to the transform, and a
 * transform set by game code is taken over by the body in the next step. The tests of refused
 * input clear the log first, because they count exact messages.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/WorldPose.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

TEST(Rigidbody, AUnitCapsuleFallsAndRestsOnTheGround) {
    World world;
    addGround(world);
    SceneObject* unit = addUnit(world, "Unit", {0, 3, 0});
    // 150 steps are 3 seconds, enough to fall and come to rest.
    stepPhysics(world, 150);
    // Ground top at 0, capsule half height 0.9.
    EXPECT_NEAR(unit->transform().position().y, 0.9f, 0.02f);
    EXPECT_NEAR(unit->getComponent<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST(Rigidbody, CapsuleCentreOffsetAndScaleAreHonoured) {
    World world;
    addGround(world);
    // Pivot at the feet: the capsule sits 0.9 above the object's origin, scaled twice.
    SceneObject* unit = world.createObject("Tall");
    unit->transform().setPosition({0, 2, 0});
    unit->transform().setLocalScale({2, 2, 2});
    auto* capsule = unit->addComponent<CapsuleCollider>();
    capsule->setRadius(0.3f);
    capsule->setHeight(1.8f);
    // Scale applies to the offset as well: the centre sits 0.9 * 2 = 1.8 above the origin and the
    // half height is also 1.8, so the origin rests at y = 0.
    capsule->setCenter({0, 0.9f, 0});
    unit->addComponent<Rigidbody>()->setFreezeRotation(true);
    stepPhysics(world, 150);
    EXPECT_NEAR(unit->transform().position().y, 0.0f, 0.02f);
    const Bounds b = capsule->bounds();
    EXPECT_NEAR(b.extents.y, 1.8f, 0.02f);
    EXPECT_NEAR(b.extents.x, 0.6f, 0.02f);
}

TEST(Rigidbody, FrozenRotationSurvivesAnOffCentreHit) {
    World world;
    addGround(world);
    SceneObject* unit = addUnit(world, "Unit", {0, 0.9f, 0});
    unit->transform().setEulerAngles({0, 30, 0});
    const glm::quat before = unit->transform().rotation();
    SceneObject* ball = world.createObject("Ball");
    // The ball flies along x at z = 0.2, beside the capsule's axis but within the joint radius of
    // 0.5, so a free body would be turned by the hit.
    ball->transform().setPosition({-2, 1.5f, 0.2f});
    ball->addComponent<SphereCollider>()->setRadius(0.2f);
    auto* body = ball->addComponent<Rigidbody>();
    body->setVelocity({10, 0, 0});
    stepPhysics(world, 30);
    const glm::quat after = unit->transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(before, after)), 1.0f, 1e-5f);
    EXPECT_NE(unit->getComponent<Rigidbody>()->velocity(), glm::vec3(0.0f));
}

TEST(Rigidbody, ForceModesChangeVelocityAsTheirUnitsSay) {
    struct Case {
        ForceMode mode;
        glm::vec3 expected;  // mass 2, no gravity, after one 0.02 s step
    } cases[] = {
        {ForceMode::Force, {10.0f * 0.02f / 2.0f, 0, 0}},
        {ForceMode::Acceleration, {10.0f * 0.02f, 0, 0}},
        {ForceMode::Impulse, {10.0f / 2.0f, 0, 0}},
        {ForceMode::VelocityChange, {10.0f, 0, 0}},
    };
    for (const Case& c : cases) {
        World world;
        SceneObject* o = world.createObject("Crate");
        o->addComponent<BoxCollider>();
        auto* body = o->addComponent<Rigidbody>();
        // A mass other than 1 is needed to tell the modes apart. A push of 10 gives 0.1 for Force,
        // 0.2 for Acceleration, 5 for Impulse and 10 for VelocityChange.
        body->setMass(2.0f);
        body->setUseGravity(false);
        body->addForce({10, 0, 0}, c.mode);
        stepPhysics(world, 1);
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-4f) << static_cast<int>(c.mode);
        // A force lasts one step only.
        stepPhysics(world, 1);
        // The same value after a second step also shows that no mode is applied twice.
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST(Rigidbody, ASleepingBodyWakesWhenGameCodeSetsItsVelocity) {
    World world;
    addGround(world);
    SceneObject* unit = addUnit(world, "Unit", {0, 0.95f, 0});
    auto* body = unit->getComponent<Rigidbody>();
    stepPhysics(world, 300);
    ASSERT_TRUE(body->isSleeping());
    body->setVelocity({2, 0, 0});
    // Checked before any step, so setting the velocity has to wake the body by itself.
    EXPECT_FALSE(body->isSleeping());
    const float x = unit->transform().position().x;
    stepPhysics(world, 10);
    // Without friction ten steps at 2 units per second would cover 0.4; the limit of 0.2 leaves
    // room for sliding losses.
    EXPECT_GT(unit->transform().position().x, x + 0.2f);
}

TEST(Rigidbody, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    World world;
    SceneObject* o = world.createObject("Crate");
    o->addComponent<BoxCollider>();
    auto* body = o->addComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity({1, 0, 0});
    stepPhysics(world, 1);
    o->transform().setPosition({10, 5, 0});
    stepPhysics(world, 1);
    // One step at velocity 1 adds 0.02 to the new x of 10. The jump itself must not be turned into
    // velocity, which the last check confirms.
    EXPECT_NEAR(o->transform().position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(o->transform().position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
}

TEST(Rigidbody, AKinematicBodyMovedByItsTransformPushesADynamicOne) {
    World world;
    addGround(world);
    SceneObject* pusher = addBox(world, "Pusher", {-1.5f, 0.5f, 0}, {1, 1, 1});
    pusher->addComponent<Rigidbody>()->setIsKinematic(true);
    SceneObject* crate = addBox(world, "Crate", {0, 0.5f, 0}, {1, 1, 1});
    crate->addComponent<Rigidbody>();
    stepPhysics(world, 20);
    for (int i = 0; i < 50; ++i) {
        // Each step moves the pusher by 0.04, which amounts to 2 units per second. It first has to
        // close a gap of 0.5 between its face at -1 and the crate's at -0.5.
        pusher->transform().translate({0.04f, 0, 0});
        world.step(0.02f);
    }
    // The pusher moved 2 units; the crate stays ahead of it.
    EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-4f);
    EXPECT_GT(crate->transform().position().x, 0.9f);
}

TEST(Rigidbody, BadMassIsRefusedWithAWarning) {
    World world;
    SceneObject* o = world.createObject("Crate");
    auto* body = o->addComponent<Rigidbody>();
    Log::clear();
    body->setMass(-1.0f);
    // NaN fails every comparison, so a plain test for zero or less would let it through. The log
    // count covers only the message for -1; the mass check covers both calls.
    body->setMass(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(body->mass(), 1.0f);
    EXPECT_EQ(Log::count("Rigidbody on 'Crate' keeps its mass: -1.000000 is not a positive mass"),
              1u);
}

TEST(Rigidbody, SameSceneGivesTheSameDigest) {
    auto run = [] {
        World world;
        addGround(world);
        for (int i = 0; i < 5; ++i) {
            // Neighbours are 0.3 apart in x and 1 in height, so capsules of radius 0.3 overlap
            // from the start, and their velocities drive them together. That gives the solver many
            // contacts whose order could affect the result.
            SceneObject* u = addUnit(world, "U" + std::to_string(i), {i * 0.3f, 1.0f + i, 0});
            u->getComponent<Rigidbody>()->setVelocity({1.0f - i * 0.5f, 0, 0.3f});
        }
        world.runFrames(120);
        return world.digest();
    };
    // Each run builds its own world, so nothing may carry over from the first, and comparing
    // digests allows no tolerance.
    EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(Rigidbody, NonFiniteInputIsRefusedAndTheBodyKeepsWorking) {
    World world;
    addGround(world);
    SceneObject* unit = addUnit(world, "Unit", {0, 0.9f, 0});
    auto* body = unit->getComponent<Rigidbody>();
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    stepPhysics(world, 5);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Log::clear();
    body->setVelocity({nan, 0, 0});
    body->addForce({0, std::numeric_limits<float>::infinity(), 0});
    EXPECT_TRUE(isFinite(body->velocity()));
    EXPECT_EQ(Log::count("Rigidbody on 'Unit' ignores a velocity that is not finite"), 1u);
    EXPECT_EQ(Log::count("Rigidbody on 'Unit' ignores a force that is not finite"), 1u);

    unit->transform().setPosition({nan, 1, 0});
    stepPhysics(world, 3);
    // Three steps see the same bad transform, but the warning is expected once, not once per step.
    EXPECT_EQ(Log::count("Physics keeps 'Unit' where it was: its transform is not a finite pose"),
              1u);
    // Asks the simulation rather than the transform, which was just given a NaN: the body is still
    // at its old place.
    EXPECT_TRUE(physics.checkSphere({0, 0.9f, 0}, 0.1f));

    EXPECT_TRUE(physics.overlapSphere({nan, 0, 0}, 1.0f).empty());
    EXPECT_FALSE(physics.raycast({0, 5, 0}, {0, nan, 0}).has_value());
    EXPECT_TRUE(Log::contains("raycast ignored: its position or size is not finite"));

    // A finite position must be accepted again after the refused one, and 60 steps let the unit
    // fall from 2 to its rest height of 0.9.
    unit->transform().setPosition({0, 2, 0});
    stepPhysics(world, 60);
    EXPECT_NEAR(unit->transform().position().y, 0.9f, 0.02f);
}

}  // namespace
}  // namespace engine::test
