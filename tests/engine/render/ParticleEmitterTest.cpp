/*
 * Runs ParticleEmitter inside a real World and reads back its particles after a known number of
 * frames. The fixture seeds the random numbers and supplies the world; a test sets the emitter's
 * fields, starts it by a call, a message or by enabling it, and then lets runFrames move time on.
 * The frame counts rest on 60 frames to the second. Fields are set before play, because the burst
 * is created inside that call.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {
namespace {

class ParticleEmitterTest : public testing::Test {
  protected:
    // The generator is shared by the whole program, so it is seeded before each test to make the
    // draws independent of test order.
    void SetUp() override { Random::seed(7); }

    ParticleEmitter* addEmitter(bool playOnEnable = false) {
        SceneObject* o = world.createObject("Sparks");
        o->transform().setPosition({1, 2, 3});
        auto* e = o->addComponent<ParticleEmitter>();
        // Set after addComponent has returned, yet the one-shot test relies on it, so the flag has
        // to be read later than the moment of adding.
        e->playOnEnable = playOnEnable;
        return e;
    }
    World world;
};

TEST_F(ParticleEmitterTest, ABurstLeavesWithinTheConeAndDiesAfterItsLifetime) {
    ParticleEmitter* e = addEmitter();
    e->burstCount = 20;
    e->spreadAngle = 30.0f;
    e->direction = {1, 0, 0};
    // Equal limits take the chance out of the lifetime, so the whole burst expires together.
    e->lifetimeMin = e->lifetimeMax = 0.5f;
    e->play();
    ASSERT_EQ(e->particleCount(), 20u);
    for (const Particle& p : e->particles()) {
        EXPECT_EQ(p.position, glm::vec3(1, 2, 3));
        float cosine = glm::dot(glm::normalize(p.velocity), glm::vec3(1, 0, 0));
        // The cosine falls as the angle grows, so being within 30 degrees means at least 0.866.
        EXPECT_GE(cosine, std::cos(glm::radians(30.0f)) - 1e-4f);
        float speed = glm::length(p.velocity);
        EXPECT_GE(speed, e->speedMin - 1e-4f);
        EXPECT_LE(speed, e->speedMax + 1e-4f);
    }
    world.runFrames(20);  // a third of a second
    EXPECT_EQ(e->particleCount(), 20u);
    // 40 frames make 0.67 seconds, past the lifetime of 0.5.
    world.runFrames(20);
    EXPECT_EQ(e->particleCount(), 0u);
    EXPECT_FALSE(e->isAlive());
}

TEST_F(ParticleEmitterTest, ColourAndSizeRunFromStartToEndOverLife) {
    ParticleEmitter* e = addEmitter();
    e->startColour = {1, 1, 1, 1};
    e->endColour = {1, 0, 0, 0};
    e->startSize = 0.4f;
    e->endSize = 0.0f;
    Particle p;
    p.lifetime = 2.0f;
    // Age 1 of 2 is halfway, so green goes from 1 to 0.5 and the size from 0.4 to 0.2.
    p.age = 1.0f;
    EXPECT_EQ(e->colourOf(p), glm::vec4(1, 0.5f, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(e->sizeOf(p), 0.2f);
}

TEST_F(ParticleEmitterTest, GravityPullsDownAndPauseFreezesEverything) {
    ParticleEmitter* e = addEmitter();
    e->burstCount = 1;
    e->speedMin = e->speedMax = 0.0f;
    e->gravity = 1.0f;
    e->lifetimeMin = e->lifetimeMax = 5.0f;
    e->play();
    world.runFrames(30);
    float y = e->particles()[0].position.y;
    // After 30 frames, half a second, free fall from y = 2 covers 0.5 * 9.81 * 0.25, about 1.23.
    // The factor 0.9 leaves room for the error of stepping frame by frame.
    EXPECT_LT(y, 2.0f - 0.5f * 9.81f * 0.25f * 0.9f);
    // Frames go on running, but scaled time stands still, so the height must stay exactly equal.
    world.time().timeScale = 0.0f;
    world.runFrames(30);
    EXPECT_EQ(e->particles()[0].position.y, y);
}

TEST_F(ParticleEmitterTest, ThePoolNeverGrowsPastItsBound) {
    ParticleEmitter* e = addEmitter();
    e->maxParticles = 16;
    e->burstCount = 10;
    e->emissionRate = 600.0f;
    e->loop = true;
    e->lifetimeMin = e->lifetimeMax = 10.0f;
    e->awake();  // the pool is sized from maxParticles
    e->play();
    // Two bursts of 10 already exceed the 16 places, and half a second at 600 a second asks for
    // 300 more. Nothing expires within 10 seconds, so the pool stays full.
    e->play();
    world.runFrames(30);
    EXPECT_EQ(e->particleCount(), 16u);
    EXPECT_TRUE(e->isEmitting());
    e->stop();
    e->clear();
    EXPECT_FALSE(e->isAlive());
}

TEST_F(ParticleEmitterTest, EmissionRunsForItsDurationAndPlaysOnEnable) {
    SceneObject* o = world.createObject("Dust");
    // Inactive while the fields are set, so that switching the object on is what starts the
    // emitter with them.
    o->setActive(false);
    auto* e = o->addComponent<ParticleEmitter>();
    e->burstCount = 0;
    e->emissionRate = 60.0f;
    e->duration = 0.5f;
    e->lifetimeMin = e->lifetimeMax = 10.0f;
    e->maxParticles = 1000;
    EXPECT_FALSE(e->isAlive());
    o->setActive(true);
    world.runFrames(1);
    EXPECT_TRUE(e->isEmitting());
    world.runFrames(59);
    EXPECT_FALSE(e->isEmitting());
    // 60 a second for 0.5 seconds makes 30, give or take one at the frame boundary. The long
    // lifetime and large pool keep all of them countable.
    EXPECT_NEAR(static_cast<float>(e->particleCount()), 30.0f, 1.0f);
}

TEST_F(ParticleEmitterTest, AFinishedOneShotEffectRemovesItsObject) {
    ParticleEmitter* e = addEmitter(true);
    e->destroyWhenFinished = true;
    e->lifetimeMin = e->lifetimeMax = 0.1f;
    // The Ref turns false once the object is destroyed; the raw pointer e must not be used after
    // that.
    Ref<SceneObject> effect(&e->object());
    world.runFrames(1);
    EXPECT_TRUE(effect);
    EXPECT_TRUE(e->isAlive());
    world.runFrames(10);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleEmitterTest, AnEffectWaitingToBePlayedIsNotRemoved) {
    ParticleEmitter* e = addEmitter(false);
    e->destroyWhenFinished = true;
    e->lifetimeMin = e->lifetimeMax = 0.1f;
    Ref<SceneObject> effect(&e->object());
    // Longer than the 0.1 second lifetime, so an emitter that took having no particles for being
    // finished would have removed its object by now.
    world.runFrames(10);
    ASSERT_TRUE(effect);
    e->object().sendMessage(engine::Name("Play"));
    world.runFrames(10);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleEmitterTest, PlayAndStopAreReachableByName) {
    ParticleEmitter* e = addEmitter();
    e->burstCount = 3;
    EXPECT_TRUE(e->object().sendMessage(engine::Name("Play")));
    // No frame has run since the message, so the burst must exist as soon as Play returns.
    EXPECT_EQ(e->particleCount(), 3u);
    EXPECT_TRUE(e->object().sendMessage(engine::Name("Clear")));
    EXPECT_EQ(e->particleCount(), 0u);
}

}  // namespace
}  // namespace engine
