#pragma once
// How the fighter's special moves take hold of enemies: the enemies of the scene in the order
// found, their rules, and the triggers of their models.
#include <string_view>
#include <vector>

#include "arena/IEnemyUnit.h"
#include "arena/LevelMessages.h"
#include "engine/core/SceneObject.h"
#include "engine/script/Name.h"

namespace engine {
class World;
}

namespace enemyhandling {

inline constexpr const char* kEnemyTag = "Enemy";
inline constexpr const char* kHudTag = "ingamegui";
// What the special moves ask of the level's objects beyond the HUD's buttons.
struct Sends {
    KE_NAME(consume_power_strike);  // the level's stock: one power kill spent
};

// Every object tagged "Enemy", in the order the scene finds them.
std::vector<engine::SceneObject*> enemies(engine::World& world);
// The same, into a list the caller keeps, so a move made on every hit allocates nothing.
void enemies(engine::World& world, std::vector<engine::SceneObject*>& out);
IEnemyUnit* unitOf(engine::SceneObject* enemy);
// Sets a trigger on the enemy's model; an enemy without a model bridge is skipped.
void trigger(engine::SceneObject* enemy, std::string_view name);
// Shows or hides the HUD's fight buttons; without a HUD nobody answers.
void tellHud(engine::World& world, engine::Name message);

}  // namespace enemyhandling
