// Objects, bodies and colliders coming and going in every order the game can produce, with
// contacts reporting all along: nothing may crash or leave a query returning a dead collider.
#include <random>

#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

// Reacts to contacts the way game code does: sometimes destroying or switching things off.
class Meddler : public Component {
    KE_COMPONENT(Meddler, Component)
  public:
    // Each Meddler draws from its own generator, so its choices depend on its seed and on the
    // contacts it gets.
    explicit Meddler(std::uint32_t seed) : rng(seed) {}
    void onCollisionEnter(const Collision& c) override { meddle(c.object); }
    void onTriggerEnter(Collider& other) override { meddle(&other.object()); }
    void onCollisionExit(const Collision& c) override { meddle(c.object); }
    // Runs inside contact and trigger callbacks, on enter and on collision exit. Of eight equally
    // likely draws, 0 destroys the other object, 1 disables a collider, 2 throws a body upwards,
    // and the remaining five leave it alone so that the scene does not empty at once.
    void meddle(SceneObject* other) {
        switch (rng() % 8) {
            case 0:
                world().destroy(other);
                break;
            case 1:
                if (auto* c = other->getComponent<Collider>()) c->setEnabled(false);
                break;
            case 2:
                // A box has no Rigidbody until action 5 gives it one, hence the null check.
                if (auto* r = other->getComponent<Rigidbody>()) r->setVelocity({0, 5, 0});
                break;
            default:
                break;
        }
    }
    std::mt19937 rng;
};

class Lifecycle : public testing::TestWithParam<std::uint32_t> {};

// Each frame applies one random action, runs one step and then checks what a query returns. The
// outer generator picks actions and also seeds the Meddlers, so an added or removed draw changes
// everything after it.
TEST_P(Lifecycle, RandomComingsAndGoingsKeepPhysicsConsistent) {
    World world;
    // The ground is not kept in things, so no action picks it, but a Meddler that touches it can
    // still destroy it or disable its collider.
    addGround(world);
    std::mt19937 rng(GetParam());
    auto uniform = [&](float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    std::vector<Ref<SceneObject>> things;
    for (int frame = 0; frame < 1000; ++frame) {
        const int action = static_cast<int>(rng() % 12);
        SceneObject* pick = nullptr;
        // References to dead objects were dropped at the end of the previous frame, so pick is
        // null only while the list is empty.
        if (!things.empty()) pick = things[rng() % things.size()].get();
        switch (action) {
            case 0:
            case 1: {
                SceneObject* o = addUnit(world, "U" + std::to_string(frame),
                                         {uniform(-3, 3), uniform(0.5f, 3), uniform(-3, 3)});
                o->addComponent<Meddler>(static_cast<std::uint32_t>(rng()));
                things.emplace_back(o);
                break;
            }
            case 2: {
                SceneObject* o = addBox(world, "B" + std::to_string(frame),
                                        {uniform(-3, 3), uniform(0, 2), uniform(-3, 3)}, {1, 1, 1});
                o->getComponent<BoxCollider>()->setIsTrigger(rng() % 2 == 0);
                things.emplace_back(o);
                break;
            }
            case 3:
                if (pick) world.destroy(pick);
                break;
            case 4:
                if (pick) pick->setActive(!pick->activeSelf());
                break;
            case 5:
                if (pick) {
                    if (auto* r = pick->getComponent<Rigidbody>()) {
                        // Destroys the component alone; the object and its colliders stay, and a
                        // later draw can give it a new body.
                        world.destroy(r);
                    } else {
                        pick->addComponent<Rigidbody>();
                    }
                }
                break;
            case 6:
                if (pick && !things.empty()) {
                    SceneObject* parent = things[rng() % things.size()].get();
                    if (parent && parent != pick) {
                        pick->transform().setParent(&parent->transform());
                    }
                }
                break;
            case 7:
                if (pick) pick->transform().setParent(nullptr);
                break;
            case 8:
                if (pick) {
                    if (auto* c = pick->getComponent<Collider>()) c->setEnabled(!c->enabled());
                }
                break;
            case 9:
                if (pick) {
                    if (auto* c = pick->getComponent<Collider>()) c->setIsTrigger(!c->isTrigger());
                }
                break;
            case 10:
                if (pick) {
                    // There is no check for an existing sphere, so one object can gather several
                    // colliders.
                    pick->addComponent<SphereCollider>()->setCenter({0, 0.5f, 0});
                }
                break;
            default:
                if (pick) pick->transform().setPosition({uniform(-3, 3), 1, uniform(-3, 3)});
                break;
        }
        world.step(0.02f);
        // Must follow the step, because both action 3 and the Meddlers destroy objects, and a Ref
        // turns false once its object is gone.
        std::erase_if(things, [](const Ref<SceneObject>& r) { return !r; });
        // The half extents of 5 cover x and z from -5 to 5 and y from -4 to 6, well around the
        // spawn range of -3 to 3.
        for (Collider* c : world.system<PhysicsWorld>().overlapBox({0, 1, 0}, {5, 5, 5})) {
            ASSERT_TRUE(c->inSimulation());
            ASSERT_TRUE(c->isActiveAndEnabled());
        }
    }
}

// The standard fixes the output of mt19937 but not that of uniform_real_distribution, so positions
// may differ between standard libraries.
INSTANTIATE_TEST_SUITE_P(Seeds, Lifecycle, testing::Values(1234u, 99u, 2026u));

}  // namespace
}  // namespace engine::test
