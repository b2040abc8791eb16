/*
 * Puts a level's waves on an object and ties them to stretches of the street. addAreaWaves only
 * stores the data; the work starts in awake, which redirects the player's enemy spawn points and
 * then walks the waves and the numbered areas in step, giving each pair a collider and one waiting
 * enemy. update looks after the waves awake left without an area, watching currentWave and sending
 * one enemy as such a wave begins. Both choose that enemy through pickType.
 */
#include "game/levels/AreaWaves.h"

#include <string>

#include "combat/UnitState.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "level/EnemyWaveSystem.h"
#include "level/EnemyWave_System.h"
#include "level/SpawnPoint.h"
#include "level/WaveNames.h"

void addAreaWaves(engine::SceneObject* holder, const Waves_Info& level,
                  std::vector<std::string> templates) {
    // awake looks for the wave system only on this object, so both components must be on it by
    // then; otherwise waves_ stays empty and update does nothing.
    holder->addComponent<WaveAreaBinder>();
    auto* waves = holder->addComponent<EnemyWaveSystem>();
    waves->EnemyWaves = level.Waves;
    waves->Enemy_Prefabs = std::move(templates);
    waves->MaxAttackers = level.NumOf_MaxAttackers;
}

const std::string* WaveAreaBinder::pickType(const EnemyWave& wave) const {
    // The result points into the chosen list, so it holds only while that list is unchanged.
    const std::vector<std::string>& pool =
        wave.EnemyTypes.empty() ? waves_->Enemy_Prefabs : wave.EnemyTypes;
    if (pool.empty()) return nullptr;
    return &pool[engine::Random::range(0, static_cast<int>(pool.size()))];
}

void WaveAreaBinder::update() {
    if (!waves_ || waves_->currentWave == seenWave_) return;
    // Recorded before the checks below, so each new wave is tried once and a failure is logged
    // once, not on every update.
    seenWave_ = waves_->currentWave;
    if (seenWave_ < 0 || seenWave_ >= static_cast<int>(waves_->EnemyWaves.size())) return;
    EnemyWave& wave = waves_->EnemyWaves[seenWave_];
    if (wave.AreaCollider || !wave.EnemyList.empty()) return;
    engine::SceneObject* entrance = world().find(EnemyWave_System::kSpawnPointName);
    const std::string* type = pickType(wave);
    if (!entrance || !type) {
        engine::Log::error("WaveAreaBinder: wave " + std::to_string(seenWave_ + 1) +
                           " has no area, no spawn point or no enemy to send");
        return;
    }
    if (engine::SceneObject* enemy = world().system<engine::Resources>().spawn(
            *type, nextSpawnPosition(*entrance), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
        wave.EnemyList.emplace_back(enemy);
}

void WaveAreaBinder::awake() {
    auto* waves = object().getComponent<EnemyWaveSystem>();
    waves_ = waves;
    engine::SceneObject* areas = world().find(kWaveAreasName);
    if (!waves) return;
    // The area waves send their enemies from the fighter's own spawn points; on the street
    // that is the scenery's entrance, kept ahead of the fighter, so no wave comes from behind.
    if (engine::SceneObject* entrance = world().find(EnemyWave_System::kSpawnPointName)) {
        if (engine::SceneObject* player = world().findWithTag(waves::kPlayerTag)) {
            if (auto* state = player->getComponent<UnitState>()) {
                state->points_For_enemy.clear();
                state->points_For_enemy.emplace_back(entrance);
            }
        }
    }
    // The spawn points are already redirected by now, so a scenery without areas keeps that change
    // too.
    if (!areas) {
        engine::Log::warning(
            "WaveAreaBinder: the scenery has no wave areas; the waves follow "
            "one another where the fighter stands");
        return;
    }
    engine::Resources& resources = world().system<engine::Resources>();
    for (std::size_t i = 0; i < waves->EnemyWaves.size(); ++i) {
        engine::SceneObject* area = areas->findChild(kWaveAreaName + std::to_string(i + 1));
        auto* box = area ? area->getComponent<engine::BoxCollider>() : nullptr;
        // The first missing area ends the binding: with areas 1, 2 and 4, wave 3 and those after
        // it get no collider and are left to update.
        if (!box) break;
        EnemyWave& wave = waves->EnemyWaves[i];
        wave.AreaCollider = box;
        const std::string* type = pickType(wave);
        if (!type) continue;
        const glm::vec3 centre = area->transform().position();
        // The far end is the box's low x edge: a centre at -20 and a size of 10 give -20 - 5 + 1.5
        // = -23.5.
        const float farEnd = centre.x - box->size().x * 0.5f + kStandingInset;
        if (engine::SceneObject* enemy =
                resources.spawn(*type, {farEnd, 0.02f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)))
            wave.EnemyList.emplace_back(enemy);
    }
}
