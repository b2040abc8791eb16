// A steady frame allocates nothing: once a scene has settled, its frames reuse what earlier
// frames made. Counted between two late frames of a headless run set up as the game does.
#include <gtest/gtest.h>

#include "combat/UnitAnimator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiSystem.h"
#include "game/effects/EffectTemplates.h"
#include "game/enemies/EnemyFight.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TrainingScene.h"
#include "game/sounds/SoundCatalogue.h"
#include "level/CamShake.h"
#include "sound/GlobalAudioPlayer.h"
#include "tests/support/AllocationCount.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void setUp(engine::World& world) {
    engine::Log::setEcho(false);
    engine::Random::seed(7);
    world.system<engine::UiSystem>();
    installGameSounds(world);
    registerGameScenes(world);
    ASSERT_TRUE(world.loadScene(kTrainingSceneName));
}

long allocationsOfOneFrame(engine::World& world) {
    const long before = alloc_count::now();
    world.step(kFrame);
    return alloc_count::now() - before;
}

}  // namespace

TEST(SteadyFrame, TheIdleTrainingYardAllocatesNothing) {
    engine::World world;
    setUp(world);
    world.advance(5.0f);  // the controls card still shows
    EXPECT_EQ(allocationsOfOneFrame(world), 0);
    world.advance(3.0f);  // it has faded out
    EXPECT_EQ(allocationsOfOneFrame(world), 0);
}

TEST(SteadyFrame, AFightWithEnemiesKeepsItsFramesFreeOfAllocations) {
    engine::World world;
    setUp(world);
    ASSERT_NE(startEnemyFight(world, 3), nullptr);
    world.advance(4.0f);
    EXPECT_EQ(allocationsOfOneFrame(world), 0);
}

// A hundred enemies walk, feel for walls and floors and fight every frame; only the frames
// where a blow lands spawn its effects.
TEST(SteadyFrame, AHundredEnemiesFightInFramesFreeOfAllocations) {
    engine::World world;
    setUp(world);
    ASSERT_NE(startEnemyFight(world, 100), nullptr);
    world.advance(10.0f);
    int quiet = 0;
    for (int i = 0; i < 120; ++i)
        quiet += allocationsOfOneFrame(world) == 0 ? 1 : 0;
    EXPECT_GE(quiet, 100) << "frames of the 120 that allocated nothing";
}

// The effects a landing blow spawns (sparks, a guard's flash, the dust of a fall) are kept
// and played again: once they have been seen, spawning them and playing them out allocates
// nothing, however many land in a frame. (In the settled yard, whose own frames allocate
// nothing, so every count here is the effects'.)
TEST(SteadyFrame, TheEffectsOfLandingBlowsAllocateNothingOnceSeen) {
    engine::World world;
    setUp(world);
    world.advance(8.0f);
    engine::Resources& resources = world.system<engine::Resources>();
    const glm::quat upright(1.0f, 0.0f, 0.0f, 0.0f);
    auto blows = [&](int round) {
        for (std::string_view name :
             {effects::kHitRed, effects::kHitWhite, effects::kDefendFlash, effects::kKnockDownSlam,
              effects::kDustLand, effects::kHitRed, effects::kHitRed}) {
            EXPECT_NE(
                resources.spawn(name, {0.5f * static_cast<float>(round), 1.4f, -6.0f}, upright),
                nullptr);
        }
    };
    blows(0);  // the first blows build their copies
    world.advance(2.0f);
    for (int round = 1; round <= 3; ++round) {
        const long before = alloc_count::now();
        blows(round);
        for (int i = 0; i < 90; ++i)
            world.step(kFrame);
        EXPECT_EQ(alloc_count::now() - before, 0) << "round " << round;
    }
}

// What else a landing blow starts is kept and used again too: the sounds at the blow's place
// (their objects rest once played out), the camera's shake and the push of the one hit (their
// routines' frames and places). Several at once, as when a crowd lands blows together.
TEST(SteadyFrame, TheSoundsShakesAndPushesOfBlowsAllocateNothingOnceSeen) {
    engine::World world;
    setUp(world);
    world.advance(8.0f);
    engine::SceneObject* fighter = world.findWithTag("Player");
    ASSERT_NE(fighter, nullptr);
    auto* animator = fighter->getComponentInChildren<UnitAnimator>();
    ASSERT_NE(animator, nullptr);
    CamShake* shake = CamShake::ofMainCamera(world);
    ASSERT_NE(shake, nullptr);
    const std::string sounds[] = {"PunchHit", "KickHit", "HeavyHit", "EnemyGroundPunchHit"};
    auto blows = [&](int round) {
        for (int i = 0; i < 3; ++i) {
            for (const std::string& name : sounds)
                GlobalAudioPlayer::PlaySFXAtPosition(
                    name, {0.3f * static_cast<float>(round + i), 1.0f, -6.0f});
            shake->Shake(1.0f);
            animator->AddForce(2.0f);
            world.step(kFrame);
        }
        for (int i = 0; i < 120; ++i)
            world.step(kFrame);
    };
    auto* audio = world.service<engine::AudioSystem>();
    ASSERT_NE(audio, nullptr);
    const std::size_t heardBefore = audio->history().size();
    blows(0);
    for (int round = 1; round <= 3; ++round) {
        const long before = alloc_count::now();
        blows(round);
        EXPECT_EQ(alloc_count::now() - before, 0) << "round " << round;
    }
    EXPECT_GE(audio->history().size(), heardBefore + 4 * 4) << "the sounds still play";
}
