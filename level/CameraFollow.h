#pragma once
// The level camera rig ("MC_gb"): trails the fighters along the street from the side with a
// damped move per axis, a fixed distance in front of the street line and a fixed tilt. While
// a wave area is set and the hold is on, the rig stays where it is so the fight happens on
// one screen.
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class BoxCollider;
}

class CameraFollow : public engine::Component {
    KE_COMPONENT(CameraFollow, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(UpdatePlayerTargets);
    };
    static void bindOperations(engine::Operations<CameraFollow>& ops);

    glm::vec3 MiddlePosition{0.0f};
    engine::ObjectRef Player_Pos_For_Magic_Kick;
    std::vector<engine::ObjectRef> targets;
    float distanceToTarget = 10.0f;
    float heightOffset = -2.0f;
    float viewAngle = -6.0f;
    glm::vec3 AdditionalOffset{0.0f};
    bool FollowZAxis = false;
    float DampX = 3.0f;
    float DampY = 2.0f;
    float DampZ = 3.0f;
    bool UseWaveAreaCollider = false;
    engine::Ref<engine::BoxCollider> CurrentAreaCollider;
    std::vector<engine::ObjectRef> Position_For_Enemy;

    void start() override;
    void update() override;

    void UpdatePlayerTargets();

    // The fixed rotation of the rig: a half turn about an axis leaning by the view angle, so
    // the camera looks back along -z at the street and slightly down.
    static glm::quat viewRotation(float viewAngle);

  private:
    glm::vec3 middleOfTargets() const;

    bool firstFrameActive = false;
};
