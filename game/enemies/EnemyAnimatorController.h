#pragma once
// An enemy type's animator controller: standing and walking on "MovementSpeed", a guard on
// "Defend", one state per attack named by its trigger, the staggers, the knock-down set and the
// hit on the floor, being held and struck in a grab, death on "Death" (or the bool "isDead"),
// picking up and throwing. Nothing but the fall to the floor plays once the enemy is dead.
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "game/enemies/EnemyData.h"

// The triggers the enemy rules set besides the attack triggers.
const std::vector<std::string>& enemyReactionTriggers();
inline constexpr const char* kThrowTrigger = "Throw";
inline constexpr const char* kPickUpTrigger = "PickUpRock";

engine::ControllerPtr buildEnemyController(const EnemyType& type, float throwSeconds);
