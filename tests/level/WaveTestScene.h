#pragma once
// A small level for the wave tests: physics, a stand-in enemy template ("Thug", tagged
// "Enemy"), the boxing spawn point, the level bar and a fighter body that can walk into
// triggers. Deaths are raised the way a dying enemy raises them.
#include <gtest/gtest.h>

#include <vector>

#include "enemies/EnemyAI.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "level/GameManager.h"
#include "level/Waves_Info.h"
#include "progression/game_data.h"

namespace wavetest {

inline constexpr const char* kThug = "Thug";

// A level of the table: the batch and the sizes of its waves.
inline Waves_Info level(int batch, std::vector<int> waveSizes) {
    Waves_Info info;
    info.NumOf_MaxAttackers = batch;
    for (int size : waveSizes) {
        EnemyWave w;
        w.NumOfEnemies_In_Wave = size;
        info.Waves.push_back(w);
    }
    return info;
}

struct WaveScene {
    WaveScene() {
        engine::Log::setEcho(false);
        engine::Random::seed(5);
        EnemyManager::Reset();
        EnemyActions::OnUnitDestroy.clear();
        GameManager::resetLevelFlags();
        savedLevel = game_data::Instance().level_no;
        world.system<engine::PhysicsWorld>();
        world.system<engine::Resources>().registerTemplate(kThug, [](engine::World& w) {
            engine::SceneObject* thug = w.createObject(kThug);
            thug->setTag("Enemy");
            return thug;
        });
        spawnPoint = world.createObject("EnemySpawnPositionBoxing");
        spawnPoint->transform().setPosition({-4.0f, 0.0f, 0.0f});
        bar = world.createObject("LevelBar")->addComponent<engine::Image>();
        bar->fillAmount = 0.0f;
    }
    ~WaveScene() {
        game_data::Instance().level_no = savedLevel;
        EnemyActions::OnUnitDestroy.clear();
        EnemyManager::Reset();
        GameManager::resetLevelFlags();
    }

    std::vector<engine::SceneObject*> enemies() const { return world.findAllWithTag("Enemy"); }
    // The enemy dies: retagged, its death raised, gone at the end of the frame.
    void kill(engine::SceneObject* enemy) {
        enemy->setTag("dead");
        EnemyActions::OnUnitDestroy.raise(enemy);
        world.destroy(enemy);
        world.runFrames(1);
    }
    void killOne() {
        ASSERT_FALSE(enemies().empty());
        kill(enemies().front());
    }
    WaveScene(const WaveScene&) = delete;
    WaveScene& operator=(const WaveScene&) = delete;

    // A fighter's body standing well away from everything.
    engine::SceneObject* addPlayer() {
        engine::SceneObject* player = world.createObject("Fighter");
        player->setTag("Player");
        player->setLayer(engine::Layers::index("Player"));
        player->transform().setPosition({20.0f, 1.0f, 0.0f});
        player->addComponent<engine::CapsuleCollider>();
        player->addComponent<engine::Rigidbody>()->setUseGravity(false);
        return player;
    }
    void walkInto(engine::SceneObject* player, glm::vec3 at) {
        player->getComponent<engine::Rigidbody>()->setPosition(at);
        world.runFrames(3);
    }
    engine::SceneObject* addBox(const char* name, glm::vec3 at, bool trigger) {
        engine::SceneObject* box = world.createObject(name);
        box->transform().setPosition(at);
        auto* collider = box->addComponent<engine::BoxCollider>();
        collider->setSize({1.0f, 3.0f, 6.0f});
        collider->setIsTrigger(trigger);
        return box;
    }

    engine::World world;
    engine::SceneObject* spawnPoint = nullptr;
    engine::Image* bar = nullptr;
    int savedLevel = 1;
};

}  // namespace wavetest
