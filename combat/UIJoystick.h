#pragma once
// The on-screen stick. The knob follows the thumb inside a circle of `radius` and the stick
// reports the direction only, never the strength; let go, the knob glides back to the centre
// while the fighter is told to stop.
#include <glm/vec2.hpp>

#include "combat/InputManager.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

class UIJoystick : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::DragHandler {
    KE_COMPONENT(UIJoystick, engine::Component)

  public:
    void onEnable() override;
    void start() override;
    void update() override;

    void onPointerDown(const engine::PointerData& pointer) override;
    void onPointerUp(const engine::PointerData& pointer) override;
    void onDrag(const engine::PointerData& pointer) override;
    bool usesDragThreshold() const override { return false; }

    // The knob's offset as a fraction of the radius (a unit vector on the rim).
    glm::vec2 Coordinates() const;
    glm::vec2 knobOffset() const;

    engine::Ref<engine::RectTransform> handle;  // the knob
    float radius = 70.0f;                       // in the stick's own units
    float autoReturnSpeed = 8.0f;
    bool returnToStartPos = false;
    bool Can_Use_Joystick = true;
    float speed = 0.0f;
    engine::ObjectRef joySTick_Outer;
    engine::ObjectRef Palyer_obj;
    // Set by the grab, magic-kick and power-strike moves: touches on the stick do nothing.
    bool Stop_JoyStick_During_Grab = false;

  private:
    InputManager* manager();
    void moveKnobTo(glm::vec2 screenPoint);
    void setKnobOffset(glm::vec2 offset);

    engine::Ref<engine::RectTransform> parentRect;
    engine::Ref<InputManager> inputManager;
};
