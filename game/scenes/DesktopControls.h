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

class IngameGui;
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
    static constexpr const char* kPauseKey = "escape";
    static constexpr const char* kRestartKey = "r";
    static constexpr const char* kHelpKey = "f1";

    void start() override;
    void update() override;

    // The keys of the scene's HUD: Esc presses its pause button and resumes from the pause
    // panel (or closes the help), F1 opens and closes the help panel, R is the pause panel's
    // restart. A scene without a HUD starts again at once on R.
    void togglePause();
    bool paused() const;

  private:
    bool directionKeyHeld() const;
    IngameGui* hud() const;
    void toggleHelp();

    engine::Ref<InputManager> manager_;
};
