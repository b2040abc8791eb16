#include "game/rigs/UnitBody.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

UnitBody addUnitBody(engine::SceneObject& unit, float height, float radius, float mass) {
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
