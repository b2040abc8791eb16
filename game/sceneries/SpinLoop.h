#pragma once
// Turns the object about y, steadily or back and forth: a sweeping searchlight, a crane's jib,
// a ceiling fan.
#include "engine/core/Component.h"

class SpinLoop : public engine::Component {
    KE_COMPONENT(SpinLoop, engine::Component)
  public:
    float degreesPerSecond = 30.0f;
    float swing = 0.0f;  // 0 turns for ever; otherwise sweeps this many degrees either way

    void start() override;
    void update() override;

  private:
    float restYaw_ = 0.0f;
    float clock_ = 0.0f;
};
