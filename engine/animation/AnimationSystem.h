#pragma once
// Advances every active, enabled Animator once a frame by the frame's game time, in the order
// the animators were enabled. Reach it with world.system<engine::AnimationSystem>(); animators
// sign themselves in when enabled and out when disabled or destroyed.
#include <cstddef>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class Animator;
class World;

class AnimationSystem : public Subsystem {
  public:
    explicit AnimationSystem(World& world) : world_(world) {}

    void animate(float dt) override;
    void digest(Digest& digest) const override;

    void add(Animator* animator);
    void remove(Animator* animator);
    std::size_t animatorCount() const;
    World& world() const { return world_; }

  private:
    World& world_;
    std::vector<Animator*> animators_;  // null where one left during a frame
    bool animating_ = false;
    bool holes_ = false;
};

}  // namespace engine
