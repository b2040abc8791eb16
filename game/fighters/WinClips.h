#pragma once
// The celebrations that close a won fight: a flourish, then a pose the fighter keeps alive
// until the level ends. Each style celebrates its own way: the kickboxer kicks at the sky and
// punches a fist up, the boxer throws two uppercuts and bounces with both gloves raised, the
// brawler stomps, pounds his chest and flexes.
#include "engine/animation/AnimationClip.h"
#include "game/fighters/Pose.h"

// The flourish, played once on the win trigger.
engine::ClipPtr buildWinClip(FightStyle style);
// The pose held after it, looping.
engine::ClipPtr buildWinLoopClip(FightStyle style);
inline constexpr const char* kWinLoopState = "WonBattle_Loop";
