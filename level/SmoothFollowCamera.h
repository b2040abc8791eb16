#pragma once
// A camera that eases toward a point offset from its target every physics step and keeps
// looking at the target: the cut-scene cameras. Stepping with physics keeps the ease the
// same at any frame rate.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class SmoothFollowCamera : public engine::Component {
    KE_COMPONENT(SmoothFollowCamera, engine::Component)

  public:
    engine::ObjectRef target;
    float smoothSpeed = 0.125f;
    glm::vec3 offset{0.0f};

    void fixedUpdate() override;
};
