#include "level/WinCameraMove.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include "combat/UnitAnimator.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace {

constexpr const char* kPlayerTag = "Player";
// However long the celebration, the drift stops short of a plain side view.
constexpr float kMostDriftDegrees = 30.0f;

// The shorter way round from one angle to another, in radians.
float turnBetween(float from, float to) {
    const float full = glm::two_pi<float>();
    float d = std::fmod(to - from, full);
    if (d > glm::pi<float>()) d -= full;
    if (d < -glm::pi<float>()) d += full;
    return d;
}

float smooth(float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    return u * u * (3.0f - 2.0f * u);
}

}  // namespace

void WinCameraMove::onEnable() {
    elapsed_ = 0.0f;
    if (!target) target = world().findWithTag(kPlayerTag);
    // The swing starts from the fight camera's view, so the cut to this camera is not seen.
    glm::vec3 start = transform().position();
    fromRotation_ = transform().rotation();
    if (engine::Camera* main = engine::Camera::main(world())) {
        start = main->transform().position();
        fromRotation_ = main->transform().rotation();
        fromFieldOfView_ = main->fieldOfView;
    }
    const glm::vec3 offset = start - lookPoint();
    from_ = {std::atan2(offset.z, offset.x), glm::length(glm::vec2(offset.x, offset.z)), offset.y};
}

glm::vec3 WinCameraMove::lookPoint() const {
    const glm::vec3 feet = target ? target->transform().position() : glm::vec3(0.0f);
    return feet + glm::vec3(0.0f, lookHeight, 0.0f);
}

WinCameraMove::Around WinCameraMove::framing() const {
    // The fighter's front is where the model looks; the open side of the street is +z, where
    // the fight camera stands.
    glm::vec3 front{-1.0f, 0.0f, 0.0f};
    if (target) {
        const auto* model = target->getComponentInChildren<UnitAnimator>();
        const glm::vec3 f = model ? model->transform().forward() : target->transform().forward();
        if (glm::length(glm::vec2(f.x, f.z)) > 0.1f) front = glm::normalize(glm::vec3(f.x, 0, f.z));
    }
    const float frontAngle = std::atan2(front.z, front.x);
    const float openSide = glm::half_pi<float>();
    const float towardsOpen = turnBetween(frontAngle, openSide) >= 0.0f ? 1.0f : -1.0f;
    const float drift = std::min(std::max(0.0f, elapsed_ - swingSeconds) * driftDegreesPerSecond,
                                 kMostDriftDegrees);
    return {frontAngle + towardsOpen * glm::radians(angleFromFront + drift), distance, height};
}

void WinCameraMove::place(const Around& to, const glm::vec3& centre, float blend) {
    const float angle = from_.angle + turnBetween(from_.angle, to.angle) * blend;
    const float radius = glm::mix(from_.radius, to.radius, blend);
    const float up = glm::mix(from_.height, to.height, blend);
    transform().setPosition(centre +
                            glm::vec3(std::cos(angle) * radius, up, std::sin(angle) * radius));
    transform().lookAt(centre);
    transform().setRotation(glm::slerp(fromRotation_, transform().rotation(), blend));
    if (auto* camera = object().getComponent<engine::Camera>())
        camera->fieldOfView = glm::mix(fromFieldOfView_, fieldOfView, blend);
}

void WinCameraMove::lateUpdate() {
    if (!target) return;
    elapsed_ += world().time().deltaTime;
    place(framing(), lookPoint(), smooth(elapsed_ / swingSeconds));
}
