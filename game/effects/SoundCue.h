#pragma once
// A sound an effect plays once, a set time after it appears, where it is then: the roar of a
// plane as it passes, the crack of a blast that comes a moment after its flash.
#include <string>

#include "engine/core/Component.h"

class SoundCue : public engine::Component {
    KE_COMPONENT(SoundCue, engine::Component)

  public:
    void update() override;

    std::string sound;
    float delay = 0.0f;  // game seconds

  private:
    float age_ = 0.0f;
    bool played_ = false;
};
