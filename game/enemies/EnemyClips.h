#pragma once
// The clips only enemies play: their attacks (the blow lands where the move's contact is, the
// wind-up whooshes), a hit while lying on the floor, being held in a grab and struck there,
// slipping round the fighter to the wall, and throwing a held knife or stone.
#include "arena/DamageObject.h"
#include "arena/EnemyAnimParameters.h"
#include "engine/animation/AnimationClip.h"
#include "game/fighters/Pose.h"

// Null when the record names no known move.
engine::ClipPtr buildEnemyAttackClip(const DamageObject& record, FightStyle style);
// The guard raised against one blow; its Ready lets the enemy fight on after it.
engine::ClipPtr buildEnemyDefendClip(FightStyle style);
inline constexpr float kEnemyDefendReadyAt = 0.5f;  // of the clip's length
engine::ClipPtr buildGroundHitClip(FightStyle style, float seconds);
// Seized ("Grabed": by the fighter's grab, or frozen for the magic kick), then held doubled
// over; the grab's first knee folds the body up, the second snaps the head back, and from the
// first on it hangs hurt in the hold.
inline constexpr const char* kGrabedState = EnemyAnim::Grabed;
inline constexpr const char* kGrabHeldState = "GrabHeld";
inline constexpr const char* kGrabHeldHurtState = "GrabHeldHurt";
inline constexpr const char* kGrabHitState = EnemyAnim::GRABHIT;
inline constexpr const char* kGrabHit2State = "GRABHIT2";
inline constexpr float kGrabedSeconds = 0.35f;
engine::ClipPtr buildGrabedClip(FightStyle style);
engine::ClipPtr buildGrabHeldClip(FightStyle style, bool hurt);
engine::ClipPtr buildGrabHitClip(FightStyle style, int blow);  // 1 or 2
// Slipping past the fighter to the wall point in front of them ("Move_Wall").
inline constexpr const char* kMoveWallState = EnemyAnim::Move_Wall;
inline constexpr float kWallDodgeSeconds = 1.2f;
engine::ClipPtr buildWallDodgeClip(FightStyle style);
// The release (and the hit test) comes a little before the middle of the throw.
engine::ClipPtr buildThrowClip(FightStyle style, float seconds);
inline constexpr float kThrowReleaseAt = 0.45f;
