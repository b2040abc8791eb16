// Held on the floor: an enemy walks in through an end wall from beyond it, and from then on
// the end walls hold it, whatever moves it. Its body cannot meet those walls (it must walk in
// through them), so the hold is kept here, after every physics step and every move.
#include "arena/FloorEnds.h"
#include "enemies/EnemyActions.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

float EnemyActions::bodyRadius() const {
    return capsule ? capsule->radius() : 0.5f;
}

float EnemyActions::floorHeldX(float x) const {
    const FloorEnds* floor = floorEnds_.get();
    return floor && onFloor_ ? floor->clampX(x, bodyRadius()) : x;
}

void EnemyActions::holdOnFloor(bool stopOutwardMotion) {
    const FloorEnds* floor = floorEnds_.get();
    if (!floor) return;
    const float r = bodyRadius();
    const glm::vec3 p = transform().position();
    if (!onFloor_) {
        onFloor_ = floor->holds(p.x, r);
        return;
    }
    const float x = floor->clampX(p.x, r);
    if (x != p.x) transform().setPosition({x, p.y, p.z});
    if (!stopOutwardMotion || !rb) return;
    const int wall = floor->wallAt(x, r);
    const glm::vec3 v = rb->velocity();
    if (wall != 0 && v.x * static_cast<float>(wall) > 0.0f) rb->setVelocity({0.0f, v.y, v.z});
}
