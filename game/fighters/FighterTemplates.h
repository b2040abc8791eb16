#pragma once
// The player object of each fighter, as a template spawned by name ("Fighter1" to "Fighter3"):
// tagged "Player" on the "Player" layer, with its combat, movement, state and hit points, an
// upright capsule body that physics never turns, and the model child carrying the animator,
// its controller and the animation-event bridge. Attack records, toughness and movement come
// from data/fighters.json.
#include <string>

#include "game/fighters/FighterData.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

class PlayerCombat;

std::string fighterTemplateName(int number);

// Reads data/fighters.json and registers a template per fighter; returns the roster. Throws
// engine::DataError when the file is refused: the game does not fight with garbage.
FighterRoster registerFighterTemplates(engine::World& world);
void registerFighterTemplates(engine::World& world, const FighterRoster& roster);

// Copies the fighter's records and tuning onto a combat component.
void applyFighterData(PlayerCombat& combat, const FighterData& fighter);
