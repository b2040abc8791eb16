/*
 * Each step closes a fixed share of the remaining gap, so the camera slows as it nears its goal.
 */
#include "level/SmoothFollowCamera.h"

#include <algorithm>

#include <glm/common.hpp>

void SmoothFollowCamera::fixedUpdate() {
    if (!target) return;
    const glm::vec3 goal = target->transform().position() + offset;
    const glm::vec3 eased =
        glm::mix(transform().position(), goal, std::clamp(smoothSpeed, 0.0f, 1.0f));
    transform().setPosition(eased);
    transform().lookAt(target->transform().position());
}
