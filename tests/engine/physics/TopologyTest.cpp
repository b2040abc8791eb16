// Bodies and colliders that come, go and change while the scene runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

using testing::ElementsAre;

// The same collider is used in three states: alone, then under a body, then alone again. Heights
// are compared exactly while it has no body, since nothing may move it then, and with a tolerance
// once it has fallen and settled.
TEST(Topology, ABodyAddedLaterTakesTheCollidersAndRemovingItLeavesThemAsScenery) {
    World world;
    addGround(world);
    SceneObject* crate = addBox(world, "Crate", {0, 3, 0}, {1, 1, 1});
    auto* box = crate->getComponent<BoxCollider>();
    stepPhysics(world, 10);
    EXPECT_EQ(crate->transform().position().y, 3.0f);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);

    auto* body = crate->addComponent<Rigidbody>();
    stepPhysics(world, 100);
    EXPECT_EQ(box->attachedRigidbody(), body);
    // The crate is 1 high, so a centre at 0.5 puts its underside at y 0.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);

    // Lifted before the body is destroyed, so that a body still at work would show: gravity would
    // pull the crate below 3 during the next twenty steps.
    crate->transform().setPosition({0, 3, 0});
    world.destroy(body);
    stepPhysics(world, 20);
    EXPECT_EQ(crate->transform().position().y, 3.0f);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
    EXPECT_THAT(namesOf(world.system<PhysicsWorld>().overlapSphere({0, 3, 0}, 0.1f)),
                ElementsAre("Crate"));
}

TEST(Topology, ADeactivatedBodyKeepsItsVelocityForWhenItComesBack) {
    World world;
    SceneObject* o = world.createObject("Crate");
    o->addComponent<SphereCollider>();
    auto* body = o->addComponent<Rigidbody>();
    // Without gravity the set velocity alone moves the crate, so the distance covered tells
    // whether it was kept.
    body->setUseGravity(false);
    body->setVelocity({0, 0, 3});
    stepPhysics(world, 5);
    o->setActive(false);
    const glm::vec3 at = o->transform().position();
    stepPhysics(world, 5);
    EXPECT_EQ(o->transform().position(), at);
    // An inactive object also drops out of queries, not just out of the simulation.
    EXPECT_FALSE(world.system<PhysicsWorld>().checkSphere(at, 0.1f));
    o->setActive(true);
    stepPhysics(world, 5);
    // Five steps of 0.02 s at 3 units per second make 0.3. A velocity lost while inactive would
    // leave the crate at `at`.
    EXPECT_NEAR(o->transform().position().z, at.z + 0.3f, 1e-3f);
}

TEST(Topology, MovedSceneryPushesAndWakesASleepingBody) {
    World world;
    addGround(world);
    SceneObject* unit = addUnit(world, "Unit", {0, 0.95f, 0});
    auto* body = unit->getComponent<Rigidbody>();
    SceneObject* door = addBox(world, "Door", {-2, 1, 0}, {0.5f, 2, 2});
    stepPhysics(world, 300);
    // An assertion that ends the test, because pushing a body that is still awake would not show
    // that the door wakes it.
    ASSERT_TRUE(body->isSleeping());
    // Forty moves of 0.05 carry the door from x -2 to 0. It is 0.5 wide, so its right face ends at
    // 0.25, beyond the spot where the unit slept.
    for (int i = 0; i < 40; ++i) {
        door->transform().translate({0.05f, 0, 0});
        world.step(0.02f);
    }
    EXPECT_GT(unit->transform().position().x, 0.2f);
}

// No step runs between a change and the query after it, so the query itself has to pick up the new
// shape.
TEST(Topology, ScaleAndShapeChangesRebuildTheCollider) {
    World world;
    SceneObject* pillar = addBox(world, "Pillar", {0, 0, 0}, {1, 1, 1});
    auto* box = pillar->getComponent<BoxCollider>();
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    EXPECT_FALSE(physics.checkSphere({0, 1.5f, 0}, 0.1f));
    // The box reached up to y 0.5; four times as tall it reaches 2, which takes in the sphere at
    // 1.5.
    pillar->transform().setLocalScale({1, 4, 1});
    EXPECT_TRUE(physics.checkSphere({0, 1.5f, 0}, 0.1f));
    box->setSize({3, 1, 1});
    EXPECT_TRUE(physics.checkSphere({1.4f, 0, 0}, 0.05f));
    // Size 1 times scale 4, halved, gives 2: resizing the box keeps the scale in force.
    EXPECT_NEAR(box->bounds().extents.y, 2.0f, 1e-4f);
    // The centre is in local units and is scaled too: 10 times 4 puts the box at y 40.
    box->setCenter({0, 10, 0});
    EXPECT_FALSE(physics.checkSphere({0, 0, 0}, 0.1f));
    EXPECT_TRUE(physics.checkSphere({0, 40, 0}, 0.1f));
}

