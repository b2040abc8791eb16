/*
 * Splits a blow in two: Hit gives the feedback and stores a push, which the next fixedUpdate turns
 * into velocity.
 */
#include "arena/TrainingDummy.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "sound/GlobalAudioPlayer.h"

void TrainingDummy::awake() {
    animator = object().getComponent<engine::Animator>();
}

void TrainingDummy::Hit(DamageObject& d) {
    // Without an animator the blow is not even counted.
    if (!animator) return;
    ++hitsTaken_;
    animator->setTrigger(Trigger::Hit);
    const glm::vec3 here = transform().position();
    GlobalAudioPlayer::PlaySFXAtPosition(HitSound, here);
    const bool fromLeft = d.inflictor && d.inflictor->transform().position().x < here.x;
    const float s = fromLeft ? -1.0f : 1.0f;
    // Attacker at x 1, dummy at 3, force 4: s is -1, so the push is +4. With no inflictor it goes
    // towards -x.
    addForce = {s * -d.knockBackForce, 0.0f, 0.0f};
    for (const auto& effect : Particles) {
        if (effect) effect->play();
    }
}

void TrainingDummy::fixedUpdate() {
    // Zero means no push is pending, so the body keeps its velocity.
    if (addForce == glm::vec3(0.0f)) return;
    if (auto* body = object().getComponent<engine::Rigidbody>()) body->setVelocity(addForce);
    addForce = glm::vec3(0.0f);
}

void TrainingDummy::bindOperations(engine::Operations<TrainingDummy>& ops) {
    ops.field<&TrainingDummy::hitsTaken_>("hitsTaken");
}
