// Levels walked area by area: the waves are bound to the scenery's wave areas when switched
// on, each area with an enemy standing at its far end, and the table marks which levels walk.
#include <gtest/gtest.h>

#include "combat/UnitState.h"
#include "enemies/EnemyActions.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/Resources.h"
#include "game/levels/AreaWaves.h"
#include "game/levels/LevelDataReader.h"
#include "level/CameraFollow.h"
#include "level/EnemyWaveSystem.h"
#include "level/EnemyWave_System.h"
#include "level/GameManager.h"
#include "tests/level/SteppingSpawnPoint.h"

namespace {

// A world with physics and a "Thug" enemy template, in which a level's waves are started.
class AreaWaves : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setEcho(false);
        world.system<engine::PhysicsWorld>();
        world.system<engine::Resources>().registerTemplate("Thug", [](engine::World& w) {
            engine::SceneObject* thug = w.createObject("Thug");
            thug->setTag("Enemy");
            return thug;
        });
    }

    // The level's waves on a holder switched on after they are added, one frame run.
    engine::SceneObject* startWaves(const Waves_Info& level) {
        engine::SceneObject* holder = world.createObject("Waves");
        holder->setActive(false);
        addAreaWaves(holder, level, {"Thug"});
        holder->setActive(true);
        world.runFrames(1);
        return holder;
    }

    engine::World world;
};

TEST_F(AreaWaves, TheWavesAreBoundToTheSceneryAreasWithAnEnemyStandingAtEachFarEnd) {
    engine::SceneObject* areas = world.createObject(kWaveAreasName);
    for (int i = 0; i < 2; ++i) {
        engine::SceneObject* area =
            world.createObject(kWaveAreaName + std::to_string(i + 1), areas);
        area->transform().setPosition({4.0f - 10.0f * i, 1.5f, 0.0f});
        area->addComponent<engine::BoxCollider>()->setSize({10.0f, 3.0f, 8.0f});
        area->setActive(false);
    }
    Waves_Info level;
    level.NumOf_MaxAttackers = 2;
    for (int i = 0; i < 3; ++i) {
        EnemyWave w;
        w.NumOfEnemies_In_Wave = 3;
        level.Waves.push_back(w);
    }
    engine::SceneObject* holder = startWaves(level);

    auto* waves = holder->getComponent<EnemyWaveSystem>();
    ASSERT_NE(waves, nullptr);
    EXPECT_EQ(waves->MaxAttackers, 2);
    for (int i = 0; i < 2; ++i) {
        const EnemyWave& w = waves->EnemyWaves[i];
        ASSERT_TRUE(w.AreaCollider) << "wave " << i + 1;
        EXPECT_EQ(w.AreaCollider->object().name(), kWaveAreaName + std::to_string(i + 1));
        ASSERT_EQ(w.EnemyList.size(), 1u) << "wave " << i + 1;
        const float farEnd = 4.0f - 10.0f * i - 5.0f + WaveAreaBinder::kStandingInset;
        EXPECT_NEAR(w.EnemyList[0]->transform().position().x, farEnd, 1e-4f) << "wave " << i + 1;
        // Only the first wave's enemy stands in the street; the next waits for its area.
        EXPECT_EQ(w.EnemyList[0]->activeSelf(), i == 0) << "wave " << i + 1;
    }
    EXPECT_FALSE(waves->EnemyWaves[2].AreaCollider);  // more waves than areas
}

// The waves' enemies come from the scenery's spawn point, which keeps ahead of the fighter,
// and not from the camera's points either side of the screen.
TEST_F(AreaWaves, TheEnemiesComeFromTheScenerySpawnPoint) {
    engine::SceneObject* fighter = world.createObject("Fighter");
    fighter->setTag("Player");
    fighter->addComponent<UnitState>();
    engine::SceneObject* rig = world.createObject("MC_gb");
    auto* follow = rig->addComponent<CameraFollow>();
    for (float x : {10.5f, -10.5f}) {
        engine::SceneObject* point = world.createObject("Edge", rig);
        point->transform().setPosition({x, 0.0f, 0.0f});
        follow->Position_For_Enemy.emplace_back(point);
    }
    engine::SceneObject* spawn = world.createObject(EnemyWave_System::kSpawnPointName);
    spawn->transform().setPosition({-9.0f, 0.0f, 0.0f});
    auto* point = spawn->addComponent<SteppingSpawnPoint>();
    Waves_Info level;
    EnemyWave w;
    w.NumOfEnemies_In_Wave = 4;
    level.Waves.push_back(w);
    engine::SceneObject* holder = startWaves(level);

    auto* waves = holder->getComponent<EnemyWaveSystem>();
    ASSERT_NE(waves, nullptr);
    ASSERT_EQ(waves->Enemy_Spawn_Points.size(), 1u);
    EXPECT_EQ(waves->Enemy_Spawn_Points[0].get(), spawn);
    // Asked for its place as each enemy comes.
    const std::vector<engine::SceneObject*> enemies = world.findAllWithTag("Enemy");
    ASSERT_FALSE(enemies.empty());
    EXPECT_EQ(point->asked, static_cast<int>(enemies.size()));
    for (std::size_t i = 0; i < enemies.size(); ++i)
        EXPECT_NEAR(enemies[i]->transform().position().x, -10.0f - static_cast<float>(i), 1e-4f)
            << "enemy " << i + 1 << " spawned where the point stood for it";
}

// A level with more waves than the street has areas: the wave after the last area still
// sends every one of its enemies, and the level is finished when they are down.
TEST_F(AreaWaves, AWaveBeyondTheLastAreaStillBringsAllItsEnemies) {
    engine::SceneObject* areas = world.createObject(kWaveAreasName);
    engine::SceneObject* area = world.createObject(kWaveAreaName + std::string("1"), areas);
    area->addComponent<engine::BoxCollider>()->setSize({10.0f, 3.0f, 8.0f});
    area->setActive(false);
    world.createObject(EnemyWave_System::kSpawnPointName);
    engine::SceneObject* fighter = world.createObject("Fighter");
    fighter->setTag("Player");
    fighter->addComponent<UnitState>();
    Waves_Info level;
    for (int size : {1, 3}) {
        EnemyWave w;
        w.NumOfEnemies_In_Wave = size;
        level.Waves.push_back(w);
    }
    GameManager::waves_completed = false;
    startWaves(level);

    int down = 0;
    for (int round = 0; round < 10; ++round) {
        const std::vector<engine::SceneObject*> standing = world.findAllWithTag("Enemy");
        if (standing.empty()) break;
        for (engine::SceneObject* enemy : standing) {
            enemy->setTag("dead");
            world.destroy(enemy);
            EnemyActions::OnUnitDestroy.raise(enemy);
            ++down;
        }
        world.runFrames(2);
    }
    EXPECT_EQ(down, 4);
    EXPECT_TRUE(GameManager::waves_completed);
    GameManager::waves_completed = false;
}

TEST_F(AreaWaves, TheShippedTableWalksSomeStreetLevelsButNeverTheFirstFive) {
    const std::vector<Waves_Info> table = readLevelTable(kLevelsDataFile, gameLevelNameChecks());
    int walked = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i].walkedByAreas) continue;
        ++walked;
        EXPECT_GT(i, 5u) << "level " << i;
    }
    EXPECT_GE(walked, 1);
}

}  // namespace
