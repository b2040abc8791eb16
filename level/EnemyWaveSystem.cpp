/*
 * Runs a level's waves from kill to kill. awake puts the placed enemies to sleep and gathers spawn
 * points, onEnable adds up the totals, and start opens the first wave. From then on onUnitDestroy
 * drives the level: it counts the kill, then spawns a replacement, opens the next wave or queues
 * the win. currentWave is the wave being fought and moves on only in OnAreaEntered, while
 * Waves_Spawned counts waves already beaten, so the two differ while the fighter walks to the next
 * area.
 */
#include "level/EnemyWaveSystem.h"

#include <algorithm>

#include "combat/UIJoystick.h"
#include "combat/UnitState.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "level/AreaColliderTrigger.h"
#include "level/CameraFollow.h"
#include "level/GameManager.h"
#include "level/HandPointer.h"
#include "level/SpawnPoint.h"
#include "level/WaveNames.h"

namespace {

constexpr float kTacticsDelay = 0.1f;

}  // namespace

// invoke finds its target by these names, so the tactics and win steps need their entries here.
void EnemyWaveSystem::bindOperations(engine::Operations<EnemyWaveSystem>& ops) {
    ops.bind<&EnemyWaveSystem::Spawn_Enemy>(Op::Spawn_Enemy);
    ops.bind<&EnemyWaveSystem::SetEnemyTactics>(waves::kSetEnemyTactics);
    ops.bind<&EnemyWaveSystem::make_game_win>(waves::kMakeGameWin);
    ops.field<&EnemyWaveSystem::currentWave>("currentWave");
    ops.field<&EnemyWaveSystem::Waves_Spawned>("Waves_Spawned");
    ops.field<&EnemyWaveSystem::total_Enemies_To_Be_Spawned_In_This_Level>(
        "total_Enemies_To_Be_Spawned_In_This_Level");
    ops.field<&EnemyWaveSystem::total_Enemies_in_this_level>("total_Enemies_in_this_level");
}

void EnemyWaveSystem::awake() {
    if (enabled()) {
        for (EnemyWave& wave : EnemyWaves) {
            // Destroyed entries go first so that the loop below can dereference each one.
            std::erase_if(wave.EnemyList, [](const engine::ObjectRef& e) { return !e; });
            for (const engine::ObjectRef& e : wave.EnemyList)
                e->setActive(false);
        }
    }
    if (engine::SceneObject* player = world().findWithTag(waves::kPlayerTag)) {
        if (auto* state = player->getComponent<UnitState>())
            Enemy_Spawn_Points = state->points_For_enemy;
    }
    // A fighter without spawn points of its own: enemies walk in from the edges of the screen.
    if (Enemy_Spawn_Points.empty()) {
        if (auto* follow = world().findObjectOfType<CameraFollow>())
            Enemy_Spawn_Points = follow->Position_For_Enemy;
    }
}

void EnemyWaveSystem::onEnable() {
    ingameguiScript = world().findWithTag(GameManager::kHudTag);
    EnemyActions::OnUnitDestroy.add(this, [this](engine::SceneObject* g) { onUnitDestroy(g); });
    Level_Complete_Bar = world().findWithTag(waves::kLevelBarTag);
    // Totals come from the counts as they stand: waves of 3 and 4 give 7. One total then falls
    // with each kill while the other stays as the whole for the bar.
    int total = 0;
    for (const EnemyWave& wave : EnemyWaves)
        total += wave.NumOfEnemies_In_Wave;
    total_Enemies_To_Be_Spawned_In_This_Level = total;
    total_Enemies_in_this_level = total;
}

void EnemyWaveSystem::onDisable() {
    EnemyActions::OnUnitDestroy.remove(this);
}

void EnemyWaveSystem::start() {
    currentWave = 0;
    prepareArea();
    startWave();
    Joystick = world().findWithTag(waves::kJoyStickTag);
}

void EnemyWaveSystem::prepareArea() {
    if (currentWave < 0 || currentWave >= static_cast<int>(EnemyWaves.size())) return;
    const EnemyWave& wave = EnemyWaves[currentWave];
    if (wave.AreaCollider) {
        wave.AreaCollider->object().setActive(true);
        lastAreaAt_ = wave.AreaCollider->object().transform().position();
    }
    pointCameraAt(wave);
    showHandPointer(true);
}

void EnemyWaveSystem::startWave() {
    showHandPointer(false);
    if (currentWave < 0 || currentWave >= static_cast<int>(EnemyWaves.size())) return;
    for (const engine::ObjectRef& e : EnemyWaves[currentWave].EnemyList)
        if (e) e->setActive(true);
    Spawn_Enemy();
    invoke(waves::kSetEnemyTactics, kTacticsDelay);
}

void EnemyWaveSystem::Spawn_Enemy() {
    if (Waves_Spawned >= static_cast<int>(EnemyWaves.size())) return;
    if (currentWave < 0 || currentWave >= static_cast<int>(EnemyWaves.size())) return;
    const EnemyWave& wave = EnemyWaves[currentWave];
    // The last enemy of the count is expected to be standing already. A wave of 3 spawns one at
    // the start and one after the first kill, which leaves 2; after the second kill 1 is left and
    // nothing spawns, so one enemy from EnemyList makes up the third.
    if (wave.NumOfEnemies_In_Wave < 2) return;
    const std::vector<std::string>& pool =
        wave.EnemyTypes.empty() ? Enemy_Prefabs : wave.EnemyTypes;
    // Points can vanish with the object that carried them, so only live ones take part in the
    // draw.
    std::vector<engine::SceneObject*> points;
    for (const engine::ObjectRef& p : Enemy_Spawn_Points)
        if (p) points.push_back(p.get());
    if (pool.empty() || points.empty()) {
        engine::Log::error("EnemyWaveSystem: no enemy templates or no spawn point to spawn at");
        return;
    }
    const std::string& name = pool[engine::Random::range(0, static_cast<int>(pool.size()))];
    engine::SceneObject* point = points[engine::Random::range(0, static_cast<int>(points.size()))];
    // Spawned under the point and let go at once: the points travel with the fighter or the
    // camera, the enemy must not.
    engine::SceneObject* enemy = world().system<engine::Resources>().spawn(
        name, nextSpawnPosition(*point), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), point);
    if (enemy) enemy->transform().setParent(nullptr, true);
}

