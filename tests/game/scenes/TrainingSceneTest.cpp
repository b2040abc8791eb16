// The training scene loads headless with everything a practice needs, fights without a
// fault in the log, and a seeded run repeats exactly.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "arena/BreakableObject.h"
#include "arena/TrainingDummy.h"
#include "combat/InputManager.h"
#include "combat/PlayerCombat.h"
#include "combat/UIButton.h"
#include "combat/UnitAnimator.h"
#include "combat/UnitState.h"
#include "enemies/EnemyAI.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemySparring.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/TrainingScene.h"

namespace {

std::string faults() {
    std::string out;
    for (const engine::LogLine& l : engine::Log::lines())
        if (l.level == engine::LogLevel::Error) out += l.text + "\n";
    return out;
}

// Jabs at the dummy in front, a few times a second.
void spar(engine::World& world, float seconds) {
    for (float t = 0.0f; t < seconds; t += 0.25f) {
        InputManager::onInputEvent.raise("Punch", BUTTONSTATE::PRESS);
        world.advance(0.25f);
    }
}

}  // namespace

TEST(TrainingScene, LoadsWithFighterDummyPropsAndCameraAndRunsCleanly) {
    engine::Log::setEcho(false);
    engine::Log::clear();
    engine::World world;
    registerGameScenes(world);
    ASSERT_TRUE(world.loadScene(kTrainingSceneName));
    engine::SceneObject* player = world.findWithTag("Player");
    ASSERT_NE(player, nullptr);
    EXPECT_NE(world.findObjectOfType<TrainingDummy>(), nullptr);
    EXPECT_GE(world.findObjectsOfType<BreakableObject>().size(), 3u);
    EXPECT_NE(engine::Camera::main(world), nullptr);
    EXPECT_NE(world.findObjectOfType<InputManager>(), nullptr);

    world.advance(10.0f);
    EXPECT_EQ(faults(), "");
    EXPECT_NEAR(player->transform().position().y, 0.0f, 0.05f);
    EXPECT_EQ(player->getComponent<UnitState>()->currentState, UNITSTATE::IDLE);

    spar(world, 3.0f);
    EXPECT_GT(world.findObjectOfType<TrainingDummy>()->hitsTaken(), 0)
        << "the jabs reach the dummy";
    EXPECT_EQ(faults(), "");
}

TEST(TrainingScene, ASeededRunRepeats) {
    auto run = [] {
        engine::Random::seed(42);
        engine::World world;
        registerGameScenes(world);
        world.loadScene(kTrainingSceneName);
        world.advance(1.0f);
        spar(world, 2.0f);
        return world.digest();
    };
    EXPECT_EQ(run(), run());
}

// The yard's game is under way from its first frame: a finishing blow's slow motion ends at
// the fighter's next attack, and starting the yard again never keeps a slow motion.
TEST(TrainingScene, AFinishingBlowsSlowMotionEndsAndARestartStartsAtFullPace) {
    engine::Log::setEcho(false);
    engine::World world;
    registerGameScenes(world);
    ASSERT_TRUE(world.loadScene(kTrainingSceneName));
    world.advance(0.5f);
    engine::SceneObject* starter = world.findWithTag("GameStarter");
    ASSERT_NE(starter, nullptr);
    auto* model = world.findWithTag("Player")->getComponentInChildren<UnitAnimator>();
    ASSERT_NE(model, nullptr);
    world.findWithTag("Player")->getComponent<PlayerCombat>()->enemyIsGoingToDead = true;
    model->SlowMoAttack();
    ASSERT_FLOAT_EQ(world.time().timeScale, 0.3f);
    model->Allow_Attack();
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);

    world.time().timeScale = 0.3f;  // slowed when the player starts the yard again
    world.reloadActiveScene();
    world.advance(0.1f);
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
}

// Every action a shipped control can raise (a key, a gamepad button, an on-screen button),
// pressed with a sparring partner in reach: a moment later the partner fights again, the
// fighter can be hit and the stick walks.
TEST(TrainingScene, NoShippedControlLeavesTheFightInAStateItCannotLeave) {
    engine::Log::setEcho(false);
    engine::World world;
    registerGameScenes(world);
    ASSERT_TRUE(world.loadScene(kTrainingSceneName));
    std::set<std::string> actions;
    for (const InputControl& c : world.findObjectOfType<InputManager>()->keyBoardControls)
        actions.insert(c.Action);
    for (UIButton* b : world.findObjectsOfType<UIButton>()) {
        if (!b->actionDown.empty()) actions.insert(b->actionDown);
    }
    ASSERT_GT(actions.size(), 8u);
    for (const std::string& action : actions) {
        SCOPED_TRACE(action);
        world.reloadActiveScene();
        world.advance(0.1f);
        world.findObjectOfType<EnemySparring>()->SetGroupSize(1);
        world.findObjectOfType<EnemySparring>()->SpawnEnemies();
        world.advance(0.2f);
        engine::SceneObject* player = world.findWithTag("Player");
        auto* partner = world.findObjectOfType<EnemyAI>();
        ASSERT_NE(partner, nullptr);
        player->transform().setPosition({1.4f, 0.0f, 0.5f});
        partner->transform().setPosition({0.5f, 0.0f, 0.5f});  // in front, within reach
        world.advance(0.05f);
        InputManager::onInputEvent.raise(action, BUTTONSTATE::PRESS);
        InputManager::onInputEvent.raise(action, BUTTONSTATE::RELEASE);
        world.advance(3.0f);
        EXPECT_TRUE(partner->enableAI || partner->isDead);
        EXPECT_TRUE(player->getComponent<PlayerCombat>()->Can_Get_Hit);
        // Out of the partner's way, so that no blow of its interrupts the walk.
        partner->enableAI = false;
        partner->transform().setPosition({-6.0f, 0.0f, 0.5f});
        // Back on its feet after whatever the partner did to it.
        auto* state = player->getComponent<UnitState>();
        for (int i = 0; i < 300 && state->currentState != UNITSTATE::IDLE; ++i)
            world.advance(1.0f / 60.0f);
        player->transform().setPosition({1.4f, 0.0f, 0.5f});
        world.input().press("a");
        world.advance(0.5f);
        world.input().release("a");
        EXPECT_GT(player->transform().position().x, 2.2f) << "the fighter walks";
    }
}
