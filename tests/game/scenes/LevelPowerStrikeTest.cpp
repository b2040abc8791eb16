// The power strike in a level, seen from outside: the press spends a stored power kill,
// the fighter dashes to the enemy, and the main camera plays its move and comes to rest.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "arena/IEnemyUnit.h"
#include "autoplay/InputDriving.h"
#include "combat/EnemyHandling.h"
#include "combat/PlayerCombat.h"
#include "combat/UnitState.h"
#include "engine/animation/Animator.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
#include "game/rigs/RigJoints.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "progression/StoredKeys.h"
#include "progression/game_data.h"
#include "tests/game/scenes/OpenLevel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

engine::SceneObject* enemyOnScreen(engine::World& world) {
    for (engine::SceneObject* e : enemyhandling::enemies(world))
        if (IEnemyUnit* unit = enemyhandling::unitOf(e); unit && unit->meshVisible()) return e;
    return nullptr;
}

engine::SceneObject* findBelow(engine::SceneObject* root, std::string_view name) {
    if (root->name() == name) return root;
    for (engine::Transform* c : root->transform().children())
        if (engine::SceneObject* f = findBelow(&c->object(), name)) return f;
    return nullptr;
}

}  // namespace

// The running kick that ends the dash leaves towards the enemy the fighter came for, for every
// fighter and whichever way it faced: the kicking foot reaches out on the enemy's side.
TEST(LevelPowerStrike, TheKickGoesOutTowardsTheEnemy) {
    struct Case {
        const char* name;
        float enemyX;      // the fighter stands at -6
        DIRECTION facing;  // as the fighter stood when the button was pressed
    };
    const Case cases[] = {
        {"enemy in front, facing it", -10.0f, DIRECTION::Right},
        {"enemy in front, facing away", -10.0f, DIRECTION::Left},
        {"enemy behind, facing away", -2.0f, DIRECTION::Right},
        {"enemy behind, facing it", -2.0f, DIRECTION::Left},
    };
    for (int fighter = 1; fighter <= 3; ++fighter) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(fighter) + ": " + c.name);
            engine::World world;
            world.system<engine::UiSystem>();
            engine::settings(world).setInt(StoredKeys::character_sel_1, fighter);
            ASSERT_TRUE(openLevel(world, 2));
            ASSERT_TRUE(tapStart(world));
            world.advance(9.0f, kFrame);  // the first enemy has walked in
            engine::SceneObject* player = world.findWithTag("Player");
            engine::SceneObject* enemy = world.findWithTag("Enemy");
            ASSERT_TRUE(player && enemy);
            enemyhandling::unitOf(enemy)->setAIEnabled(false);
            player->transform().setPosition({-6.0f, 0.0f, 0.0f});
            enemy->transform().setPosition({c.enemyX, 0.0f, 0.0f});
            player->getComponent<PlayerCombat>()->currentDirection = c.facing;
            world.advance(0.5f, kFrame);
            engine::SceneObject* foot = findBelow(player, rig::kFootR);
            ASSERT_NE(foot, nullptr);

            ASSERT_TRUE(InputDriving::pressAction(world, "runkick"));
            // The foot's farthest reach from the fighter, on the enemy's side when positive.
            float farthest = 0.0f;
            for (int frame = 0; frame < 40; ++frame) {
                world.step(kFrame);
                const float x = player->transform().position().x;
                // The dash may carry the fighter past the enemy's middle to its kick point.
                const float towards = enemy->transform().position().x > x ? 1.0f : -1.0f;
                const float reach = (foot->transform().position().x - x) * towards;
                if (std::abs(reach) > std::abs(farthest)) farthest = reach;
            }
            EXPECT_GT(farthest, 0.5f) << "the foot reaches out to the enemy, not away from it";
        }
    }
}

TEST(LevelPowerStrike, TheCameraWhipsBackForTheDashAndSettlesWhereItWasAfterTheKick) {
    engine::World world;
    ASSERT_TRUE(openLevel(world, 2));
    ASSERT_TRUE(tapStart(world));
    engine::SceneObject* enemy = nullptr;
    world.step(kFrame);
    InputDriving::pushStick(world, {1.0f, 0.0f});  // towards the first enemy
    for (int frame = 0; frame < 600 && !enemy; ++frame) {
        world.step(kFrame);
        enemy = enemyOnScreen(world);
    }
    ASSERT_NE(enemy, nullptr) << "an enemy comes into the picture";
    InputDriving::releaseStick(world);
    engine::Camera* camera = engine::Camera::main(world);
    ASSERT_NE(camera, nullptr);
    auto* move = camera->object().getComponent<engine::Animator>();
    ASSERT_NE(move, nullptr);
    const int stock = engine::settings(world).getInt(StoredKeys::Intant_Power_Kill, 0);
    ASSERT_GE(stock, 1);

    const glm::vec3 rest = camera->transform().localPosition();
    ASSERT_TRUE(InputDriving::pressAction(world, "runkick"));
    world.advance(0.1f, kFrame);
    EXPECT_TRUE(move->enabled());
    EXPECT_EQ(engine::settings(world).getInt(StoredKeys::Intant_Power_Kill, 0), stock - 1);
    EXPECT_GT(glm::distance(camera->transform().localPosition(), rest), 1.0f)
        << "the camera has moved for the dash";
    world.advance(1.5f, kFrame);
    EXPECT_FALSE(move->enabled());
    // The kick's hit and the enemy's fall shake the camera after the move; then it is still.
    int frames = 0;
    while (glm::distance(camera->transform().localPosition(), rest) > 1e-4f && frames < 120) {
        world.step(kFrame);
        ++frames;
    }
    EXPECT_LT(frames, 120) << "the camera comes to rest in its place";
}
