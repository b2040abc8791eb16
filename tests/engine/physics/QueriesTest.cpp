/*
 * Checks overlap, probe and ray queries against small static scenes whose faces lie at known
 * coordinates. The fixture builds one row of boxes, and its tests vary the mask, the trigger
 * setting and the shape of the query; the QueryShapes tests build their own worlds to check result
 * order, scale and compound shapes. Queries are mostly made without stepping the world, so they
 * have to pick up changes to transforms, layers and enabled state themselves. Overlap results are
 * compared in order, which makes the order of creation part of the expectation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxSetCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three enemies in a row, a breakable crate, a player and a wall, all static.
class QueryScene : public testing::Test {
  protected:
    // Along x the boxes span: EnemyA -1.3 to -0.7, Pickup -0.75 to -0.25, Crate -0.5 to 0.5,
    // Player 0.2 to 0.8, EnemyB 0.7 to 1.3 and FarEnemy 4.7 to 5.3. The numbers in the tests are
    // chosen against these faces, so moving a box means checking them again.
    void SetUp() override {
        addGround(world);
        addBox(world, "EnemyA", {-1, 1, 0}, {0.6f, 2, 0.6f}, "Enemy");
        addBox(world, "Crate", {0, 0.5f, 0}, {1, 1, 1}, "DestroyableObject");
        addBox(world, "EnemyB", {1, 1, 0}, {0.6f, 2, 0.6f}, "Enemy");
        addBox(world, "Player", {0.5f, 1, 0}, {0.6f, 2, 0.6f}, "Player");
        addBox(world, "FarEnemy", {5, 1, 0}, {0.6f, 2, 0.6f}, "Enemy");
        SceneObject* pickup =
            addBox(world, "Pickup", {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, "Enemy");
        // Pickup shares the Enemy layer, so only the trigger setting of a query can tell it from
        // the solid enemies.
        pickup->getComponent<BoxCollider>()->setIsTrigger(true);
    }
    PhysicsWorld& physics() { return world.system<PhysicsWorld>(); }
    World world;
};

TEST_F(QueryScene, OverlapBoxFindsExactlyWhatIsInsideOnTheMaskInCreationOrder) {
    const LayerMask hitMask = LayerMask::of({"Enemy", "DestroyableObject"});
    // Around x = 0 this reaches from -1.5 to 1.5, short of FarEnemy at 4.7. Player is inside as
    // well and is left out by the mask alone.
    const glm::vec3 half{1.5f, 1, 1};
    // The quaternion is written w first, so {1, 0, 0, 0} means no rotation. Pickup comes last
    // because it was created last, although it lies between EnemyA and the crate.
    EXPECT_THAT(namesOf(physics().overlapBox({0, 1, 0}, half, {1, 0, 0, 0}, hitMask)),
                ElementsAre("EnemyA", "Crate", "EnemyB", "Pickup"));
    EXPECT_THAT(namesOf(physics().overlapBox({0, 1, 0}, half, {1, 0, 0, 0}, hitMask,
                                             QueryTriggers::Ignore)),
                ElementsAre("EnemyA", "Crate", "EnemyB"));
    EXPECT_THAT(
        namesOf(physics().overlapBox({0, 1, 0}, half, {1, 0, 0, 0}, LayerMask::of({"Player"}))),
        ElementsAre("Player"));
    // Just short of EnemyB's face (x = 0.7): nothing on the Enemy layer to the right.
    EXPECT_THAT(namesOf(physics().overlapBox({0.35f, 1, 0}, {0.3f, 1, 1}, {1, 0, 0, 0},
                                             LayerMask::of({"Enemy"}))),
                IsEmpty());
}

TEST_F(QueryScene, ARotatedBoxReachesAlongItsOwnAxes) {
    // A thin box along x, turned 90 degrees about y, lies along z and misses the row.
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    EXPECT_THAT(
        namesOf(physics().overlapBox({0, 1, 2}, {3, 0.2f, 0.2f}, turned, LayerMask::of({"Enemy"}))),
        IsEmpty());
    // Turned, the box covers x from 0.8 to 1.2 and meets EnemyB only. If the rotation were ignored
    // it would span x from -2 to 4 and report EnemyA too.
    EXPECT_THAT(
        namesOf(physics().overlapBox({1, 1, 0}, {3, 0.2f, 0.2f}, turned, LayerMask::of({"Enemy"}))),
        ElementsAre("EnemyB"));
}

TEST_F(QueryScene, SphereAndCapsuleProbesSeeTheGroundAndWalls) {
    const LayerMask env = LayerMask::of({"Environment"});
    // Feet probe of a unit standing on the ground and of one a metre up.
    EXPECT_TRUE(physics().checkCapsule({3, 0.9f, 3}, {3, 0.2f, 3}, 0.3f, env));
    // The lower end reaches down to 1.2 - 0.3 = 0.9, clear of the ground at 0; the probe before it
    // reaches 0.2 - 0.3 = -0.1 and touches.
    EXPECT_FALSE(physics().checkCapsule({3, 1.9f, 3}, {3, 1.2f, 3}, 0.3f, env));
    // FarEnemy's face is at z = 0.3. From z = 0.5 the sphere reaches 0.2 and touches; from 0.7 it
    // reaches only 0.4.
    EXPECT_TRUE(physics().checkSphere({5, 1, 0.5f}, 0.3f, LayerMask::of({"Enemy"})));
    EXPECT_FALSE(physics().checkSphere({5, 1, 0.7f}, 0.3f, LayerMask::of({"Enemy"})));
    // The sphere lies wholly inside the crate without touching its surface, so this holds only if
    // boxes count as solid.
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 0.5f, 0}, 0.1f)), ElementsAre("Crate"));
    // Uses the static Physics functions, which are given no world and must still find this
    // fixture's colliders. At y = 0.6 the capsule passes through Pickup, whose top is at 0.75.
    EXPECT_THAT(namesOf(Physics::overlapCapsule({-1, 0.6f, 0}, {1, 0.6f, 0}, 0.1f,
                                                LayerMask::of({"Enemy"}))),
                ElementsAre("EnemyA", "EnemyB", "Pickup"));
}

TEST_F(QueryScene, ARayDownFindsTheGroundWithinItsLengthAndNotBeyond) {
    const LayerMask env = LayerMask::of({"Environment"});
    auto hit = physics().raycast({3, 1, 3}, {0, -1, 0}, 1.1f, env);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->object().name(), "Ground");
    EXPECT_NEAR(hit->distance, 1.0f, 1e-3f);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(physics().raycast({3, 1, 3}, {0, -1, 0}, 0.9f, env).has_value());
    // A zero direction gives no ray to follow, so the answer is no hit, whatever the length.
    EXPECT_FALSE(physics().raycast({3, 1, 3}, {0, 0, 0}, 10.0f, env).has_value());
}

TEST_F(QueryScene, RaycastAllListsEveryColliderNearestFirst) {
    // At y = 1 the ray passes above Pickup, whose top is at 0.75, so the list has no trigger in
    // it.
    auto hits = physics().raycastAll({-3, 1, 0}, {1, 0, 0}, 10.0f, LayerMask::of({"Enemy"}));
    std::vector<std::string> names;
    for (const RaycastHit& h : hits)
        names.push_back(h.object().name());
    EXPECT_THAT(names, ElementsAre("EnemyA", "EnemyB", "FarEnemy"));
    // From x = -3 to EnemyA's face at -1.3 is 1.7, and the normal points back towards the ray's
    // start.
    EXPECT_NEAR(hits.front().distance, 1.7f, 1e-3f);
    EXPECT_NEAR(hits.front().normal.x, -1.0f, 1e-3f);
    // A ray starting inside EnemyA does not report it.
    auto from = physics().raycast({-1, 1, 0}, {1, 0, 0}, 10.0f, LayerMask::of({"Enemy"}),
                                  QueryTriggers::Ignore);
    ASSERT_TRUE(from.has_value());
    EXPECT_EQ(from->object().name(), "EnemyB");
}

// No step runs between the changes and the queries, so a query must see a new position and a new
// layer at once.
TEST_F(QueryScene, QueriesSeeTransformsMovedThisFrame) {
    SceneObject* far = world.find("FarEnemy");
    far->transform().setPosition({0, 1, 3});
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 1, 3}, 0.5f, LayerMask::of({"Enemy"}))),
                ElementsAre("FarEnemy"));
    far->setLayer(Layers::index("Player"));
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 1, 3}, 0.5f, LayerMask::of({"Enemy"}))),
                IsEmpty());
}

TEST_F(QueryScene, DisabledCollidersLeaveQueriesAndComeBack) {
    auto* crate = world.find("Crate")->getComponent<BoxCollider>();
    crate->setEnabled(false);
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 0.5f, 0}, 0.1f)), IsEmpty());
    crate->setEnabled(true);
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 0.5f, 0}, 0.1f)), ElementsAre("Crate"));
    // Deactivating the object removes its collider from queries even though the collider itself is
    // still enabled.
    world.find("Crate")->setActive(false);
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 0.5f, 0}, 0.1f)), IsEmpty());
}

// Game code destroys inside a frame; the collider is gone once that frame ends.
class DestroyInUpdate : public Component {
    KE_COMPONENT(DestroyInUpdate, Component)
  public:
    std::vector<std::string> seenAfterDestroy;
    void update() override {
        // Acting once keeps the list from the frame of the destroy; a later update would overwrite
        // it and look for a crate that is gone.
        if (done) return;
        done = true;
        world().destroy(world().find("Crate"));
        seenAfterDestroy =
            namesOf(world().system<PhysicsWorld>().overlapSphere({0, 0.5f, 0}, 0.1f));
    }
    bool done = false;
};

// Destruction is deferred: a query made right after destroy still finds the crate, and one made
// after the step does not.
TEST_F(QueryScene, ADestroyedObjectsColliderVanishesAtTheEndOfTheFrame) {
    auto* destroyer = world.createObject("Destroyer")->addComponent<DestroyInUpdate>();
    world.step(0.02f);
    EXPECT_THAT(destroyer->seenAfterDestroy, ElementsAre("Crate"));
    EXPECT_THAT(namesOf(physics().overlapSphere({0, 0.5f, 0}, 0.1f)), IsEmpty());
}

TEST(QueryShapes, CollidersOfOneObjectComeInTheOrderTheyWereAdded) {
    World world;
    SceneObject* late = world.createObject("Late");
    SceneObject* early = world.createObject("Early");
    auto* second = late->addComponent<SphereCollider>();
    auto* first = early->addComponent<SphereCollider>();
    auto* third = early->addComponent<BoxCollider>();
    // Object creation first (Late was made first), then collider creation.
    EXPECT_THAT(world.system<PhysicsWorld>().overlapSphere({0, 0, 0}, 1.0f),
                ElementsAre(second, first, third));
}

// The expected extents follow from an unscaled radius of 0.5 and height of 2, with direction 0, 1
// or 2 naming the x, y or z axis. With scale {2, 1, 1} the radius becomes 1 and equals the half
// height, leaving a sphere; with {1, 3, 1} only the half height grows, to 3.
TEST(QueryShapes, CapsuleBoundsFollowItsDirectionAndScale) {
    struct Case {
        int direction;
        glm::vec3 scale;
        glm::vec3 extents;
    } cases[] = {
        {1, {1, 1, 1}, {0.5f, 1.0f, 0.5f}},
        {0, {1, 1, 1}, {1.0f, 0.5f, 0.5f}},
        {2, {1, 1, 1}, {0.5f, 0.5f, 1.0f}},
        {1, {2, 1, 1}, {1.0f, 1.0f, 1.0f}},  // the radius takes the wider axis; caps meet
        {1, {1, 3, 1}, {0.5f, 3.0f, 0.5f}},
    };
    for (const Case& c : cases) {
        World world;
        SceneObject* o = world.createObject("Capsule");
        o->transform().setLocalScale(c.scale);
        auto* capsule = o->addComponent<CapsuleCollider>();
        capsule->setDirection(c.direction);
        const Bounds b = capsule->bounds();
        EXPECT_NEAR(b.extents.x, c.extents.x, 1e-4f) << c.direction;
        EXPECT_NEAR(b.extents.y, c.extents.y, 1e-4f) << c.direction;
        EXPECT_NEAR(b.extents.z, c.extents.z, 1e-4f) << c.direction;
    }
}

TEST(QueryShapes, ScaleMeshesAndBoxSetsShapeWhatQueriesHit) {
    World world;
    PhysicsWorld& physics = world.system<PhysicsWorld>();
    // A scaled box: 2 x 2 x 2 after a scale of 2.
    SceneObject* big = addBox(world, "Big", {0, 0, 0}, {1, 1, 1});
    big->transform().setLocalScale({2, 2, 2});
    // The probe starts at x = 0.85, inside the scaled face at 1 but outside the unscaled one at
    // 0.5.
    EXPECT_TRUE(physics.checkSphere({0.9f, 0, 0}, 0.05f));
    EXPECT_NEAR(big->getComponent<BoxCollider>()->bounds().extents.x, 1.0f, 1e-4f);
    // A ramp of two triangles.
    SceneObject* ramp = world.createObject("Ramp");
    ramp->transform().setPosition({10, 0, 0});
    auto* mesh = ramp->addComponent<MeshCollider>();
    ASSERT_TRUE(
        mesh->setMesh({{-1, 0, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 0, 1}}, {0, 1, 2, 0, 2, 3}));
    // Two indices do not make a triangle, and in the next call indices 1 and 2 point past the
    // single vertex. Both are refused and must leave the ramp in place for the ray below.
    EXPECT_FALSE(mesh->setMesh({{0, 0, 0}}, {0, 0}));
    EXPECT_FALSE(mesh->setMesh({{0, 0, 0}}, {0, 1, 2}));
    auto hit = physics.raycast({10, 5, 0}, {0, -1, 0});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, mesh);
    // The ramp climbs from 0 to 1 over local x from -1 to 1, so its middle is at 0.5, on the edge
    // the two triangles share.
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    // Kerbs of a street as one collider.
    SceneObject* street = world.createObject("Street");
    street->transform().setPosition({20, 0, 0});
    auto* kerbs = street->addComponent<BoxSetCollider>();
    kerbs->addBox({{0, 0, 4}, {10, 0.5f, 1}, {1, 0, 0, 0}});
    kerbs->addBox({{0, 0, -4}, {10, 0.5f, 1}, {1, 0, 0, 0}});
    EXPECT_THAT(namesOf(physics.overlapSphere({20, 0, -4}, 0.2f)), ElementsAre("Street"));
    // The kerbs cover z from 3.5 to 4.5 on either side. The street between them must stay empty,
    // though the common bounds enclose it.
    EXPECT_THAT(namesOf(physics.overlapSphere({20, 0, 0}, 0.2f)), IsEmpty());
    EXPECT_NEAR(kerbs->bounds().extents.z, 4.5f, 1e-4f);
}

}  // namespace
}  // namespace engine::test
