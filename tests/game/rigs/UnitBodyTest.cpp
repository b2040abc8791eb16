// Unit bodies never pass through each other or through the scenery, however the fight's
// rules drive them: a fighter walking into an enemy, both running at each other, a body
// thrown at a wall.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/rigs/UnitBody.h"

namespace {

struct Unit {
    engine::SceneObject* object;
    UnitBody body;
    glm::vec3 drive{0.0f};  // the velocity the rules set every step
};

struct Street {
    engine::World world;
    Street() {
        world.system<engine::PhysicsWorld>();
        engine::SceneObject* ground = world.createObject("Ground");
        ground->setLayer(engine::Layers::index("Environment"));
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({60, 1, 20});
    }
    Unit unit(const char* layer, glm::vec3 at, glm::vec3 drive) {
        engine::SceneObject* o = world.createObject(layer);
        o->setLayer(engine::Layers::index(layer));
        o->transform().setPosition(at);
        return {o, addUnitBody(*o, 1.8f, 0.3f, 70.0f), drive};
    }
    void wall(glm::vec3 at) {
        engine::SceneObject* w = world.createObject("Wall");
        w->setLayer(engine::Layers::index("Environment"));
        w->transform().setPosition(at);
        w->addComponent<engine::BoxCollider>()->setSize({0.4f, 3, 10});
    }
    // The rules set the horizontal velocity each step and leave gravity to the body.
    void drive(std::vector<Unit>& units, float seconds) {
        for (float t = 0; t < seconds; t += world.time().fixedDeltaTime) {
            for (Unit& u : units) {
                const glm::vec3 v = u.body.body->velocity();
                u.body.body->setVelocity({u.drive.x, v.y, u.drive.z});
            }
            world.advance(world.time().fixedDeltaTime, world.time().fixedDeltaTime);
        }
    }
};

float apart(const Unit& a, const Unit& b) {
    const glm::vec3 d = a.object->transform().position() - b.object->transform().position();
    return std::sqrt(d.x * d.x + d.z * d.z);
}

}  // namespace

TEST(UnitBody, BodiesDrivenIntoEachOtherStayApart) {
    struct Case {
        const char* what;
        glm::vec3 driveA, driveB;
    } cases[] = {
        {"a fighter walks into a standing enemy", {-3, 0, 0}, {0, 0, 0}},
        {"both run at each other", {-7, 0, 0}, {7, 0, 0}},
        {"one runs in at a slant", {-6, 0, 1.5f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Street s;
        std::vector<Unit> units{s.unit("Player", {1.5f, 0, 0}, c.driveA),
                                s.unit("Enemy", {-1.5f, 0, 0.2f}, c.driveB)};
        float closest = 1e9f;
        for (int i = 0; i < 60; ++i) {
            s.drive(units, 0.05f);
            closest = std::min(closest, apart(units[0], units[1]));
        }
        // Walking round each other in depth is fair; through each other is not.
        EXPECT_GT(closest, 0.55f) << "the capsules (0.3 each) sank into each other";
    }
}

TEST(UnitBody, ABodyThrownAtAWallStopsAtIt) {
    Street s;
    s.wall({-3.2f, 1.5f, 0});
    std::vector<Unit> units{s.unit("Enemy", {0, 0, 0}, {-12, 0, 0})};
    s.drive(units, 1.5f);
    EXPECT_GT(units[0].object->transform().position().x, -3.0f + 0.25f);
}
