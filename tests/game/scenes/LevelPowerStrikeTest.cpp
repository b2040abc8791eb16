// The power strike in a level, seen from outside: the press spends a stored power kill,
// the fighter dashes to the enemy, and the main camera plays its move and comes to rest.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "arena/IEnemyUnit.h"
#include "autoplay/InputDriving.h"
#include "combat/EnemyHandling.h"
#include "engine/animation/Animator.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/Settings.h"
#include "engine/ui/UiSystem.h"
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

}  // namespace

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
