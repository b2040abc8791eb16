#pragma once
// On a desktop the keyboard and a gamepad press the same actions as the on-screen buttons,
// and the mouse works the on-screen ones like a finger. The input manager polls keys only in
// keyboard mode, and there it sends the keys' direction every frame, which would hold a
// mouse-dragged stick still: so the mode follows the device last used, switched before the
// frame's updates. The gamepad's buttons join the key bindings, and its analog stick steers
// like the on-screen one whenever no direction key is held.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subsystem.h"

class InputManager;
namespace engine {
class World;
}

class DesktopInputModes : public engine::Subsystem {
  public:
    explicit DesktopInputModes(engine::World& world) : world_(world) {}
    void follow(InputManager* manager);
    void input() override;

  private:
    engine::World& world_;
    engine::Ref<InputManager> manager_;
};

class DesktopControls : public engine::Component {
    KE_COMPONENT(DesktopControls, engine::Component)

  public:
    void start() override;
    void update() override;

    // Esc pauses and resumes; resuming gives back the pace the game would have now (the one
    // in force before the pause, unless that was a slow motion which ran out meanwhile). R
    // starts the scene again.
    void togglePause();
    bool paused() const { return paused_; }

  private:
    bool directionKeyHeld() const;

    engine::Ref<InputManager> manager_;
    engine::ObjectRef pausedBanner_;
    bool paused_ = false;
    float scaleBeforePause_ = 1.0f;
};
