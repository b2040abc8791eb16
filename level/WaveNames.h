#pragma once
// The operations, triggers, routines and tags the wave systems are reached by or send,
// declared once.
#include "arena/LevelMessages.h"
#include "engine/script/Name.h"

namespace waves {

// Operations of the wave systems (delayed calls, area triggers, scenarios).
inline const engine::Name kCheckForEnemySpawn{"Check_For_EnemySpawn"};
inline const engine::Name kSpawnEnemy{"SPAWN_ENEMY"};
inline const engine::Name kMakeGameWin{"make_game_win"};
inline const engine::Name kSetEnemyTactics{"SetEnemyTactics"};
inline constexpr const char* kWinSequence = "WinSequence";
inline constexpr const char* kRestartRoutine = "RestartRoutine";

// What they send or set elsewhere.
// To a spawn point just before an enemy appears there: a point that keeps itself where the
// next enemy should come from takes its place then.
inline const engine::Name kPlaceForNextEnemy{"PlaceForNextEnemy"};
inline const engine::Name& kMakeUiButtonsTrue = LevelMessages::Make_Ui_Buttons_True;  // to the HUD
inline constexpr const char* kWonBattle = "WonBattle";  // trigger on the fighter's model

// Tags they find objects by.
inline constexpr const char* kWaveSystemTag = "wavesystem";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kLevelBarTag = "level_bar";
inline constexpr const char* kJoyStickTag = "JoyStick";
inline constexpr const char* kCameraRigTag = "MC_gb";

}  // namespace waves
