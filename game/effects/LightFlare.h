#pragma once
// Light thrown by an effect: fire and explosions warm the whole scene's ambient light for a
// moment, so the fighters and the floor take on their glow (the renderer has one sun and no
// lamps). It rises, holds and fades by game time; flares add up and each takes back exactly
// what it gave, however they overlap, also when removed half way. Switched on again, it
// flares again from the start.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

class LightFlare : public engine::Component {
    KE_COMPONENT(LightFlare, engine::Component)

  public:
    void onEnable() override;
    void update() override;
    void onDisable() override;

    // Its share of the light now: 0 before and after, 1 while it holds.
    float strength() const;

    glm::vec3 colour{0.0f};  // added to the ambient light at full strength
    float rise = 0.05f;      // seconds to full strength
    float hold = 0.0f;       // seconds at full strength
    float fade = 0.5f;       // seconds back to nothing

  private:
    void give(const glm::vec3& light);

    float age_ = 0.0f;
    glm::vec3 given_{0.0f};
};

// A flare put on `o`, with its light and its times.
LightFlare* addLightFlare(engine::SceneObject* o, const glm::vec3& colour, float rise, float hold,
                          float fade);
