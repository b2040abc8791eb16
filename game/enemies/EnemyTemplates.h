#pragma once
// The enemies and the street weapons as templates spawned by name: an enemy of each type of
// data/enemies.json ("Enemy_<name>": tagged "Enemy" on the "Enemy" layer, hit points, the
// decision layer with the type's tuning and attacks, an upright capsule body that physics
// never turns, and the model child with its animator, controller and animation bridge), the
// knife and stone lying in the street ("KnifePickup", "StonePickup") and in a hand
// ("KnifeInHand", "StoneInHand").
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/enemies/EnemyData.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

inline constexpr const char* kKnifePickup = "KnifePickup";
inline constexpr const char* kStonePickup = "StonePickup";
inline constexpr const char* kKnifeInHand = "KnifeInHand";
inline constexpr const char* kStoneInHand = "StoneInHand";

// Reads data/enemies.json and registers the templates; returns the roster. Throws
// engine::DataError when the file is refused.
EnemyRoster registerEnemyTemplates(engine::World& world);
void registerEnemyTemplates(engine::World& world, const EnemyRoster& roster);

// The enemy type names registered in this world, in the file's order.
std::vector<std::string> enemyTypeTemplates(engine::World& world);

// Spawns `count` enemies of the registered types in turn on the side of `around` that the
// fighter strikes (-x, every attack faces that way), from three to five metres away in rows
// of three spread in depth; beyond twelve, the rest in ranks of ten across the band from six
// metres out, one spot each, so a big crowd walks in. Each is named after its type and a running
// number ("Punk-1", "Bruiser-2").
std::vector<engine::SceneObject*> spawnEnemyGroup(engine::World& world, int count,
                                                  glm::vec3 around);
// Where the group's enemy number `i` (from 0) is spawned.
glm::vec3 groupSpot(int i, glm::vec3 around);

// Lays two knives and two stones on the street on the enemies' side of `around`.
std::vector<engine::SceneObject*> placePickups(engine::World& world, glm::vec3 around);
