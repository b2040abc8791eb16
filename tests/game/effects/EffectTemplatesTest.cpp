// Every effect spawns by name where it is asked for, bursts, and rests out of sight shortly
// after, kept for its next spawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectTemplates.h"

TEST(Effects, EachEffectBurstsWhereSpawnedAndThenRests) {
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
        ASSERT_TRUE(ref);
        EXPECT_FALSE(fx->activeInHierarchy()) << "the effect still plays after 2 s";
    }
}

TEST(Effects, AnEffectWaitsOutAPauseBeforeItGoes) {
    engine::World world;
    registerEffectTemplates(world);
    engine::SceneObject* fx = world.system<engine::Resources>().spawn(effects::kHitRed);
    ASSERT_NE(fx, nullptr);
    world.runFrames(1);
    world.time().timeScale = 0.0f;
    world.advance(3.0f);
    EXPECT_TRUE(fx->activeInHierarchy()) << "paused game time keeps the sparks in the air";
    world.time().timeScale = 1.0f;
    world.advance(1.0f);
    EXPECT_FALSE(fx->activeInHierarchy());
}

// Seen by the level camera (10 units away, 40 degrees of view), the glow of a blow, a guard
// or a body hitting the floor spans a good part of the screen's height: a few pixels of
// sparks are lost on a phone held at arm's length.
TEST(Effects, ImpactsAreBigEnoughToReadOnAPhone) {
    const float screenHeight = 2.0f * 10.0f * std::tan(glm::radians(40.0f) / 2.0f);
    for (std::string_view name :
         {effects::kHitRed, effects::kHitWhite, effects::kDefendFlash, effects::kKnockDownSlam}) {
        SCOPED_TRACE(std::string(name));
        engine::World world;
        registerEffectTemplates(world);
        engine::SceneObject* fx = world.system<engine::Resources>().spawn(name);
        ASSERT_NE(fx, nullptr);
        world.runFrames(1);
        float widest = 0.0f;
        int particles = 0;
        for (auto* e : fx->getComponentsInChildren<engine::ParticleEmitter>()) {
            for (const engine::Particle& p : e->particles()) {
                widest = std::max(widest, e->sizeOf(p));
                ++particles;
            }
        }
        EXPECT_GE(widest / screenHeight, 0.12f) << "the biggest glow is too small to see";
        EXPECT_GE(particles, 15) << "sparks fly all round it";
    }
}
