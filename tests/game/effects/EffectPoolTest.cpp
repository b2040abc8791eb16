// The fight's effects are kept and played again: a spawn wakes a copy that has played out,
// a crowd of spawns builds copies up to a bound and then starts the oldest over, and copies
// go with their scene.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectPool.h"
#include "game/effects/EffectTemplates.h"

namespace {

// The identity rotation; this glm constructor takes w first.
const glm::quat kUpright(1.0f, 0.0f, 0.0f, 0.0f);

struct PoolFixture : ::testing::Test {
    // Templates must be registered before the first spawn, which looks the effect up by name.
    PoolFixture() {
        engine::Log::setEcho(false);
        registerEffectTemplates(world);
    }
    // Spawns through the general resource service, so the tests cover the way the pool is hooked
    // into it and not just the pool itself.
    engine::SceneObject* spawn(glm::vec3 at) {
        return world.system<engine::Resources>().spawn(effects::kHitRed, at, kUpright);
    }
    // Counts resting copies as well as playing ones.
    std::size_t copies() { return world.system<EffectPool>().copies(effects::kHitRed); }

    engine::World world;
};

}  // namespace

TEST_F(PoolFixture, ASpawnAfterTheLastHasPlayedOutWakesTheSameCopyAtTheNewPlace) {
    engine::SceneObject* first = spawn({1.0f, 1.5f, 0.0f});
    ASSERT_NE(first, nullptr);
    world.advance(2.0f);
    // Must hold before the second spawn: a copy that still plays would rightly lead to a new one.
    ASSERT_FALSE(first->activeInHierarchy());

    engine::SceneObject* second = spawn({-4.0f, 1.5f, 2.0f});
    EXPECT_EQ(second, first);
    EXPECT_EQ(copies(), 1u);
    EXPECT_TRUE(second->activeInHierarchy());
    // One frame lets the woken emitters put out their burst.
    world.runFrames(1);
    std::size_t particles = 0;
    for (const auto* e : second->getComponents<engine::ParticleEmitter>()) {
        for (const engine::Particle& p : e->particles()) {
            ++particles;
            // The two places are more than 5 units apart, so a particle left over from the first
            // burst fails this bound.
            EXPECT_LT(glm::distance(p.position, glm::vec3(-4.0f, 1.5f, 2.0f)), 0.5f)
                << "a woken copy bursts where it was spawned this time";
        }
    }
    EXPECT_GT(particles, 20u) << "every layer bursts again";
}

TEST_F(PoolFixture, SpawnsWhileEveryCopyPlaysBuildUpToTheBoundThenRestartTheOldest) {
    // All these spawns happen without a frame between them, so no copy has played out and each
    // call has to build another.
    for (std::size_t i = 0; i < EffectPool::kMostCopies; ++i)
        spawn({static_cast<float>(i), 1.0f, 0.0f});
    EXPECT_EQ(copies(), EffectPool::kMostCopies);
    world.runFrames(1);
    // The oldest copy started at x 0, far from x 50, which tells its old sparks from new ones.
    engine::SceneObject* again = spawn({50.0f, 1.0f, 0.0f});
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(copies(), EffectPool::kMostCopies) << "no copy beyond the bound";
    world.runFrames(1);
    const auto* e = again->getComponent<engine::ParticleEmitter>();
    // Without this check the loop below would pass on an empty emitter.
    ASSERT_FALSE(e->particles().empty());
    for (const engine::Particle& p : e->particles())
        EXPECT_GT(p.position.x, 45.0f) << "the restarted copy lost its old sparks";
}

TEST_F(PoolFixture, CopiesGoWithTheirScene) {
    world.registerScene("empty", [](engine::World&) {});
    spawn({0.0f, 1.0f, 0.0f});
    ASSERT_EQ(copies(), 1u);
    // Loading a scene takes the old one's objects away, so the pool must drop its pointers to them
    // or the next spawn would wake a dead copy.
    ASSERT_TRUE(world.loadScene("empty"));
    EXPECT_EQ(copies(), 0u);
    // The templates are not registered again, so they have to outlive the scene change.
    EXPECT_NE(spawn({0.0f, 1.0f, 0.0f}), nullptr) << "a new scene builds its own copies";
    EXPECT_EQ(copies(), 1u);
}
