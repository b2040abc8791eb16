/*
 * Keeps this rig at an offset from the object tagged Player and eases a separate camera object
 * toward one of two side objects. start finds the player and takes one step to the right side.
 * After that lateUpdate places the rig, and change_direction moves the camera only when called.
 */
#include "level/CameraFollowRotate.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/World.h"

void CameraFollowRotate::start() {
    target.reset(world().findWithTag("Player"));
    change_direction(-1);
}

void CameraFollowRotate::change_direction(int i) {
    const engine::ObjectRef* side = i == 1 ? &left_obj : i == -1 ? &right_obj : nullptr;
    if (!side || !*side || !cam_obj) return;
    // The clamp keeps a long frame from overshooting: at speed 0.1, a 0.02 second frame covers
    // 0.002 of the gap.
    const float step = std::clamp(speed * world().time().deltaTime, 0.0f, 1.0f);
    engine::Transform& cam = cam_obj->transform();
    cam.setPosition(glm::mix(cam.position(), (*side)->transform().position(), step));
}

void CameraFollowRotate::lateUpdate() {
    if (!target) return;
    const engine::Transform& followedTransform = target->transform();
    const glm::vec3 place = offsetPositionSpace == OffsetSpace::Self
                                ? followedTransform.transformPoint(offsetPosition)
                                : followedTransform.position() + offsetPosition;
    transform().setPosition(place);
    if (lookAt) transform().lookAt(followedTransform.position());
}

void CameraFollowRotate::bindOperations(engine::Operations<CameraFollowRotate>& ops) {
    ops.bind<&CameraFollowRotate::change_direction>(Op::change_direction);
}
