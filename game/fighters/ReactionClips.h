#pragma once
// Taking hits: the two staggers, the knock-down flight, fall, impact and getting up, death and
// bending down for an item. Lengths that the rules time are passed in.
#include "engine/animation/AnimationClip.h"
#include "game/fighters/Pose.h"

engine::ClipPtr buildHitClip(int variant, FightStyle style, float recoverySeconds);  // 1 or 2
engine::ClipPtr buildKnockDownUpClip(FightStyle style);
engine::ClipPtr buildKnockDownDownClip(FightStyle style);
engine::ClipPtr buildKnockDownEndClip(FightStyle style);
engine::ClipPtr buildStandUpClip(FightStyle style, float standUpSeconds);
engine::ClipPtr buildDeathClip(FightStyle style);
engine::ClipPtr buildPickupClip(FightStyle style);
