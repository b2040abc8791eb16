#pragma once
// Standing, walking, running, guarding and the jump cycle, in the fighter's own stance.
#include "engine/animation/AnimationClip.h"
#include "game/fighters/Pose.h"

engine::ClipPtr buildIdleClip(FightStyle style);
engine::ClipPtr buildWalkClip(FightStyle style);
engine::ClipPtr buildRunClip(FightStyle style);
engine::ClipPtr buildDefendClip(FightStyle style);
engine::ClipPtr buildJumpUpClip(FightStyle style);
engine::ClipPtr buildJumpAirClip(FightStyle style);
engine::ClipPtr buildFallClip(FightStyle style);
engine::ClipPtr buildLandClip(FightStyle style);
