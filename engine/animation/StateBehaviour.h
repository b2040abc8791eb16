#pragma once
// Game code attached to a state of an animator controller: it hears when an animator enters
// the state, each animator update while it stays, and when it leaves.
//
// A behaviour belongs to the controller, so every animator that plays the controller shares
// the one instance: keep per-fighter state on the fighter's components, not in the behaviour.
// State changes asked for from a hook (play, crossFade, setController) take effect once the
// hook returns.
namespace engine {

class Animator;
struct AnimatorState;

class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual void onStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void onStateUpdate(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void onStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

}  // namespace engine