void EnemyWaveSystem::SetEnemyTactics() {
    EnemyManager::SetEnemyTactics();
}

void EnemyWaveSystem::make_game_win() {
    GameManager::waves_completed = true;
}

// Counts first and decides afterwards: the checks below need both counters to include this kill.
// The stick and the HUD buttons are handed back on each death, whatever the wave.
void EnemyWaveSystem::onUnitDestroy(engine::SceneObject*) {
    if (Joystick) {
        if (auto* stick = Joystick->getComponentInChildren<UIJoystick>(true)) {
            stick->returnToStartPos = true;
            stick->Stop_JoyStick_During_Grab = false;
        }
    }
    if (ingameguiScript) ingameguiScript->sendMessage(waves::kMakeUiButtonsTrue);
    GameManager::total_enemies_killed += 1;
    const bool waveKnown = currentWave >= 0 && currentWave < static_cast<int>(EnemyWaves.size());
    if (waveKnown) EnemyWaves[currentWave].NumOfEnemies_In_Wave -= 1;
    total_Enemies_To_Be_Spawned_In_This_Level -= 1;
    if (Level_Complete_Bar && total_Enemies_in_this_level > 0) {
        if (auto* bar = Level_Complete_Bar->getComponent<engine::Image>()) {
            // The bar shows the share beaten: 10 in the level with 6 left gives 0.4.
            bar->fillAmount = static_cast<float>(total_Enemies_in_this_level -
                                                 total_Enemies_To_Be_Spawned_In_This_Level) /
                              static_cast<float>(total_Enemies_in_this_level);
        }
    }
    if (total_Enemies_To_Be_Spawned_In_This_Level > 0) {
        if (!waveKnown) return;
        EnemyWave& wave = EnemyWaves[currentWave];
        if (wave.NumOfEnemies_In_Wave != 0) {
            Spawn_Enemy();
            return;
        }
        if (currentWave + 1 < static_cast<int>(EnemyWaves.size())) {
            Waves_Spawned += 1;
            const EnemyWave& next = EnemyWaves[currentWave + 1];
            pointCameraAt(next);
            if (!next.AreaCollider) {
                // A wave without an area of its own follows at once.
                OnAreaEntered();
                return;
            }
            armArea(next, wave);
            showHandPointer(true);
        }
        return;
    }
    // Exactly zero, so the win is queued once; a later death takes the total below zero and
    // matches neither branch. Raising Waves_Spawned to the wave count makes Spawn_Enemy return at
    // once.
    if (total_Enemies_To_Be_Spawned_In_This_Level == 0) {
        Waves_Spawned = static_cast<int>(EnemyWaves.size());
        invoke(waves::kMakeGameWin, 0.0f);
    }
}

// On the last wave there is nothing to open and the call returns. currentWave moves before
// startWave, which reads it to choose whom to wake and what to spawn.
void EnemyWaveSystem::OnAreaEntered() {
    if (currentWave + 1 >= static_cast<int>(EnemyWaves.size())) return;
    currentWave += 1;
    startWave();
}

// The caller has checked that wave has an AreaCollider; it is used here without a test. A trigger
// already on the box is reused, so arming it again adds no second one.
void EnemyWaveSystem::armArea(const EnemyWave& wave, const EnemyWave& before) {
    engine::BoxCollider* area = wave.AreaCollider.get();
    area->setEnabled(true);
    area->setIsTrigger(true);
    engine::SceneObject& box = area->object();
    box.setActive(true);
    auto* trigger = box.getComponent<AreaColliderTrigger>();
    if (!trigger) trigger = box.addComponent<AreaColliderTrigger>();
    trigger->areaWaveSystem = this;
    // The way on runs from the area just fought in to this one. An area the fighter walked
    // into is used up and gone by the time its wave falls: where it stood is kept.
    if (before.AreaCollider) lastAreaAt_ = before.AreaCollider->object().transform().position();
    // From an area at z 0 to one at z 12, wayOn is 12 along z. With no earlier position it keeps
    // its old value.
    if (lastAreaAt_) trigger->wayOn = box.transform().position() - *lastAreaAt_;
    lastAreaAt_ = box.transform().position();
}

// A wave without an area clears the camera's collider, so the last area's does not linger.
void EnemyWaveSystem::pointCameraAt(const EnemyWave& wave) {
    if (engine::SceneObject* rig = world().findWithTag(waves::kCameraRigTag)) {
        if (auto* follow = rig->getComponent<CameraFollow>())
            follow->CurrentAreaCollider = wave.AreaCollider;
    }
}

void EnemyWaveSystem::showHandPointer(bool on) {
    auto* pointer = world().findObjectOfType<HandPointer>(true);
    if (!pointer) return;
    if (on) {
        pointer->ActivateHandPointer();
    } else {
        pointer->DeActivateHandPointer();
    }
}
