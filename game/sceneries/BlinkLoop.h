#pragma once
// Switches the object's renderers on and off in a loop: a neon sign that stutters, a warning
// light. The pattern is fixed (no random draws), so a seeded fight never shifts.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

class BlinkLoop : public engine::Component {
    KE_COMPONENT(BlinkLoop, engine::Component)
  public:
    float period = 2.0f;      // seconds per loop
    float onFraction = 0.8f;  // lit for this part of each loop
    float phase = 0.0f;       // seconds into the loop at the start
    bool stutter = false;     // two quick flickers as it comes on

    // Whether the light shows at `t` seconds into the scene.
    bool litAt(float t) const;
    void start() override;
    void update() override;

  private:
    std::vector<engine::Ref<engine::MeshRenderer>> renderers_;  // found once, not every frame
    float clock_ = 0.0f;
};
