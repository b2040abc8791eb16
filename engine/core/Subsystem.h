#pragma once
// An engine service that takes part in the frame loop (physics, animation, interface input,
// the renderer, the settings store). The world calls each hook in the order the services
// were added; every hook is optional.
#include <string>

namespace engine {

class Digest;

class Subsystem {
  public:
    virtual ~Subsystem() = default;
    virtual void fixedStep(float /*dt*/) {}  // after the components' fixed updates
    virtual void input() {}                  // before start and update
    virtual void animate(float /*dt*/) {}    // after routines and delayed calls
    virtual void render() {}                 // after late update
    virtual void frameEnd() {}               // after end-of-frame destruction
    virtual void sceneUnloaded() {}          // after a scene's objects are gone
    virtual void digest(Digest&) const {}    // contribution to the world's state digest
};

}  // namespace engine
