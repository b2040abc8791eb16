#pragma once
// A thrown or fired weapon: flies straight along x at `speed` and hits what it touches.
// Enemies are hit only while on screen, so nothing is hurt out of the player's sight.
#include <string>

#include "arena/DIRECTION.h"
#include "arena/DamageObject.h"
#include "engine/core/Component.h"

class Projectile : public engine::Component {
    KE_COMPONENT(Projectile, engine::Component)

  public:
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    void SetDamage(const DamageObject& d) { damage = d; }
    const DamageObject& currentDamage() const { return damage; }

    float speed = 10.0f;
    DIRECTION direction = DIRECTION::Left;
    bool destroyOnHit = false;
    std::string EffectOnSpawn;  // template; "" for none

  private:
    DamageObject damage{0, nullptr};
};
