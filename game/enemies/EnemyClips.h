#pragma once
// The clips only enemies play: their attacks (the blow lands where the move's contact is, the
// wind-up whooshes), a hit while lying on the floor, being held in a grab and struck there,
// and throwing a held knife or stone.
#include "arena/DamageObject.h"
#include "engine/animation/AnimationClip.h"
#include "game/fighters/Pose.h"

// Null when the record names no known move.
engine::ClipPtr buildEnemyAttackClip(const DamageObject& record, FightStyle style);
// The guard raised against one blow; its Ready lets the enemy fight on after it.
engine::ClipPtr buildEnemyDefendClip(FightStyle style);
inline constexpr float kEnemyDefendReadyAt = 0.5f;  // of the clip's length
engine::ClipPtr buildGroundHitClip(FightStyle style, float seconds);
engine::ClipPtr buildGrabedClip(FightStyle style);
engine::ClipPtr buildGrabHitClip(FightStyle style);
// The release (and the hit test) comes a little before the middle of the throw.
engine::ClipPtr buildThrowClip(FightStyle style, float seconds);
inline constexpr float kThrowReleaseAt = 0.45f;
