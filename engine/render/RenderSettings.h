#pragma once
// The scene's lighting: one directional light, ambient light, distance fog, and how blob
// shadows sit on the ground. A world service: world.system<engine::RenderSettings>().
#include <glm/glm.hpp>

namespace engine {

class World;

class RenderSettings {
  public:
    explicit RenderSettings(World&) {}

    glm::vec3 lightDirection{-0.35f, -1.0f, 0.45f};  // the way the light travels
    glm::vec3 lightColour{1.0f, 0.96f, 0.90f};
    float lightIntensity = 1.0f;
    glm::vec3 ambientColour{0.38f, 0.40f, 0.46f};

    bool fog = false;
    glm::vec3 fogColour{0.55f, 0.62f, 0.72f};
    float fogStart = 25.0f;  // linear fog between these distances from the camera
    float fogEnd = 90.0f;

    float groundHeight = 0.0f;       // blob shadows lie on this plane
    float shadowOpacity = 0.5f;      // right under an object standing on the ground
    float shadowFadeHeight = 4.0f;   // gone this far above the ground
    float shadowRadiusScale = 1.2f;  // of the footprint's half diagonal

    // Unit vector towards the light, for shading; straight down when the direction is zero.
    glm::vec3 towardsLight() const {
        float len = glm::length(lightDirection);
        return len > 1e-6f ? -lightDirection / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    // 0 near, 1 fully fogged; 0 everywhere without fog.
    float fogAmount(float distance) const {
        if (!fog) return 0.0f;
        if (fogEnd <= fogStart) return distance >= fogEnd ? 1.0f : 0.0f;
        return glm::clamp((distance - fogStart) / (fogEnd - fogStart), 0.0f, 1.0f);
    }
};

}  // namespace engine
