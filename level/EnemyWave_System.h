#pragma once
// The level's wave system (on the object tagged "wavesystem"): reads the wave table of the
// level being played, spawns its enemies at the boxing spawn point (a first batch, then one
// per death until the wave is full), counts the deaths, fills the level bar, opens the next
// wave and, after the last enemy of the last wave, plays the win: the bell and applause at
// once, the win pose three seconds later and the level controller's waves-completed flag three
// seconds after that.
//
// Order matters: the wake step spawns the first enemy before the enable step picks the
// level, so the opening batch always comes from entry 0 of the table (which no level number
// plays: levels count from 1).
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "level/Waves_Info.h"

namespace engine {
class AudioSource;
}
class GameManager;

class EnemyWave_System : public engine::Component {
    KE_COMPONENT(EnemyWave_System, engine::Component)

  public:
    static void bindOperations(engine::Operations<EnemyWave_System>& ops);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void Check_For_EnemySpawn(bool first);
    void SPAWN_ENEMY();
    void make_game_win();
    void SetEnemyTactics();

    // The scenery's spawn point, found by name when the scene data leaves it unset.
    static constexpr const char* kSpawnPointName = "EnemySpawnPositionBoxing";
    // Levels from 13 on replay a random entry from 5 to 11.
    static constexpr int kFirstReplayedLevel = 13;
    static constexpr int kReplayFrom = 5;
    static constexpr int kReplayTo = 12;  // exclusive
    // The table entry a level number plays (the replayed ones drawn at random).
    static int levelIndexFor(int levelNumber);

    engine::Ref<engine::AudioSource> ApplauseVocalWin;
    engine::Ref<engine::AudioSource> InGameVocals;
    engine::AudioClipPtr ApplouseSound;
    engine::Ref<GameManager> Game_ManagerScript;
    std::vector<engine::ObjectRef> OFFOnWIN_Objs;
    int currentWave = 0;
    std::vector<engine::ObjectRef> Enemy_Spawn_Points;
    std::vector<Waves_Info> LEVELS;
    std::vector<std::string> Enemy_Prefabs;  // enemy template names
    engine::ObjectRef Level_Complete_Bar;
    engine::ObjectRef Joystick;
    engine::ObjectRef ingameguiScript;  // the HUD object
    engine::ObjectRef _Camera;
    engine::ObjectRef EnemySpawnPositionBoxing;

    int current_LevelNumber() const { return current_LevelNumber_; }
    int totalEnemiesInThis_Wave() const { return totalEnemiesInThis_Wave_; }
    int totalEnemies_This_Level() const { return totalEnemies_This_Level_; }
    int totalEnemies_Left_InLevel() const { return totalEnemies_Left_InLevel_; }
    int totalEnemiesLeft_IN_Wave() const { return totalEnemiesLeft_IN_Wave_; }
    int MaxAttackers_In_Level() const { return MaxAttackers_In_Level_; }
    int enemies_Spawned() const { return enemies_Spawned_; }
    engine::SceneObject* Player_Obj() const { return Player_Obj_.get(); }

  private:
    void onUnitDestroy(engine::SceneObject* g);
    engine::Routine winSequence();
    // The wave being filled, or null when the table has no such entry.
    const EnemyWave* wave() const;
    const Waves_Info* level() const;
    void hideHandPointer();
    bool handPointerInScene() const;
    void resetControlsAfterDeath();

    int current_LevelNumber_ = 0;
    int totalEnemiesInThis_Wave_ = 0;
    int totalEnemies_This_Level_ = 0;
    int totalEnemies_Left_InLevel_ = 0;
    int totalEnemiesLeft_IN_Wave_ = 0;
    int MaxAttackers_In_Level_ = 0;
    int enemies_Spawned_ = 0;
    engine::ObjectRef Player_Obj_;
};
