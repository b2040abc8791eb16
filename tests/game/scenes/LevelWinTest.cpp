// A level won from outside: the last enemy falls, and three seconds later the fighter
// celebrates in front of the win camera, which hands back to the fight camera at the end.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "autoplay/InputDriving.h"
#include "combat/HealthSystem.h"
#include "combat/UnitAnimator.h"
#include "combat/weapon_equip.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LevelPanels.h"
#include "game/scenes/LevelScene.h"
#include "level/GameManager.h"
#include "level/WinCameraMove.h"
#include "progression/game_data.h"
#include "tests/game/scenes/OpenLevel.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct WonLevel : ::testing::Test {
    void SetUp() override {
        engine::SingleInstance<game_data>::instance(world).set_ist_weapon_no(kChosenWeapon);
        ASSERT_TRUE(openLevel(world, 2));
        ASSERT_TRUE(tapStart(world));
        world.step(kFrame);
        fighter = world.findWithTag("Player");
        ASSERT_NE(fighter, nullptr);
        model = fighter->getComponentInChildren<engine::Animator>();
        ASSERT_NE(model, nullptr);
    }
    // Fells every enemy as it comes; true at the frame the last one of the level is down.
    bool fellEveryEnemy() {
        for (int frame = 0; frame < 60 * 120; ++frame) {
            for (engine::SceneObject* enemy : world.findAllWithTag("Enemy"))
                if (auto* health = enemy->getComponent<HealthSystem>(); health && !health->isDead())
                    health->SubstractHealth(health->CurrentHp);
            world.step(kFrame);
            if (GameManager::total_enemies_killed == kLevelTwoEnemies) return true;
        }
        return false;
    }

    // The weapons chosen in the menu that the fighter holds in a hand (only one may show).
    std::vector<std::string> weaponsShown() const {
        std::vector<std::string> shown;
        const auto* equip = fighter->getComponentInChildren<weapon_equip>(true);
        if (!equip) return {"<no weapon_equip>"};
        for (const engine::ObjectRef& w : equip->weapons_obj)
            if (w && w->activeInHierarchy()) shown.push_back(w->name());
        return shown;
    }

    static constexpr int kLevelTwoEnemies = 6;
    static constexpr int kChosenWeapon = 4;
    engine::World world;
    engine::SceneObject* fighter = nullptr;
    engine::Animator* model = nullptr;
};

}  // namespace

TEST_F(WonLevel, TheWinnerCelebratesBeforeTheWinCameraAndTheFightCameraTakesTheEnd) {
    ASSERT_TRUE(fellEveryEnemy());
    engine::Camera* fightCamera = engine::Camera::main(world);
    ASSERT_NE(fightCamera, nullptr);
    world.advance(2.8f, kFrame);
    EXPECT_EQ(engine::Camera::current(world), fightCamera);
    EXPECT_NE(model->currentStateName(), "WonBattle");

    world.advance(0.4f, kFrame);
    EXPECT_EQ(model->currentStateName(), "WonBattle");
    engine::Camera* shown = engine::Camera::current(world);
    ASSERT_NE(shown, fightCamera) << "the win camera takes over";
    ASSERT_NE(shown->object().getComponent<WinCameraMove>(), nullptr);
    EXPECT_EQ(shown->object().name(), "CamAfterWin");

    // Swung round to the winner: close, and the whole fighter in the middle of the picture.
    world.advance(2.0f, kFrame);
    EXPECT_EQ(model->currentStateName(), "WonBattle_Loop");
    const glm::vec3 feet = fighter->transform().position();
    EXPECT_LT(glm::distance(shown->transform().position(), feet), 4.5f);
    const glm::vec2 screen = shown->screenSize();
    const glm::vec3 chest = shown->worldToScreenPoint(feet + glm::vec3(0, 1.1f, 0));
    EXPECT_NEAR(chest.x, screen.x / 2.0f, screen.x * 0.05f);
    EXPECT_GT(chest.z, 0.0f);
    EXPECT_GT(shown->worldToScreenPoint(feet).y, 0.0f);

    // The end of the win: the fight camera again for the fade, the celebration still on.
    world.advance(1.0f, kFrame);
    EXPECT_FALSE(shown->object().activeSelf());
    EXPECT_EQ(engine::Camera::current(world), fightCamera);
    EXPECT_EQ(model->currentStateName(), "WonBattle_Loop");
}

TEST_F(WonLevel, TheWinnerRaisesTheWeaponChosenInTheMenuForTheFlourishAndCallsOutTheWin) {
    EXPECT_TRUE(weaponsShown().empty()) << "no chosen weapon in hand while fighting";
    ASSERT_TRUE(fellEveryEnemy());
    auto& audio = world.system<engine::AudioSystem>();
    audio.clearHistory();
    world.advance(3.6f, kFrame);
    ASSERT_EQ(model->currentStateName(), "WonBattle");
    EXPECT_EQ(weaponsShown(), std::vector<std::string>{"ChosenWeapon4"});
    const bool calledOut = audio.wasPlayed("PlayerVoiceNote1") ||
                           audio.wasPlayed("PlayerVoiceNote2") ||
                           audio.wasPlayed("PlayerVoiceNote3");
    EXPECT_TRUE(calledOut);

    // Put away at the end of the flourish: the held pose, to the end of the level, is bare.
    for (int frame = 0; frame < 180 && model->currentStateName() == "WonBattle"; ++frame)
        world.step(kFrame);
    ASSERT_EQ(model->currentStateName(), "WonBattle_Loop");
    EXPECT_TRUE(weaponsShown().empty()) << "the weapon is put away";
    EXPECT_FALSE(weapon_equip::Weapon_In_Hand);
}
