/*
 * Runs a level by counting enemies spawned in the wave, left in the wave and left in the level.
 * awake spawns the opening batch, then onEnable loads the counts for the chosen level and
 * subscribes to EnemyActions::OnUnitDestroy. From there the deaths drive the level: onUnitDestroy
 * lowers the counts and then tops up the wave, opens the next one or starts winSequence. That
 * routine ends in make_game_win, which raises the flag GameManager::update waits for.
 */
#include "level/EnemyWave_System.h"

#include "combat/PlayerCombat.h"
#include "combat/UIJoystick.h"
#include "combat/UnitAnimator.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "level/CameraFollow.h"
#include "level/GameManager.h"
#include "level/HandPointer.h"
#include "level/SpawnPoint.h"
#include "level/WaveNames.h"
#include "level/game_starter.h"
#include "progression/game_data.h"

namespace {

constexpr float kTacticsDelay = 0.1f;
constexpr float kWinPoseDelay = 3.0f;  // real seconds: the applause plays through slow motion
constexpr float kWinEndDelay = 3.0f;

const glm::quat kUnrotated(1.0f, 0.0f, 0.0f, 0.0f);

void setActive(const engine::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// invoke reaches SetEnemyTactics and make_game_win by these names, so the delayed calls in awake
// and winSequence depend on their entries here.
void EnemyWave_System::bindOperations(engine::Operations<EnemyWave_System>& ops) {
    ops.bind<&EnemyWave_System::Check_For_EnemySpawn>(waves::kCheckForEnemySpawn);
    ops.bind<&EnemyWave_System::SPAWN_ENEMY>(waves::kSpawnEnemy);
    ops.bind<&EnemyWave_System::make_game_win>(waves::kMakeGameWin);
    ops.bind<&EnemyWave_System::SetEnemyTactics>(waves::kSetEnemyTactics);
    ops.field<&EnemyWave_System::currentWave>("currentWave");
    ops.field<&EnemyWave_System::current_LevelNumber_>("current_LevelNumber");
    ops.field<&EnemyWave_System::enemies_Spawned_>("enemies_Spawned");
    ops.field<&EnemyWave_System::totalEnemies_This_Level_>("totalEnemies_This_Level");
    ops.field<&EnemyWave_System::totalEnemies_Left_InLevel_>("totalEnemies_Left_InLevel");
    ops.field<&EnemyWave_System::totalEnemiesLeft_IN_Wave_>("totalEnemiesLeft_IN_Wave");
}

// Replayed levels draw anew on every call, so two calls for level 20 may return 6 and then 9.
// onEnable therefore asks once and keeps the answer in current_LevelNumber_ for level() and
// wave().
int EnemyWave_System::levelIndexFor(int levelNumber) {
    if (levelNumber < kFirstReplayedLevel) return levelNumber;
    return engine::Random::range(kReplayFrom, kReplayTo);
}

void EnemyWave_System::awake() {
    // Must come before the batch below, which SPAWN_ENEMY counts. onEnable leaves this count
    // alone, so the batch counts towards the first wave.
    enemies_Spawned_ = 0;
    // The spawn point belongs to the scenery, which the level start builds only just before
    // it switches the waves on.
    if (!EnemySpawnPositionBoxing) EnemySpawnPositionBoxing = world().find(kSpawnPointName);
    if (!Level_Complete_Bar) Level_Complete_Bar = world().findWithTag(waves::kLevelBarTag);
    hideHandPointer();
    if (_Camera) {
        if (auto* follow = _Camera->getComponent<CameraFollow>())
            Enemy_Spawn_Points = follow->Position_For_Enemy;
    }
    // The level is not chosen yet: this first call reads entry 0 and its first wave.
    Check_For_EnemySpawn(true);
    invoke(waves::kSetEnemyTactics, kTacticsDelay);
}

void EnemyWave_System::onEnable() {
    currentWave = 0;
    const int index = levelIndexFor(game_data::Instance().level_no);
    // The range tests run before LEVELS[index] is read, and the empty test is what lets Waves[0]
    // be read below. On failure the deaths are not subscribed to, so no kill is counted here and
    // no wave follows.
    if (index < 0 || index >= static_cast<int>(LEVELS.size()) || LEVELS[index].Waves.empty()) {
        engine::Log::error("EnemyWave_System: no waves for level " +
                           std::to_string(game_data::Instance().level_no) + " (table entry " +
                           std::to_string(index) + " of " + std::to_string(LEVELS.size()) + ")");
        return;
    }
    current_LevelNumber_ = index;
    const Waves_Info& info = LEVELS[index];
    MaxAttackers_In_Level_ = info.NumOf_MaxAttackers;
    totalEnemiesInThis_Wave_ = info.Waves[0].NumOfEnemies_In_Wave;
    totalEnemiesLeft_IN_Wave_ = totalEnemiesInThis_Wave_;
    // Set, not added: a wave system switched off and on again would otherwise count the
    // level twice and never see it cleared.
    totalEnemies_This_Level_ = info.totalEnemies();
    totalEnemies_Left_InLevel_ = totalEnemies_This_Level_;
    EnemyActions::OnUnitDestroy.add(this, [this](engine::SceneObject* g) { onUnitDestroy(g); });
}

// Drops the callback, which holds a pointer to this object, so deaths no longer reach a system
// that is switched off.
void EnemyWave_System::onDisable() {
    EnemyActions::OnUnitDestroy.remove(this);
}

void EnemyWave_System::start() {
    Player_Obj_ = world().findWithTag("Player");
    if (!ingameguiScript) ingameguiScript = world().findWithTag(GameManager::kHudTag);
}

const Waves_Info* EnemyWave_System::level() const {
    if (current_LevelNumber_ < 0 || current_LevelNumber_ >= static_cast<int>(LEVELS.size()))
        return nullptr;
    return &LEVELS[current_LevelNumber_];
}

const EnemyWave* EnemyWave_System::wave() const {
    const Waves_Info* info = level();
    if (!info || currentWave < 0 || currentWave >= static_cast<int>(info->Waves.size()))
        return nullptr;
    return &info->Waves[currentWave];
}

// With first set, opens a wave with as many enemies as may attack at once; otherwise adds one
// while the wave has some still to spawn. With a batch of 2 and a wave of 5, the first three
// deaths raise enemies_Spawned_ to 3, 4 and 5, the fourth adds nobody and the fifth empties the
// wave.
void EnemyWave_System::Check_For_EnemySpawn(bool first) {
    const Waves_Info* info = level();
    if (!info) return;
    // A limit of 1 falls through to the single spawn below, which checks the wave's size. The
    // batch does not, so a wave needs at least as many enemies as the attacker limit for the
    // counts to agree.
    if (first && info->NumOf_MaxAttackers != 1) {
        for (int i = 0; i < info->NumOf_MaxAttackers; ++i)
            SPAWN_ENEMY();
        return;
    }
    const EnemyWave* w = wave();
    if (w && enemies_Spawned_ < w->NumOfEnemies_In_Wave) SPAWN_ENEMY();
}

void EnemyWave_System::SPAWN_ENEMY() {
    enemies_Spawned_ += 1;
    const EnemyWave* w = wave();
    const std::vector<std::string>& pool =
        w && !w->EnemyTypes.empty() ? w->EnemyTypes : Enemy_Prefabs;
    if (pool.empty() || !EnemySpawnPositionBoxing) {
        engine::Log::error("EnemyWave_System: no enemy templates or no spawn point to spawn at");
        return;
    }
    const std::string& name = pool[engine::Random::range(0, static_cast<int>(pool.size()))];
    world().system<engine::Resources>().spawn(name, nextSpawnPosition(*EnemySpawnPositionBoxing),
                                              kUnrotated);
}

void EnemyWave_System::SetEnemyTactics() {
    EnemyManager::SetEnemyTactics();
}

void EnemyWave_System::resetControlsAfterDeath() {
    if (Joystick) {
        if (auto* stick = Joystick->getComponentInChildren<UIJoystick>(true)) {
            stick->returnToStartPos = true;
            stick->Stop_JoyStick_During_Grab = false;
        }
    }
    if (ingameguiScript) ingameguiScript->sendMessage(waves::kMakeUiButtonsTrue);
}

void EnemyWave_System::onUnitDestroy(engine::SceneObject*) {
    resetControlsAfterDeath();
    GameManager::total_enemies_killed += 1;
    totalEnemies_Left_InLevel_ -= 1;
    totalEnemiesLeft_IN_Wave_ -= 1;
    if (Level_Complete_Bar && totalEnemies_This_Level_ > 0) {
        if (auto* bar = Level_Complete_Bar->getComponent<engine::Image>()) {
            // The share of the level already beaten: with 10 enemies and 4 left the bar stands at
            // 6 / 10 = 0.6. The casts keep integer division from giving 0 until the last kill.
            bar->fillAmount =
                static_cast<float>(totalEnemies_This_Level_ - totalEnemies_Left_InLevel_) /
                static_cast<float>(totalEnemies_This_Level_);
        }
    }
    if (totalEnemiesLeft_IN_Wave_ >= 1) {
        Check_For_EnemySpawn(false);
        return;
    }
    const Waves_Info* info = level();
    if (info && currentWave < static_cast<int>(info->Waves.size()) - 1) {
        // Cleared before Check_For_EnemySpawn, because the single-spawn case would otherwise
        // compare the old wave's count with the new wave's size and could spawn nobody.
        enemies_Spawned_ = 0;
        currentWave += 1;
        totalEnemiesInThis_Wave_ = info->Waves[currentWave].NumOfEnemies_In_Wave;
        totalEnemiesLeft_IN_Wave_ = totalEnemiesInThis_Wave_;
        // Without a hand pointer the next wave waits for the fighter to walk into the next
        // area trigger.
        if (handPointerInScene()) Check_For_EnemySpawn(true);
        return;
    }
    // Only an exact zero starts the win: a later death takes the count to -1 and returns here, so
    // the sequence does not start twice.
    if (totalEnemies_Left_InLevel_ != 0) return;
    if (Game_ManagerScript && Game_ManagerScript->GameStarter) {
        if (auto* starter = Game_ManagerScript->GameStarter->getComponent<game_starter>())
            starter->PlayBellSound();
    }
    if (InGameVocals && ApplouseSound) InGameVocals->playOneShot(ApplouseSound);
    startRoutine(waves::kWinSequence, winSequence());
}

engine::Routine EnemyWave_System::winSequence() {
    co_await engine::waitRealSeconds(kWinPoseDelay);
    if (ApplauseVocalWin && ApplouseSound) {
        ApplauseVocalWin->clip = ApplouseSound;
        ApplauseVocalWin->play();
    }
    // Looked up after the wait, so no raw pointer is held across the seconds in which the
    // fighter's object could go away.
    PlayerCombat* combat = Player_Obj_ ? Player_Obj_->getComponent<PlayerCombat>() : nullptr;
    if (combat) {
        for (const engine::ObjectRef& o : combat->MeshToBeOn)
            setActive(o, true);
    }
    // The order decides for an object named twice: one in both MeshToBeOn and OFFOnWIN_Objs ends
    // up off, while the win camera, switched on after both, ends up on even if it is listed here.
    for (const engine::ObjectRef& o : OFFOnWIN_Objs)
        setActive(o, false);
    if (combat) setActive(combat->CamAfterWin, true);
    if (Player_Obj_) {
        if (auto* bridge = Player_Obj_->getComponentInChildren<UnitAnimator>(true))
            bridge->SetAnimatorTrigger(waves::kWonBattle);
    }
    invoke(waves::kMakeGameWin, kWinEndDelay);
}

void EnemyWave_System::make_game_win() {
    if (ApplauseVocalWin) ApplauseVocalWin->stop();
    if (PlayerCombat* combat = Player_Obj_ ? Player_Obj_->getComponent<PlayerCombat>() : nullptr) {
        setActive(combat->MyCamera, false);
        setActive(combat->CamAfterWin, false);
    }
    GameManager::waves_completed = true;
}

bool EnemyWave_System::handPointerInScene() const {
    return world().findObjectOfType<HandPointer>(true) != nullptr;
}

void EnemyWave_System::hideHandPointer() {
    if (auto* pointer = world().findObjectOfType<HandPointer>(true))
        pointer->DeActivateHandPointer();
}
