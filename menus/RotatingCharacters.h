#pragma once
// Drag to turn: a touch area over the selection's fighter; each drag step to the right turns
// the fighter 10 degrees one way about the vertical axis, to the left the other way.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

class RotatingCharacters : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::DragHandler {
    KE_COMPONENT(RotatingCharacters, engine::Component)

  public:
    static constexpr float kStepDegrees = 10.0f;

    engine::ObjectRef Character;

    void onPointerDown(const engine::PointerData& pointer) override;
    void onDrag(const engine::PointerData& pointer) override;
    bool usesDragThreshold() const override { return false; }

  private:
    float lastX_ = 0.0f;
};
