#pragma once
// Makes the stick float: the ring jumps (touch) or glides (mouse) to where the thumb is, and
// shows fully while held and faintly otherwise.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

class Joy_Stick_Handler : public engine::Component {
    KE_COMPONENT(Joy_Stick_Handler, engine::Component)

  public:
    static constexpr float kHeldAlpha = 255.0f / 255.0f;
    static constexpr float kIdleAlpha = 30.0f / 255.0f;

    void update() override;

    float speed = 10.0f;
    engine::ObjectRef Joy_Stick_Outer;  // the ring
    engine::ObjectRef Joy_Stick_Inner;  // the knob
    bool Can_Use_Joystick = false;

  private:
    void followMouse();
    void followFirstTouch();
    void setAlpha(float alpha);
    void moveRingTo(glm::vec2 screenPoint);
    engine::Routine showKnobNextFrame();

    bool dragging = false;
    glm::vec2 mousePosition_{0.0f};
    int firstTouch_ = -1;  // finger followed, -1 while none is down
};
