/*
 * Builds a small world in which enemies and a fighter can be spawned from the game's own templates
 * and run frame by frame. The constructor clears state shared between tests, lays the ground, then
 * registers effects, fighters and enemies, keeping the roster that names the enemy types. Tests
 * then spawn units, step time and read the player's state through the stored pointers.
 */
#pragma once
// A street for the enemy template tests: ground, effects, the fighters and the enemy types
// registered from the game's data, and helpers to spawn them.
#include <gtest/gtest.h>

#include "combat/HealthSystem.h"
#include "combat/InputManager.h"
#include "combat/PlayerCombat.h"
#include "combat/UnitState.h"
#include "enemies/EnemyAI.h"
#include "enemies/EnemyManager.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "game/effects/EffectTemplates.h"
#include "game/enemies/EnemyFight.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/fighters/FighterTemplates.h"

namespace enemyarena {

struct Arena : ::testing::Test {
    Arena() {
        engine::Log::setEcho(false);
        engine::Log::clear();
        // A fixed seed makes the random choices repeat from run to run.
        engine::Random::seed(11);
        // The enemy list, the destroy listeners and the guard key are static, so what an earlier
        // test left there would otherwise leak into this one.
        EnemyManager::Reset();
        EnemyActions::OnUnitDestroy.clear();
        InputManager::defendKeyDown = false;
        world.system<engine::PhysicsWorld>();
        world.system<engine::AnimationSystem>();
        engine::SceneObject* ground = world.createObject("Ground");
        ground->setLayer(engine::Layers::index("Environment"));
        // A box 1 high centred at y = -0.5 has its top at y = 0, the height the spawn helpers
        // build on.
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({80, 1, 12});
        registerEffectTemplates(world);
        registerFighterTemplates(world);
        roster = registerEnemyTemplates(world);
    }
    ~Arena() override {
        EnemyManager::Reset();
        InputManager::defendKeyDown = false;
    }

    engine::Resources& resources() { return world.system<engine::Resources>(); }
    // Must come before playerState() and playerHp(), which use the stored pointer unchecked. The
    // position is used as given, so a caller passing its own has to include the small lift.
    engine::SceneObject* spawnPlayer(glm::vec3 at = {0, 0.02f, 0}) {
        player = resources().spawn(fighterTemplateName(1), at, glm::quat(1, 0, 0, 0));
        combat = player->getComponent<PlayerCombat>();
        return player;
    }
    // Adds the 0.02 lift itself, so callers pass y = 0. Gives null when nothing was spawned.
    EnemyAI* spawnEnemy(const EnemyType& type, glm::vec3 at) {
        engine::SceneObject* e = resources().spawn(
            enemyTemplateName(type), at + glm::vec3(0, 0.02f, 0), glm::quat(1, 0, 0, 0));
        return e ? e->getComponent<EnemyAI>() : nullptr;
    }
    UNITSTATE playerState() const { return player->getComponent<UnitState>()->currentState; }
    int playerHp() const { return player->getComponent<HealthSystem>()->CurrentHp; }

    void frames(int n) { world.runFrames(n); }
    void seconds(float s) { world.advance(s); }
    // Runs frames until the condition holds or the time is up; true when it held.
    template <class F>
    bool within(float secondsAtMost, F&& condition) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. Time is counted as a sixtieth of a second a frame:
        // within(6.0f) runs about 360 frames.
        for (float t = 0.0f; t < secondsAtMost; t += 1.0f / 60.0f) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }

    engine::World world;
    EnemyRoster roster;
    engine::SceneObject* player = nullptr;
    PlayerCombat* combat = nullptr;
};

}  // namespace enemyarena
