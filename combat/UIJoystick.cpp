/*
 * Maps pointer positions to a knob offset around the stick's centre and sends that offset to the
 * InputManager. Touches go through moveKnobTo, which clamps to the radius; once returnToStartPos
 * is set, update shrinks the offset frame by frame and sends zero directions until the knob is
 * home. The offset lives in the handle's anchoredPosition, so there is no second copy to keep in
 * step.
 */
#include "combat/UIJoystick.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/World.h"

InputManager* UIJoystick::manager() {
    if (!inputManager) inputManager.reset(world().findObjectOfType<InputManager>());
    return inputManager.get();
}

void UIJoystick::onEnable() {
    returnToStartPos = true;
    parentRect.reset(object().getComponent<engine::RectTransform>());
    if (handle) {
        handle->object().transform().setParent(&transform(), false);
        // The knob's position is its offset from the stick's centre.
        handle->setAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    }
}

void UIJoystick::start() {
    Palyer_obj.reset(world().findWithTag("Player"));
}

glm::vec2 UIJoystick::knobOffset() const {
    return handle ? handle->anchoredPosition : glm::vec2(0.0f);
}

void UIJoystick::setKnobOffset(glm::vec2 offset) {
    if (handle) handle->anchoredPosition = offset;
}

glm::vec2 UIJoystick::Coordinates() const {
    const glm::vec2 offset = knobOffset();
    const float length = glm::length(offset);
    // Radius 70 and offset (35, 0) give (0.5, 0). The length test below covers a zero radius with
    // the knob at rest, where dividing would give NaN.
    if (length < radius) return offset / radius;
    return length > 0.0f ? offset / length : glm::vec2(0.0f);
}

void UIJoystick::moveKnobTo(glm::vec2 screenPoint) {
    if (!parentRect || !handle) return;
    glm::vec2 local;
    if (!parentRect->screenPointToLocalPoint(screenPoint, local)) return;
    glm::vec2 offset = local - parentRect->rect().center();
    const float length = glm::length(offset);
    // With radius 70 a touch at (140, 0) is pulled in to (70, 0), keeping its direction.
    if (length > radius) offset *= radius / length;
    setKnobOffset(offset);
    if (InputManager* m = manager()) m->OnTouchScreenJoystickEvent(offset);
}

void UIJoystick::onPointerDown(const engine::PointerData& pointer) {
    if (Stop_JoyStick_During_Grab) return;
    moveKnobTo(pointer.position);
}

void UIJoystick::onDrag(const engine::PointerData& pointer) {
    if (Stop_JoyStick_During_Grab) return;
    returnToStartPos = false;
    moveKnobTo(pointer.position);
}

void UIJoystick::onPointerUp(const engine::PointerData&) {
    if (Stop_JoyStick_During_Grab) return;
    returnToStartPos = true;
}

void UIJoystick::update() {
    InputManager* m = manager();
    if (!returnToStartPos) return;
    const glm::vec2 offset = knobOffset();
    if (glm::length(offset) <= std::numeric_limits<float>::denorm_min()) {
        returnToStartPos = false;
        return;
    }
    // A long frame must not carry the knob past the centre and set it swinging.
    const float shrink = std::min(autoReturnSpeed * world().time().deltaTime, 1.0f);
    // At speed 8 and a 0.0125 s frame the shrink is 0.1, so an offset of 70 becomes 63.
    setKnobOffset(offset - offset * shrink);
    if (m) m->OnTouchScreenJoystickEvent(glm::vec2(0.0f));
}
