// Every effect spawns by name where it is asked for, bursts, and is gone shortly after.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectTemplates.h"

TEST(Effects, EachEffectBurstsWhereSpawnedAndRemovesItself) {
    engine::Log::setEcho(false);
    for (std::string_view name : effects::allEffects()) {
        SCOPED_TRACE(std::string(name));
        engine::World world;
        registerEffectTemplates(world);
        engine::Resources& resources = world.system<engine::Resources>();
        ASSERT_TRUE(resources.hasTemplate(name));
        engine::SceneObject* fx =
            resources.spawn(name, {2.0f, 1.6f, -1.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        ASSERT_NE(fx, nullptr);
        engine::ObjectRef ref(fx);
        EXPECT_NEAR(fx->transform().position().x, 2.0f, 1e-5f);
        world.runFrames(2);
        ASSERT_TRUE(ref);
        auto* emitter = fx->getComponent<engine::ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        EXPECT_GT(emitter->particleCount(), 0u);
        EXPECT_FALSE(emitter->loop);
        world.advance(2.0f);
        EXPECT_FALSE(ref) << "the effect is still there after 2 s";
    }
}

TEST(Effects, AnEffectWaitsOutAPauseBeforeItGoes) {
    engine::World world;
    registerEffectTemplates(world);
    engine::ObjectRef ref(world.system<engine::Resources>().spawn(effects::kHitRed));
    world.runFrames(1);
    world.time().timeScale = 0.0f;
    world.advance(3.0f);
    EXPECT_TRUE(ref) << "paused game time keeps the sparks in the air";
    world.time().timeScale = 1.0f;
    world.advance(1.0f);
    EXPECT_FALSE(ref);
}
