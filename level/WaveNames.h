#pragma once
// The operations, triggers, routines and tags the wave systems are reached by or send,
// declared once.
namespace waves {

// Operations of the wave systems (delayed calls, area triggers, scenarios).
inline constexpr const char* kCheckForEnemySpawn = "Check_For_EnemySpawn";
inline constexpr const char* kSpawnEnemy = "SPAWN_ENEMY";
inline constexpr const char* kMakeGameWin = "make_game_win";
inline constexpr const char* kSetEnemyTactics = "SetEnemyTactics";
inline constexpr const char* kWinSequence = "WinSequence";
inline constexpr const char* kRestartRoutine = "RestartRoutine";

// What they send or set elsewhere.
inline constexpr const char* kMakeUiButtonsTrue = "Make_Ui_Buttons_True";  // to the HUD
inline constexpr const char* kWonBattle = "WonBattle";  // trigger on the fighter's model

// Tags they find objects by.
inline constexpr const char* kWaveSystemTag = "wavesystem";
inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kLevelBarTag = "level_bar";
inline constexpr const char* kJoyStickTag = "JoyStick";
inline constexpr const char* kCameraRigTag = "MC_gb";

}  // namespace waves
