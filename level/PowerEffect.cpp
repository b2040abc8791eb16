/*
 * Runs a power from its start sound to its removal. Contacts reported to PowerBurn pieces and the
 * final sweep in stopEffect() both deal their damage through PowerEffect::strike(). The age
 * counted in update() decides when the sweep comes, and it happens once.
 */
#include "level/PowerEffect.h"

#include "combat/HealthSystem.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "sound/GlobalAudioPlayer.h"

namespace {
constexpr float kRemovedAfterStop = 2.0f;
constexpr const char* kEnemyTag = "Enemy";
}  // namespace

void PowerEffect::strike(engine::SceneObject& enemy) {
    // An enemy without a HealthSystem is left unharmed.
    if (auto* health = enemy.getComponent<HealthSystem>()) health->SubstractHealth(kKillDamage);
}

void PowerEffect::start() {
    GlobalAudioPlayer::PlaySFXAtPosition(startSound, transform().position());
}

void PowerEffect::update() {
    if (stopped_) return;
    age_ += world().time().deltaTime;
    // With the default times this comes 3 seconds in.
    if (age_ >= startTime + lifetime) stopEffect();
}

void PowerEffect::stopEffect() {
    stopped_ = true;
    // Whoever the flames did not reach goes now; the wave system counts each death.
    for (engine::SceneObject* enemy : world().findAllWithTag(kEnemyTag))
        strike(*enemy);
    for (engine::ParticleEmitter* e :
         object().getComponentsInChildren<engine::ParticleEmitter>(true)) {
        e->stop();
    }
    for (PowerBurn* piece : object().getComponentsInChildren<PowerBurn>(true))
        piece->setEnabled(false);
    GlobalAudioPlayer::PlaySFXAtPosition(stopSound, transform().position());
    // The object outlives the stop so its last particles can fade: 1 + 2 = 3 seconds by default.
    world().destroy(&object(), stopTime + kRemovedAfterStop);
}

void PowerBurn::onTriggerEnter(engine::Collider& other) {
    burn(&other.object());
}

void PowerBurn::onCollisionEnter(const engine::Collision& collision) {
    burn(collision.object);
}

void PowerBurn::burn(engine::SceneObject* other) {
    // The enabled() test is what makes a piece harmless after stopEffect(), even if contacts are
    // still reported.
    if (!enabled() || !other || !other->compareTag(kEnemyTag)) return;
    if (auto* body = other->getComponent<engine::Rigidbody>()) {
        body->setDetectCollisions(false);
        // Gravity has to go together with collisions, or the enemy would drop through the floor.
        body->setUseGravity(false);
    }
    PowerEffect::strike(*other);
}
