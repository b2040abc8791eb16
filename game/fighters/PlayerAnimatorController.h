#pragma once
// The player fighter's animator controller: locomotion driven by "MovementSpeed" and "Run",
// the jump cycle on "JumpUp", "JumpInProgress", "Falling" and "isGrounded", a guard on
// "Defend", one state per attack record named by its trigger, the staggers, the knock-down
// set, death, the pick-up and the win celebration on "WonBattle". One controller per fighter,
// because each attack's clip lasts that fighter's record duration.
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "game/fighters/FighterData.h"

// Triggers, bools and floats the fight rules set on the player's model besides the attack
// triggers of the records.
const std::vector<std::string>& playerReactionTriggers();
const std::vector<std::string>& playerBools();
const std::vector<std::string>& playerFloats();

engine::ControllerPtr buildPlayerController(const FighterData& fighter);
// The same, with the pistol's shot: the controller shooting levels swap in.
engine::ControllerPtr buildGunController(const FighterData& fighter, const FighterGun& gun);
