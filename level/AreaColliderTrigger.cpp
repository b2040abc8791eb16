#include "level/AreaColliderTrigger.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "level/EnemyWaveSystem.h"
#include "level/EnemyWave_System.h"
#include "level/HandPointer.h"
#include "level/WaveNames.h"

namespace {

// The fighter's body may carry its collider on a child; the body's object is the fighter.
bool isPlayer(engine::Collider& c) {
    if (c.object().compareTag(waves::kPlayerTag)) return true;
    engine::Rigidbody* body = c.attachedRigidbody();
    return body && body->object().compareTag(waves::kPlayerTag);
}

}  // namespace

void AreaColliderTrigger::start() {
    if (engine::SceneObject* o = world().findWithTag(waves::kWaveSystemTag))
        waveSystem = o->getComponent<EnemyWave_System>();
}

void AreaColliderTrigger::onTriggerEnter(engine::Collider& other) {
    // Several colliders of the fighter may enter in one step; the area opens once.
    if (used_ || !isPlayer(other)) return;
    used_ = true;
    if (waveSystem) {
        waveSystem->Check_For_EnemySpawn(true);
        if (auto* pointer = world().findObjectOfType<HandPointer>(true))
            pointer->DeActivateHandPointer();
    }
    if (areaWaveSystem) areaWaveSystem->OnAreaEntered();
    world().destroy(&object());
}
