#pragma once
// A falling burning piece of a power (a meteor, a fire bomb): after its launch delay it comes
// down out of the sky on a curve that meets the floor at its own moment, stops there and
// bursts once (the burst template with its sound, a camera shake), then smoulders out. It is
// placed where it lands; the sky point it starts from follows from its speed, its fall and
// the time it takes. Its looks ride on its children, which stay hidden until the launch.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class MeteorFall : public engine::Component {
    KE_COMPONENT(MeteorFall, engine::Component)

  public:
    void start() override;
    void update() override;

    bool landed() const { return landed_; }
    // Where it comes to rest: on the floor under the point it was placed at.
    glm::vec3 landingPoint() const { return landing_; }

    float launchDelay = 0.0f;                     // seconds before it shows and starts to fall
    float arrivalTime = 1.0f;                     // seconds from the launch to the floor
    glm::vec3 entryVelocity{0.0f};                // its speed as it starts, units per second
    float fallAcceleration = 9.81f;               // pulls it down, units per second squared
    std::string impactEffect;                     // template spawned where it lands; empty for none
    float shake = 0.0f;                           // the main camera's shake as it lands; 0 for none
    static constexpr float kFloorSearch = 60.0f;  // how far above and below it looks for floor

  private:
    glm::vec3 positionAt(float t) const;
    void showLooks(bool on);
    float floorUnder(const glm::vec3& p) const;
    void land();

    glm::vec3 landing_{0.0f};
    glm::vec3 sky_{0.0f};
    float age_ = 0.0f;
    bool launched_ = false;
    bool landed_ = false;
};
