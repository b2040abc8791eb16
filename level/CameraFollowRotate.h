#pragma once
// An offset rig around the fighter: after every frame it sits at a point fixed to the
// fighter (in the fighter's own space or in world space) looking at them, and its camera
// object can be swung a step toward either side object.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

enum class OffsetSpace { Self, World };

class CameraFollowRotate : public engine::Component {
    KE_COMPONENT(CameraFollowRotate, engine::Component)

  public:
    // Operations reached by name (messages, delayed calls, clip events, buttons).
    struct Op {
        KE_NAME(change_direction);
    };
    static void bindOperations(engine::Operations<CameraFollowRotate>& ops);

    float speed = 0.1f;
    engine::ObjectRef right_obj;
    engine::ObjectRef left_obj;
    engine::ObjectRef cam_obj;
    glm::vec3 offsetPosition{0.0f};
    OffsetSpace offsetPositionSpace = OffsetSpace::Self;
    bool lookAt = true;

    void start() override;
    void lateUpdate() override;

    // 1 steps toward left_obj, -1 toward right_obj; any other value does nothing.
    void change_direction(int i);

    engine::SceneObject* followed() const { return target.get(); }

  private:
    engine::ObjectRef target;
};
