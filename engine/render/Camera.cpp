/*
 * Keeps each camera listed in the RenderSystem while it is enabled, and picks the main or the
 * drawing camera from that list. The view and projection matrices are worked out afresh from the
 * transform and the public settings on every call. Point and ray conversions go through these same
 * matrices, so they agree with each other and with the frustum.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera* Camera::main(World& world) {
    RenderSystem* rs = world.service<RenderSystem>();
    if (!rs) return nullptr;
    // "First" is in creation order, whatever order the cameras were switched on in.
    Camera* first = nullptr;
    for (Camera* c : rs->cameras()) {
        if (c->object().compareTag(kMainCameraTag) &&
            (!first || c->object().id() < first->object().id())) {
            first = c;
        }
    }
    return first;
}

Camera* Camera::current(World& world) {
    RenderSystem* rs = world.service<RenderSystem>();
    if (!rs) return nullptr;
    Camera* best = nullptr;
    // Tuples compare from left to right: depth, then the tag, then the negated id, so on a full
    // tie the camera with the lowest id wins.
    auto rank = [](const Camera* c) {
        return std::tuple{c->depth, c->object().compareTag(kMainCameraTag),
                          -static_cast<std::int64_t>(c->object().id())};
    };
    for (Camera* c : rs->cameras()) {
        if (!best || rank(c) > rank(best)) best = c;
    }
    return best;
}

void Camera::onEnable() {
    world().system<RenderSystem>().add(this);
}

void Camera::onDisable() {
    if (RenderSystem* rs = world().service<RenderSystem>()) rs->remove(this);
}

glm::vec2 Camera::screenSize() const {
    glm::vec2 s = world().input().screenSize;
    // At least one pixel each way, because aspect() and screenPointToRay() divide by this.
    return glm::max(s, glm::vec2(1.0f));
}

float Camera::aspect() const {
    if (aspectOverride > 0.0f) return aspectOverride;
    glm::vec2 s = screenSize();
    return s.x / s.y;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // OpenGL's eye looks down -z; ours looks down +z with +x to the right, hence the mirror.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    // The settings are public and unchecked, so they are brought into the range a perspective
    // matrix can take: an angle short of 0 and 180, a near plane above 0 and a far plane beyond
    // it.
    float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    float nearPlane = std::max(nearClip, 1e-4f);
    float farPlane = std::max(farClip, nearPlane * 1.001f);
    return glm::perspective(glm::radians(fov), aspect(), nearPlane, farPlane);
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    glm::vec4 eye = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * eye;
    float depthAhead = -eye.z;
    // A point level with the camera has no place on the screen, so pixel (0, 0) stands in for the
    // division by zero. Points behind still get a pixel, mirrored, so check that z is positive
    // first.
    if (std::abs(clip.w) < 1e-9f) return {0.0f, 0.0f, depthAhead};
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    glm::vec2 pixel = (ndc * 0.5f + 0.5f) * screenSize();
    return {pixel, depthAhead};
}

// Undoes the projection for two points under the pixel, one on the near plane and one on the far.
// The ray therefore starts on the near plane, not at the camera's position.
Ray Camera::screenPointToRay(const glm::vec2& pixel) const {
    glm::vec2 ndc = pixel / screenSize() * 2.0f - 1.0f;
    glm::mat4 inverse = glm::inverse(viewProjection());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

}  // namespace engine
