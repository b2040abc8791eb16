#pragma once
// An enemy's animator parameters: the enemies' and the fighter's code set them and the enemies'
// animator controller is built with them, so every side spells each name through this place.
// A reaction's trigger also names the state it plays.
namespace EnemyAnim {
// The walk blend (a squared speed; negative walks backwards) and the switch that keeps a dead
// body down.
inline constexpr const char* MovementSpeed = "MovementSpeed";
inline constexpr const char* isDead = "isDead";
// Reactions fired once.
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Death = "Death";
inline constexpr const char* Defend = "Defend";
inline constexpr const char* Hit1 = "Hit1";
inline constexpr const char* Hit2 = "Hit2";
inline constexpr const char* Grabed = "Grabed";
inline constexpr const char* GRABHIT = "GRABHIT";
inline constexpr const char* KnockDown_Up = "KnockDown_Up";
inline constexpr const char* KnockDown_Down = "KnockDown_Down";
inline constexpr const char* KnockDown_End = "KnockDown_End";
inline constexpr const char* StandUp = "StandUp";
inline constexpr const char* GroundHit = "GroundHit";
inline constexpr const char* IDLE_VORN_ENEMY = "IDLE_VORN_ENEMY";  // a grab lets go
inline constexpr const char* Move_Wall = "Move_Wall";              // the wall slide
}  // namespace EnemyAnim
