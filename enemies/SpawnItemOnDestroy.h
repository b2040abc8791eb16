#pragma once
// Drops an item when its object dies: it appears above the body and is thrown up a step later,
// once its rigid body is in the physics world.
#include <string>

#include <glm/vec3.hpp>

#include "combat/HealthSystem.h"
#include "engine/core/Component.h"

class SpawnItemOnDestroy : public engine::Component {
    KE_COMPONENT(SpawnItemOnDestroy, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        static inline const engine::Name& Death = HealthSystem::Sends::Death;
    };
    static void bindOperations(engine::Operations<SpawnItemOnDestroy>& ops);

    void Death();

    std::string itemToSpawn;  // template; "" drops nothing
    glm::vec3 SpawnOffset{0.0f, 1.5f, 0.0f};
    float spawnUpForce = 5.0f;

  private:
    engine::Routine dropItem();
};
