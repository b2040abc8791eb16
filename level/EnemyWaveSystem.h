#pragma once
// The wave system of levels walked area by area. Each wave is fought in its own stretch of
// street, its area collider. Once a wave is cleared the next area turns into a trigger, the
// hand pointer asks the fighter to walk on, and walking into the area starts its wave (a wave
// without an area follows at once). A wave opens with the enemies already standing in its
// area plus one spawned at a spawn point, and each death spawns another until the wave's
// count is down to its last enemy.
//
// While this system is in the scene, the enemy registry lets MaxAttackers enemies attack at
// once.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "enemies/IAttackerLimit.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "level/EnemyWave.h"

class EnemyWaveSystem : public engine::Component, public IAttackerLimit {
    KE_COMPONENT(EnemyWaveSystem, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(Spawn_Enemy);
    };
    static void bindOperations(engine::Operations<EnemyWaveSystem>& ops);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    int attackerLimit() const override { return MaxAttackers; }

    void Spawn_Enemy();
    void SetEnemyTactics();
    void make_game_win();
    // The fighter walked into the next wave's area: that wave starts.
    void OnAreaEntered();

    int MaxAttackers = 3;
    std::vector<EnemyWave> EnemyWaves;
    int currentWave = 0;
    std::vector<engine::ObjectRef> Enemy_Spawn_Points;
    std::vector<std::string> Enemy_Prefabs;             // enemy template names
    int total_Enemies_To_Be_Spawned_In_This_Level = 0;  // enemies of the level still standing
    int total_Enemies_in_this_level = 0;
    engine::ObjectRef Level_Complete_Bar;
    engine::ObjectRef Joystick;
    engine::ObjectRef ingameguiScript;  // the HUD object
    int Waves_Spawned = 0;              // waves cleared so far

  private:
    void onUnitDestroy(engine::SceneObject* g);
    void prepareArea();
    void startWave();
    // Turns a wave's area into the trigger that starts it when the fighter walks in, or
    // finds him already past its near edge on the way on from the area of `before`.
    void armArea(const EnemyWave& wave, const EnemyWave& before);
    void pointCameraAt(const EnemyWave& wave);
    void showHandPointer(bool on);

    std::optional<glm::vec3> lastAreaAt_;  // the centre of the area armed or fought in last
};
