/*
 * Answers the death message with a routine that spawns the configured item at an offset from this
 * object, then sets its velocity after the next fixed step.
 */
#include "enemies/SpawnItemOnDestroy.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"

void SpawnItemOnDestroy::Death() {
    if (!itemToSpawn.empty()) startRoutine("dropItem", dropItem());
}

engine::Routine SpawnItemOnDestroy::dropItem() {
    engine::Ref<engine::SceneObject> item = world().system<engine::Resources>().spawn(
        itemToSpawn, transform().position() + SpawnOffset, glm::quat(1, 0, 0, 0));
    co_await engine::nextFixedStep();
    // Other code runs during the wait, so the item may be gone by now.
    if (!item) co_return;
    if (auto* body = item->getComponent<engine::Rigidbody>())
        body->setVelocity({0.0f, spawnUpForce, 0.0f});
}

void SpawnItemOnDestroy::bindOperations(engine::Operations<SpawnItemOnDestroy>& ops) {
    ops.bind<&SpawnItemOnDestroy::Death>(Op::Death);
}
