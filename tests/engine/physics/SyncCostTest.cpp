// Queries and steps push only the transforms that moved into the physics, and keepApart
// looks only at bodies near each other: the work they do follows what moved, not the crowd,
// and nothing they skip is missed.
#include <cmath>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

// Syncs a query costs with `still` bodies standing about and one that moved (or none).
std::uint64_t syncsOfAQuery(int still, bool oneMoved) {
    World world;
    auto& physics = world.system<PhysicsWorld>();
    addGround(world);
    SceneObject* mover = addUnit(world, "mover", {0, 1, 0});
    for (int i = 0; i < still; ++i)
        addBox(
            world, "crate",
            {-8.0f + 0.5f * static_cast<float>(i % 30), 0.5f, -6.0f + static_cast<float>(i / 30)},
            {0.3f, 0.3f, 0.3f});
    stepPhysics(world, 3);
    physics.overlapSphere({0, 1, 0}, 0.1f);  // everything built and synced
    if (oneMoved) mover->transform().setPosition({2, 1, 2});
    const std::uint64_t before = physics.bodySyncs();
    physics.overlapSphere({0, 1, 0}, 0.1f);
    physics.overlapSphere({5, 1, 0}, 0.1f);
    return physics.bodySyncs() - before;
}

TEST(SyncCost, AQuerySyncsWhatMovedNotEveryBody) {
    const struct {
        int still;
        bool moved;
        std::uint64_t syncs;
    } cases[] = {{10, false, 0}, {200, false, 0}, {10, true, 1}, {200, true, 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(syncsOfAQuery(c.still, c.moved), c.syncs)
            << c.still << " still bodies, " << (c.moved ? "one moved" : "none moved");
    }
}

// What moves under a moved parent, or changes layer, is still seen where and as it is now.
TEST(SyncCost, ACollidedChildFollowsItsMovedParentAndLayer) {
    World world;
    auto& physics = world.system<PhysicsWorld>();
    SceneObject* cart = world.createObject("cart");
    SceneObject* crate = world.createObject("crate", cart);
    crate->transform().setLocalPosition({1, 0, 0});
    crate->addComponent<BoxCollider>()->setSize({0.5f, 0.5f, 0.5f});
    EXPECT_EQ(namesOf(physics.overlapSphere({1, 0, 0}, 0.1f)), (std::vector<std::string>{"crate"}));
    cart->transform().setPosition({0, 0, 5});
    EXPECT_TRUE(physics.overlapSphere({1, 0, 0}, 0.1f).empty());
    EXPECT_EQ(namesOf(physics.overlapSphere({1, 0, 5}, 0.1f)), (std::vector<std::string>{"crate"}));
    crate->setLayer(Layers::index("Enemy"));
    EXPECT_TRUE(physics.overlapSphere({1, 0, 5}, 0.1f, LayerMask::of({"Default"})).empty());
    EXPECT_EQ(namesOf(physics.overlapSphere({1, 0, 5}, 0.1f, LayerMask::of({"Enemy"}))),
              (std::vector<std::string>{"crate"}));
    // Taken off the cart, it no longer rides along.
    crate->transform().setParent(nullptr);
    cart->transform().setPosition({0, 0, -5});
    EXPECT_EQ(namesOf(physics.overlapSphere({1, 0, 5}, 0.1f, LayerMask::of({"Enemy"}))),
              (std::vector<std::string>{"crate"}));
}

// Bodies kept apart that walk into each other from every side end up side by side, never
// sunk into each other, whichever way the crowd is laid out.
TEST(SyncCost, KeptApartBodiesNeverSinkIntoEachOtherInACrowd) {
    const struct {
        const char* layout;
        int count;
        float spacingX, spacingZ;
    } layouts[] = {
        {"a line along x", 12, 1.2f, 0.0f},
        {"a column along z", 12, 0.0f, 1.2f},
        {"a block", 36, 1.0f, 1.0f},
    };
    for (const auto& l : layouts) {
        World world;
        auto& physics = world.system<PhysicsWorld>();
        physics.keepApart(Layers::index("Enemy"), Layers::index("Enemy"));
        addGround(world);
        std::vector<SceneObject*> units;
        const int side = l.spacingX > 0.0f && l.spacingZ > 0.0f ? 6 : l.count;
        for (int i = 0; i < l.count; ++i) {
            const float col = static_cast<float>(i % side) - 0.5f * static_cast<float>(side - 1);
            const float row = static_cast<float>(i / side) - 0.5f * static_cast<float>(side - 1);
            const glm::vec3 at = l.spacingZ == 0.0f ? glm::vec3{col * l.spacingX, 1, 0}
                                 : l.spacingX == 0.0f
                                     ? glm::vec3{0, 1, col * l.spacingZ}
                                     : glm::vec3{col * l.spacingX, 1, row * l.spacingZ};
            units.push_back(addUnit(world, "unit", at));
        }
        for (int step = 0; step < 100; ++step) {
            for (SceneObject* u : units) {
                // Everyone runs to the middle.
                glm::vec3 p = u->transform().position();
                glm::vec3 v{-p.x, 0, -p.z};
                const float len = std::sqrt(v.x * v.x + v.z * v.z);
                if (len > 1e-3f) v *= 6.0f / len;
                auto* rb = u->getComponent<Rigidbody>();
                rb->setVelocity({v.x, rb->velocity().y, v.z});
            }
            world.step(0.02f);
        }
        float closest = 1e9f;
        for (std::size_t i = 0; i < units.size(); ++i) {
            for (std::size_t j = i + 1; j < units.size(); ++j) {
                const glm::vec3 d =
                    units[i]->transform().position() - units[j]->transform().position();
                closest = std::min(closest, std::sqrt(d.x * d.x + d.z * d.z));
            }
        }
        // Two radii of 0.3 with a little give (the solver alone lets them sink in by a
        // quarter of that and more at this pace).
        EXPECT_GT(closest, 0.58f) << l.layout;
    }
}

}  // namespace
}  // namespace engine::test
