#pragma once
// Turns the fighter's model to the side the fighter faces: `Right` looks down -x, `Left` down
// +x. The body itself never turns (its rotation is frozen), so the model shows the facing.
#include "engine/core/Component.h"

class PlayerCombat;

class FighterModelFacing : public engine::Component {
    KE_COMPONENT(FighterModelFacing, engine::Component)
  public:
    float turnSpeed = 900.0f;  // degrees per second

    void start() override;
    void lateUpdate() override;

    // Yaw of the model for a facing value; a facing never set keeps `Right`.
    static float yawFor(int facing) { return facing == 1 ? 90.0f : -90.0f; }

  private:
    engine::Ref<PlayerCombat> combat_;
    float yaw_ = -90.0f;
};
