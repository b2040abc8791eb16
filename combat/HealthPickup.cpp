/*
 * Gathers the players once at start, then in each late update measures the distance to them in
 * turn; the first within reach is healed, effect and sound start, and the pickup destroys itself.
 */
#include "combat/HealthPickup.h"

#include <glm/geometric.hpp>

#include "combat/HealthSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "sound/GlobalAudioPlayer.h"

void HealthPickup::start() {
    for (engine::SceneObject* player : world().findAllWithTag("Player")) {
        players_.emplace_back(player);
    }
}

void HealthPickup::lateUpdate() {
    for (const engine::ObjectRef& player : players_) {
        if (!player) continue;
        const float distance =
            glm::distance(player->transform().position(), transform().position());
        // Strict: with a range of 1.0, a distance of exactly 1.0 does not collect.
        if (distance < pickUpRange) {
            collectBy(*player);
            // Stops here so two players in reach cannot both collect it.
            return;
        }
    }
}

void HealthPickup::collectBy(engine::SceneObject& player) {
    if (auto* health = player.getComponent<HealthSystem>()) {
        health->AddHealth(RestoreHP);
    } else {
        // The pickup is still used up.
        engine::Log::warning("no HealthSystem found on " + player.name());
    }
    const glm::vec3 here = transform().position();
    if (!pickupEffect.empty()) {
        world().system<engine::Resources>().spawn(pickupEffect, here, glm::quat(1, 0, 0, 0));
    }
    if (!pickupSFX.empty()) GlobalAudioPlayer::PlaySFXAtPosition(pickupSFX, here);
    world().destroy(&object());
}
