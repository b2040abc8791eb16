#pragma once
// Moves the object up and down and sways it a little about y, around where it was placed: a
// crowd on its feet, a boat on the swell, a hanging lamp.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

class BobLoop : public engine::Component {
    KE_COMPONENT(BobLoop, engine::Component)
  public:
    float height = 0.08f;    // units up and down
    float sway = 0.0f;       // degrees either way about y
    float frequency = 1.5f;  // loops per second
    float phase = 0.0f;      // of a loop, 0..1

    void start() override;
    void update() override;

  private:
    glm::vec3 rest_{0.0f};
    float clock_ = 0.0f;
};
