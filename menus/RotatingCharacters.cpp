/*
 * Turns the fighter by a fixed step per drag event, whatever the distance: from x 100 to 140 d is
 * -40, which gives -10 degrees.
 */
#include "menus/RotatingCharacters.h"

#include <glm/gtc/quaternion.hpp>

void RotatingCharacters::onPointerDown(const engine::PointerData& pointer) {
    lastX_ = pointer.position.x;
}

void RotatingCharacters::onDrag(const engine::PointerData& pointer) {
    const float d = lastX_ - pointer.position.x;
    if (d != 0.0f && Character) {
        const float degrees = d < 0.0f ? -kStepDegrees : kStepDegrees;
        engine::Transform& t = Character->transform();
        // Multiplying from the left turns about the parent's vertical axis, even if the fighter
        // itself is tilted.
        t.setLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) *
                           t.localRotation());
    }
    lastX_ = pointer.position.x;
}
