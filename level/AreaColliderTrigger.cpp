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

void AreaColliderTrigger::update() {
    if (used_ || (wayOn.x == 0.0f && wayOn.z == 0.0f)) return;
    if (!fighter_) fighter_ = world().findWithTag(waves::kPlayerTag);
    if (fighter_ && reachedBy(*fighter_)) open();
}

void AreaColliderTrigger::onTriggerEnter(engine::Collider& other) {
    // Several colliders of the fighter may enter in one step; the area opens once.
    if (used_ || !isPlayer(other)) return;
    open();
}

bool AreaColliderTrigger::reachedBy(const engine::SceneObject& fighter) const {
    const auto* area = object().getComponent<engine::Collider>();
    if (!area) return false;
    const engine::Bounds box = area->bounds();
    const glm::vec3 way = glm::normalize(glm::vec3(wayOn.x, 0.0f, wayOn.z));
    // Half the box measured along the way on, from its centre back to the near edge.
    const float halfDepth = glm::dot(glm::abs(way), box.extents);
    return glm::dot(fighter.transform().position() - box.center, way) >= -halfDepth;
}

void AreaColliderTrigger::open() {
    used_ = true;
    if (waveSystem) {
        waveSystem->Check_For_EnemySpawn(true);
        if (auto* pointer = world().findObjectOfType<HandPointer>(true))
            pointer->DeActivateHandPointer();
    }
    if (areaWaveSystem) areaWaveSystem->OnAreaEntered();
    world().destroy(&object());
}
