#pragma once
// A fire or meteor power: a visual effect that burns for its lifetime, then dies down over
// its stop time and is removed two seconds after that. While it burns, each burning piece
// (PowerBurn) kills the enemy it touches; when it stops, every enemy still standing dies.
#include <string>

#include "engine/core/Component.h"

class PowerEffect : public engine::Component {
    KE_COMPONENT(PowerEffect, engine::Component)

  public:
    static constexpr int kKillDamage = 600000;

    void start() override;
    void update() override;

    // The power's damage to one enemy, through its health system's own rules.
    static void strike(engine::SceneObject& enemy);

    bool stopped() const { return stopped_; }

    float startTime = 0.0f;  // seconds before the pieces catch fire
    float lifetime = 3.0f;   // seconds the power burns
    float stopTime = 1.0f;   // seconds its flames take to die down
    std::string startSound;  // played as the power breaks out
    std::string stopSound;   // played as the flames die down

  private:
    void stopEffect();

    float age_ = 0.0f;
    bool stopped_ = false;
};

// A burning piece of a power (a meteor, a fire ball): an enemy it touches stops colliding,
// floats and takes the power's damage.
class PowerBurn : public engine::Component {
    KE_COMPONENT(PowerBurn, engine::Component)

  public:
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;

  private:
    void burn(engine::SceneObject* other);
};
