#pragma once
// One Bullet object of the physics world and what it stands for. Internal to engine/physics.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/WorldPose.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct PhysicsEntry {
    enum class Kind {
        Static,     // a collider without a body
        Dynamic,    // a Rigidbody moved by physics
        Kinematic,  // a Rigidbody that follows its transform
        Follower,   // a trigger carried by a body, following its own transform
    };

    Kind kind = Kind::Static;
    std::unique_ptr<btRigidBody> object;
    std::unique_ptr<btCompoundShape> compound;           // when several shapes make the body
    std::vector<std::shared_ptr<ColliderShape>> shapes;  // keeps the parts' shapes alive
    // The collider behind each compound child, or the single collider. A part that left
    // reads null until the entry is rebuilt.
    std::vector<Collider*> parts;
    std::vector<const Transform*> partParents;  // each compound part's parent when built
    Rigidbody* body = nullptr;          // the body this entry is, or the one carrying the trigger
    SceneObject* owner = nullptr;       // whose transform places it
    const Transform* parent = nullptr;  // the owner's parent when built
    glm::vec3 offset{0.0f};             // the single shape's centre in the owner's unscaled frame
    WorldPose pose;                     // the owner's pose when last synced
    int layer = 0;
    std::uint32_t layerBits = 0;  // layers of all parts, for queries
    bool trigger = false;
    bool detect = true;
    bool shapeless = false;  // a body with no collider: it moves but meets nothing
    bool movedStatic = false;
    bool badPoseReported = false;  // a non-finite transform was logged once      // a static
                                   // collider game code has moved: kinematic from then on
    std::size_t slot = 0;          // index in the world's entry list
    std::uint64_t syncedPass = 0;  // the sync pass that last looked at it
    bool watching = false;         // the owner's transform is watched for this entry
    glm::vec3 stepVelocity{0.0f};  // linear velocity as the step began

    static PhysicsEntry* of(const btCollisionObject* o) {
        return o ? static_cast<PhysicsEntry*>(o->getUserPointer()) : nullptr;
    }
    // The collider a contact or hit on compound child `index` belongs to.
    Collider* partAt(int index) const {
        if (compound) {
            return index >= 0 && static_cast<std::size_t>(index) < parts.size() ? parts[index]
                                                                                : nullptr;
        }
        return parts.empty() ? nullptr : parts.front();
    }
    bool movesWithBody() const { return kind == Kind::Dynamic; }
};

}  // namespace engine
