#pragma once
// Plays the bursts of an effect kept by the EffectPool: every emitter of its object (each
// made with playOnEnable off) bursts at the first update after the effect was built or
// woken, and once they have all played out the object rests, inactive, until the pool wakes
// it for the next spawn.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

class PooledBurst : public engine::Component {
    KE_COMPONENT(PooledBurst, engine::Component)

  public:
    // Starts the bursts over at the next update, whether it was resting or still playing.
    void wake();
    bool resting() const;

    void update() override;

  private:
    std::vector<engine::ParticleEmitter*> emitters_;  // of this object, found at the first play
    bool due_ = true;
};