TEST(Topology, ALayerChangeTakesEffectOnContactsOfABodyAlreadyMoving) {
    World world;
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    physics.ignoreLayerCollision(Layers::index("Enemy"), Layers::index("Player"));
    SceneObject* player = addBox(world, "Player", {2, 0, 0}, {0.5f, 2, 2}, "Player");
    auto* playerLog = player->addComponent<ContactRecorder>();
    SceneObject* enemy = addUnit(world, "Enemy", {0, 0, 0});
    auto* body = enemy->getComponent<Rigidbody>();
    body->setUseGravity(false);
    body->setVelocity({2, 0, 0});
    stepPhysics(world, 100);  // passes through the player
    // The player is 0.5 wide around x 2, so 2.5 lies beyond its right face at 2.25.
    EXPECT_GT(enemy->transform().position().x, 2.5f);
    EXPECT_TRUE(playerLog->calls.empty());
    // Dead units move to "Default", which meets the player again.
    enemy->setLayer(Layers::index("Default"));
    // Sent back from the far side, the enemy now has to stop against that face instead of crossing
    // again.
    body->setVelocity({-2, 0, 0});
    stepPhysics(world, 50);
    EXPECT_GT(enemy->transform().position().x, 2.0f);
    EXPECT_EQ(playerLog->count("collision enter Enemy"), 1);
}

TEST(Topology, TwoStaticCollidersNeverReportEachOther) {
    World world;
    addGround(world);
    SceneObject* area = addBox(world, "Area", {0, 0, 0}, {4, 4, 4});
    area->getComponent<BoxCollider>()->setIsTrigger(true);
    auto* log = area->addComponent<ContactRecorder>();
    stepPhysics(world, 10);
    // Moving the area makes the overlap with the ground be looked at afresh, which must stay as
    // silent as the first ten steps.
    area->transform().translate({1, 0, 0});
    stepPhysics(world, 10);
    EXPECT_TRUE(log->calls.empty());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST(Topology, AColliderPutUnderABodyLaterMovesWithIt) {
    World world;
    SceneObject* unit = addUnit(world, "Unit", {0, 0, 0}, "Player");
    auto* body = unit->getComponent<Rigidbody>();
    body->setUseGravity(false);
    SceneObject* knife = addBox(world, "Knife", {5, 0, 0}, {0.2f, 0.2f, 0.6f});
    auto* blade = knife->getComponent<BoxCollider>();
    blade->setIsTrigger(true);
    stepPhysics(world, 1);
    EXPECT_EQ(blade->attachedRigidbody(), nullptr);
    // Equipping the weapon puts it in the unit's hand.
    knife->transform().setParent(&unit->transform(), false);
    knife->transform().setLocalPosition({0.4f, 0, 0});
    body->setVelocity({0, 0, 2});
    stepPhysics(world, 10);
    EXPECT_EQ(blade->attachedRigidbody(), body);
    // Ten steps of 0.02 s at 2 units per second carry the unit to z 0.4. The blade is 0.6 long, so
    // left behind at z 0 it would end at 0.3, short of the sphere.
    EXPECT_TRUE(world.system<PhysicsWorld>().checkSphere({0.4f, 0, 0.4f}, 0.05f));
    // Dropping it leaves it where it fell.
    knife->transform().setParent(nullptr);
    // The unit keeps its velocity and goes on to about z 0.8. A knife still riding along would
    // begin at 0.5 and miss the same sphere.
    stepPhysics(world, 10);
    EXPECT_EQ(blade->attachedRigidbody(), nullptr);
    EXPECT_TRUE(world.system<PhysicsWorld>().checkSphere({0.4f, 0, 0.4f}, 0.05f));
}

}  // namespace
}  // namespace engine::test
