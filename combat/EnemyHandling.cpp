/*
 * Looks up tagged objects in the world on every call, keeping no list of its own, and passes
 * triggers and messages on to what it finds.
 */
#include "combat/EnemyHandling.h"

#include <string>

#include "combat/UnitAnimator.h"
#include "engine/core/World.h"

namespace enemyhandling {

std::vector<engine::SceneObject*> enemies(engine::World& world) {
    return world.findAllWithTag(kEnemyTag);
}

void enemies(engine::World& world, std::vector<engine::SceneObject*>& out) {
    world.findAllWithTag(kEnemyTag, out);
}

IEnemyUnit* unitOf(engine::SceneObject* enemy) {
    // A null enemy gives null, so callers need only test the result.
    return enemy ? enemy->getComponent<IEnemyUnit>() : nullptr;
}

void trigger(engine::SceneObject* enemy, std::string_view name) {
    if (!enemy) return;
    if (auto* model = enemy->getComponentInChildren<UnitAnimator>())
        model->SetAnimatorTrigger(std::string(name));
}

void tellHud(engine::World& world, engine::Name message) {
    if (engine::SceneObject* hud = world.findWithTag(kHudTag)) hud->sendMessage(message);
}

}  // namespace enemyhandling
