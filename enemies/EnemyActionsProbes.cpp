// What an enemy feels for before it moves: the floor under it, a wall ahead (the floor's end
// walls too, once it is on the floor), a drop ahead.
#include "arena/FloorEnds.h"
#include "enemies/EnemyActions.h"
#include "enemies/EnemyActionsHelpers.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

using enemyactions::normalizedOrZero;

bool EnemyActions::IsGrounded() {
    isGrounded = false;
    if (!capsule) return false;
    const engine::Bounds b = capsule->bounds();
    // Half as wide as the body and reaching as far below its feet as a full-width test: a wall
    // or a crate the body leans on is no floor, or a knock-down against it would carry the
    // body up its face for as long as it is "on the ground".
    const float r = capsule->radius(), probe = 0.5f * r;
    const glm::vec3 lower = b.center - glm::vec3(0.0f, b.extents.y - 0.1f + (r - probe), 0.0f);
    // Pick-up triggers are no floor.
    isGrounded = physics().checkCapsule(b.center, lower, probe, CollisionLayer,
                                        engine::QueryTriggers::Ignore);
    return isGrounded;
}

bool EnemyActions::WallSpotted() {
    wallspotted = false;
    if (!capsule) return false;
    const glm::vec3 at = transform().position() + capsule->center() +
                         normalizedOrZero(moveDirection) * lookaheadDistance;
    physics().overlapSphere(at, capsule->radius(), CollisionLayer, engine::QueryTriggers::Ignore,
                            wallTouches_);
    for (engine::Collider* c : wallTouches_) {
        if (CollisionLayer.contains(c->object().layer())) wallspotted = true;
    }
    // The floor's end walls are not on the enemies' layers (an enemy walks in through them),
    // but once they hold the enemy on the floor they are walls to it like any other.
    if (const FloorEnds* ends = floorEnds_.get(); !wallspotted && ends && onFloor_)
        wallspotted = ends->wallAt(at.x, capsule->radius()) != 0;
    return wallspotted;
}

bool EnemyActions::PitfallSpotted() {
    cliffSpotted = false;
    if (ignoreCliffs) return false;
    const float radius = capsule ? capsule->radius() : 0.0f;
    const float ahead = (radius + lookaheadDistance) * normalizedOrZero(moveDirection).x;
    const glm::vec3 from = transform().position() + glm::vec3(ahead, 0.3f, 0.0f);
    cliffSpotted =
        !physics().raycast(from, {0, -1, 0}, 1.0f, CollisionLayer, engine::QueryTriggers::Ignore);
    return cliffSpotted;
}
