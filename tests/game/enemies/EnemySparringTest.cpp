// The sparring corner: the action key and the on-screen button send groups of enemies.
#include "EnemyArena.h"
#include "engine/ui/Button.h"
#include "game/enemies/EnemySparring.h"

namespace enemyarena {
namespace {

struct Sparring : Arena {};

TEST_F(Sparring, TheKeyAndTheButtonEachSendAGroupWithWeaponsLaidOutOnce) {
    spawnPlayer();
    EnemySparring* corner = addEnemySparring(world);
    frames(1);
    InputManager::onInputEvent.raise(kSpawnEnemiesAction, BUTTONSTATE::PRESS);
    InputManager::onInputEvent.raise(kSpawnEnemiesAction, BUTTONSTATE::RELEASE);
    frames(1);
    EXPECT_EQ(world.findAllWithTag("Enemy").size(), 3u);
    EXPECT_EQ(world.findAllWithTag("Knife").size() + world.findAllWithTag("Stone").size(), 4u);
    ASSERT_NE(corner->lastFight(), nullptr);
    EXPECT_EQ(corner->lastFight()->enemiesInFight(), 3);

    engine::SceneObject* button = world.find("SpawnEnemiesButton");
    ASSERT_NE(button, nullptr);
    button->getComponent<engine::Button>()->press();
    frames(1);
    EXPECT_EQ(world.findAllWithTag("Enemy").size(), 6u);
    EXPECT_LE(world.findAllWithTag("Knife").size() + world.findAllWithTag("Stone").size(), 4u);
}

TEST_F(Sparring, WithoutAFighterNothingIsSent) {
    EnemySparring* corner = addEnemySparring(world);
    frames(1);
    corner->SpawnEnemies();
    EXPECT_TRUE(world.findAllWithTag("Enemy").empty());
    EXPECT_EQ(corner->lastFight(), nullptr);
}

}  // namespace
}  // namespace enemyarena
