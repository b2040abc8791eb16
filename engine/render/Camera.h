#pragma once
// A view into the world. The camera looks along its transform's forward (+z) with its up
// (+y) up and its right (+x) to the right of the screen, so the view mirrors the right-handed
// world once (see viewMatrix). Its aspect follows the screen unless set.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Frustum.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

class Camera : public Component {
    KE_COMPONENT(Camera, Component)
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float aspectOverride = 0.0f;  // width / height; 0 follows the screen
    glm::vec4 clearColour{0.19f, 0.30f, 0.47f, 1.0f};
    int depth = 0;  // of several active cameras the deepest one draws

    // The first active, enabled camera on an object tagged "MainCamera"; null when none.
    static Camera* main(World& world);
    // The camera the screen shows: the active, enabled camera with the highest depth, the
    // main camera winning ties; null when no camera is on.
    static Camera* current(World& world);

    float aspect() const;
    glm::vec2 screenSize() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjection() const { return projectionMatrix() * viewMatrix(); }
    Frustum frustum() const { return Frustum::fromMatrix(viewProjection()); }

    // Screen pixels from the bottom-left corner; z is the distance in front of the camera
    // (negative behind it).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    // The ray from the camera through a screen pixel (bottom-left origin).
    Ray screenPointToRay(const glm::vec2& pixel) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
