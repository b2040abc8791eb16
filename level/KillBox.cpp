/*
 * Destroys whatever enters the trigger, whatever its tag. Before that, a player or enemy may start
 * the restart routine, and a living enemy goes through its own death. The restart runs as a
 * routine on this component, so it does not depend on the object being destroyed.
 */
#include "level/KillBox.h"

#include "enemies/EnemyAI.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "level/UIManager.h"
#include "level/WaveNames.h"

void KillBox::bindOperations(engine::Operations<KillBox>& ops) {
    ops.field<&KillBox::RestartOnPlayerKill>("RestartOnPlayerKill");
    ops.field<&KillBox::RestartOnEnemyKill>("RestartOnEnemyKill");
}

void KillBox::onTriggerEnter(engine::Collider& other) {
    // What fell in is the body the collider moves with, or the collider's own object.
    engine::Rigidbody* body = other.attachedRigidbody();
    engine::SceneObject& fallen = body ? body->object() : other.object();
    // A body with several colliders can enter more than once.
    if (fallen.isDestroyed()) return;
    const bool player = fallen.compareTag(waves::kPlayerTag);
    const bool enemy = fallen.compareTag(waves::kEnemyTag);
    if (((player && RestartOnPlayerKill) || (enemy && RestartOnEnemyKill)) && !restarting_) {
        // Never cleared in this class, so later falls cannot start a second restart.
        restarting_ = true;
        startRoutine(waves::kRestartRoutine, RestartRoutine());
    }
    if (enemy) {
        if (auto* ai = fallen.getComponent<EnemyAI>(); ai && !ai->isDead) ai->Death();
    }
    world().destroy(&fallen);
}

engine::Routine KillBox::RestartRoutine() {
    if (auto* screens = world().findObjectOfType<UIManager>(true)) {
        screens->FadeOverlayOut(kRestartFade);
        // Waits exactly as long as the fade takes; without a UIManager the scene reloads at once.
        co_await engine::waitSeconds(kRestartFade);
    }
    world().reloadActiveScene();
}
