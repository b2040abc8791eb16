#include "game/scenes/LevelWaves.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/levels/LevelDataReader.h"
#include "game/sounds/SoundCatalogue.h"
#include "level/EnemyWave_System.h"
#include "level/GameManager.h"
#include "level/WaveNames.h"

engine::SceneObject* buildLevelWaves(engine::World& world, const LevelWavesParts& parts) {
    const LevelNameChecks checks = gameLevelNameChecks();
    engine::SceneObject* o = world.createObject("EnemyWaveSystem");
    o->setTag(waves::kWaveSystemTag);
    o->setActive(false);
    auto* system = o->addComponent<EnemyWave_System>();
    system->LEVELS = readLevelTable(kLevelsDataFile, checks);
    for (const auto& [type, templateName] : checks.enemyTemplates)
        system->Enemy_Prefabs.push_back(templateName);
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
