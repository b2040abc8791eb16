/*
 * Moves the camera rig after the average position of the objects tagged Player. start() collects
 * the targets and update() works out a goal from their middle, jumps to it on the first frame and
 * closes in on it by a damped step afterwards. The target list is a snapshot, so
 * UpdatePlayerTargets() has to run again when a fighter is added.
 */
#include "level/CameraFollow.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"

namespace {

// Damping never carries the camera past its goal, however long the frame.
float dampTowards(float from, float to, float factor) {
    // With a damping of 3, a frame of 1/60 s covers 0.05 of the remaining way; a frame of 0.5 s
    // gives 1.5, which is cut to 1 and lands on the goal.
    return glm::mix(from, to, std::clamp(factor, 0.0f, 1.0f));
}

}  // namespace

void CameraFollow::start() {
    UpdatePlayerTargets();
    firstFrameActive = true;
}

void CameraFollow::UpdatePlayerTargets() {
    targets.clear();
    for (engine::SceneObject* player : world().findAllWithTag("Player")) {
        targets.emplace_back(player);
    }
}

glm::vec3 CameraFollow::middleOfTargets() const {
    glm::vec3 sum{0.0f};
    int alive = 0;
    for (const engine::ObjectRef& target : targets) {
        if (!target) continue;
        sum += target->transform().position();
        ++alive;
    }
    // With every target gone the middle is the origin, as it is for a lost single target.
    return alive > 0 ? sum / static_cast<float>(alive) : glm::vec3(0.0f);
}

void CameraFollow::update() {
    if (targets.empty()) return;
    MiddlePosition = middleOfTargets();

    const float dt = world().time().deltaTime;
    const glm::vec3 current = transform().position();
    // The offset is subtracted, so the default of -2 puts the rig 2 units above the middle.
    const float goalY = MiddlePosition.y - heightOffset;
    const float goalZ = MiddlePosition.z + distanceToTarget;
    glm::vec3 next;
    if (firstFrameActive) {
        next = {MiddlePosition.x, goalY, FollowZAxis ? goalZ : distanceToTarget};
        firstFrameActive = false;
    } else {
        next.x = dampTowards(current.x, MiddlePosition.x, DampX * dt);
        next.y = dampTowards(current.y, goalY, DampY * dt);
        next.z = FollowZAxis ? dampTowards(current.z, goalZ, DampZ * dt) : distanceToTarget;
    }

    // The hold needs an area: once the area is gone the flag is cleared and following resumes in
    // this same frame.
    if (!CurrentAreaCollider) UseWaveAreaCollider = false;
    if (!UseWaveAreaCollider) transform().setPosition(next + AdditionalOffset);
    transform().setRotation(viewRotation(viewAngle));
}

glm::quat CameraFollow::viewRotation(float viewAngle) {
    // The quaternion takes w first, and w = 0 makes a half turn about the axis (0, 180,
    // viewAngle). At -6 the axis leans about 1.9 degrees, which pitches the view by twice that.
    return glm::normalize(glm::quat(0.0f, 0.0f, 180.0f, viewAngle));
}

void CameraFollow::bindOperations(engine::Operations<CameraFollow>& ops) {
    ops.bind<&CameraFollow::UpdatePlayerTargets>(Op::UpdatePlayerTargets);
    ops.field<&CameraFollow::distanceToTarget>("distanceToTarget");
    ops.field<&CameraFollow::heightOffset>("heightOffset");
    ops.field<&CameraFollow::viewAngle>("viewAngle");
    ops.field<&CameraFollow::FollowZAxis>("FollowZAxis");
    ops.field<&CameraFollow::UseWaveAreaCollider>("UseWaveAreaCollider");
}
