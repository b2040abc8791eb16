/*
 * Reads the level table and puts one of two wave drivers on a single tagged, inactive object. A
 * level marked walkedByAreas gets area waves; otherwise EnemyWave_System receives the whole table
 * and the scene objects from parts. Whoever holds the returned object decides when the waves begin
 * by switching it on.
 */
#include "game/scenes/LevelWaves.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/levels/AreaWaves.h"
#include "game/levels/LevelDataReader.h"
#include "game/sounds/SoundCatalogue.h"
#include "level/EnemyWave_System.h"
#include "level/GameManager.h"
#include "level/WaveNames.h"
#include "progression/game_data.h"

engine::SceneObject* buildLevelWaves(engine::World& world, const LevelWavesParts& parts) {
    const LevelNameChecks checks = gameLevelNameChecks();
    engine::SceneObject* o = world.createObject("EnemyWaveSystem");
    o->setTag(waves::kWaveSystemTag);
    o->setActive(false);
    std::vector<Waves_Info> table = readLevelTable(kLevelsDataFile, checks);
    std::vector<std::string> templates;
    for (const auto& [type, templateName] : checks.enemyTemplates)
        templates.push_back(templateName);
    const int entry = EnemyWave_System::levelIndexFor(game_data::Instance().level_no);
    // The bounds are tested before the entry is read, so an index of -1, or 10 in a table of 10,
    // falls through to EnemyWave_System. The table is moved away only after this branch.
    if (entry >= 0 && entry < static_cast<int>(table.size()) && table[entry].walkedByAreas) {
        addAreaWaves(o, table[entry], std::move(templates));
        return o;
    }
    auto* system = o->addComponent<EnemyWave_System>();
    system->LEVELS = std::move(table);
    system->Enemy_Prefabs = std::move(templates);
    system->InGameVocals = parts.vocals;
    system->ApplauseVocalWin = parts.applause;
    if (SoundCatalogue* sounds = world.service<SoundCatalogue>())
        system->ApplouseSound = sounds->clip("Applause");
    system->Game_ManagerScript = parts.controller;
    system->Level_Complete_Bar = parts.levelBar;
    system->Joystick = parts.joyStick;
    system->ingameguiScript = parts.hud;
    system->_Camera = parts.cameraRig;
    for (engine::SceneObject* off : parts.offOnWin)
        system->OFFOnWIN_Objs.emplace_back(off);
    return o;
}
