#include "game/rigs/UnitBody.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

// The fighter and the enemies never walk into one another, nor enemies into each other; a
// body that dies leaves these layers and can be stepped over.
void keepUnitsApart(engine::World& world) {
    engine::PhysicsWorld& physics = world.system<engine::PhysicsWorld>();
    const int player = engine::Layers::index("Player"), enemy = engine::Layers::index("Enemy");
    physics.keepApart(player, enemy);
    physics.keepApart(enemy, enemy);
}

}  // namespace

UnitBody addUnitBody(engine::SceneObject& unit, float height, float radius, float mass) {
    keepUnitsApart(unit.world());
    auto* body = unit.addComponent<engine::Rigidbody>();
    body->setFreezeRotation(true);
    body->setMass(mass);
    auto* capsule = unit.addComponent<engine::CapsuleCollider>();
    capsule->setRadius(radius);
    capsule->setHeight(height);
    capsule->setCenter({0.0f, height * 0.5f, 0.0f});
    capsule->setFriction(0.0f);
    return {body, capsule};
}
