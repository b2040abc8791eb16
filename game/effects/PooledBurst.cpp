/*
 * Waking only marks a play as due: the next update starts the emitters, and later ones switch the
 * object off once none is alive.
 */
#include "game/effects/PooledBurst.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEmitter.h"

void PooledBurst::wake() {
    due_ = true;
    object().setActive(true);
}

bool PooledBurst::resting() const {
    return !object().activeSelf();
}

void PooledBurst::update() {
    if (due_) {
        due_ = false;
        if (emitters_.empty()) emitters_ = object().getComponents<engine::ParticleEmitter>();
        for (engine::ParticleEmitter* e : emitters_) {
            // Clearing first lets a copy woken mid-play start over.
            e->clear();
            e->play();
        }
        return;
    }
    for (const engine::ParticleEmitter* e : emitters_)
        if (e->isAlive()) return;
    object().setActive(false);
}
