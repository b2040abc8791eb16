// The sparring corner: the action key and the on-screen button send groups of enemies.
#include "engine/core/InputState.h"
#include "engine/ui/Button.h"
#include "game/enemies/EnemySparring.h"
#include "tests/game/enemies/EnemyArena.h"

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

namespace enemyarena {
namespace {

TEST_F(Sparring, TheKeySendsOneGroupWhoeverReadsIt) {
    spawnPlayer();
    auto* manager = world.createObject("InputManager")->addComponent<InputManager>();
    addEnemySparring(world);
    frames(1);
    // The input manager takes touches only: the corner reads its key itself.
    world.input().press("e");
    frames(1);
    world.input().release("e");
    frames(1);
    EXPECT_EQ(world.findAllWithTag("Enemy").size(), 3u);

    // A keyboard build maps the key to the action: still one group a press.
    manager->inputType = INPUTTYPE::KEYBOARD;
    manager->keyBoardControls.push_back(
        InputControl{kSpawnEnemiesAction, INPUTTYPE::KEYBOARD, "e"});
    world.input().press("e");
    frames(1);
    world.input().release("e");
    frames(1);
    EXPECT_EQ(world.findAllWithTag("Enemy").size(), 6u);
}

}  // namespace
}  // namespace enemyarena
