#pragma once
// A sound an effect plays once, a set time after it appears (or is switched on again), where
// it is then: the roar of a plane as it passes, the chime of a burst.
#include <string>

#include "engine/core/Component.h"

class SoundCue : public engine::Component {
    KE_COMPONENT(SoundCue, engine::Component)

  public:
    void onEnable() override;
    void update() override;

    std::string sound;
    float delay = 0.0f;  // game seconds

  private:
    float age_ = 0.0f;
    bool played_ = false;
};
