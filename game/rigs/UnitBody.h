#pragma once
// The body every fighting unit stands in: an upright capsule, feet at the object's origin,
// on a rigid body whose rotation physics never changes and without friction (the rules set
// the velocity; friction would only drag on the ground and stick to walls).
namespace engine {
class CapsuleCollider;
class Rigidbody;
class SceneObject;
}  // namespace engine

struct UnitBody {
    engine::Rigidbody* body;
    engine::CapsuleCollider* capsule;
};

UnitBody addUnitBody(engine::SceneObject& unit, float height, float radius, float mass);
