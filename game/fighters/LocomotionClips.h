#pragma once
// Standing, walking, running, guarding and the jump cycle, in the fighter's own stance.
#include "engine/animation/AnimationClip.h"
#include "game/fighters/Pose.h"

engine::ClipPtr buildIdleClip(FightStyle style);
engine::ClipPtr buildWalkClip(FightStyle style);
engine::ClipPtr buildRunClip(FightStyle style);
engine::ClipPtr buildDefendClip(FightStyle style);
// The guard held, breathing: the keys of the defend clip, for clips built on the same pose.
std::vector<PoseKey> defendPoseKeys(FightStyle style);
inline constexpr float kDefendClipSeconds = 0.8f;
engine::ClipPtr buildJumpUpClip(FightStyle style);
engine::ClipPtr buildJumpAirClip(FightStyle style);
engine::ClipPtr buildFallClip(FightStyle style);
engine::ClipPtr buildLandClip(FightStyle style);
