#pragma once
// The data of an animator: parameters, states that play clips, and the transitions between
// them. One controller serves every fighter that uses it; build it fully, then hand it to
// the animators (Animator::setController) as a shared, read-only object:
//
//   auto c = std::make_shared<AnimatorController>("player");
//   c->addBool("Run").addFloat("MovementSpeed");
//   c->state("Idle", idleClip);
//   c->state("Punch1", punch1Clip).behaviour(std::make_shared<StateMachineFunctions>(true));
//   c->transition("Idle", "Punch1").whenTrigger("Punch1").blend(0.05f);
//   c->transition("Punch1", "Idle").onClipEnd().blend(0.1f);
//   c->anyState("Hit1").whenTrigger("Hit1").canTransitionToSelf();
//
// How transitions fire: transitions from any state are tried first, then the current
// state's, each in the order written; the first whose conditions all hold fires and clears
// the triggers it tests. One with an exit time also waits for the current state to reach
// that normalized time: a one-shot state waits at its end until the conditions hold, a
// looping state is tried each time a pass crosses the exit time. A transition from any
// state does not re-enter the state it leads to unless canTransitionToSelf is set.
//
// Conditions declare the parameters they test when those are not declared yet. Mistakes
// (an unknown state, a parameter tested as the wrong kind) are logged, and the transition
// concerned never fires.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/script/Name.h"

namespace engine {

enum class ParameterType { Trigger, Bool, Float, Int };

const char* toString(ParameterType type);

struct AnimatorParameter {
    Name name;
    ParameterType type = ParameterType::Trigger;
    bool defaultBool = false;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;  // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    Name id;
    ClipPtr clip;  // null: an empty state that holds the rest pose
    float speed = 1.0f;
    std::optional<bool> loopOverride;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    bool loops() const { return loopOverride.value_or(clip && clip->loop()); }
    // An empty state lasts one second, so exit times on it still mean something.
    float length() const { return clip ? clip->length() : 1.0f; }
};

inline constexpr int kAnyState = -1;

struct AnimatorTransition {
    int from = kAnyState;
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state
    float duration = 0.0f;  // seconds of blending from the last pose into the new state
    bool canTransitionToSelf = false;
    bool valid = true;
};

class AnimatorController;

class StateBuilder {
  public:
    StateBuilder(AnimatorController& controller, int state)
        : controller_(controller), state_(state) {}
    StateBuilder& speed(float multiplier);
    StateBuilder& loop(bool on);
    StateBuilder& behaviour(std::shared_ptr<StateBehaviour> behaviour);

  private:
    AnimatorState* target() const;
    AnimatorController& controller_;
    int state_;
};

class TransitionBuilder {
  public:
    TransitionBuilder(AnimatorController& controller, int transition)
        : controller_(controller), transition_(transition) {}

    TransitionBuilder& whenTrigger(std::string_view parameter);
    TransitionBuilder& whenBool(std::string_view parameter, bool value);
    TransitionBuilder& whenFloatGreater(std::string_view parameter, float value);
    TransitionBuilder& whenFloatLess(std::string_view parameter, float value);
    TransitionBuilder& whenInt(std::string_view parameter, ConditionMode mode, int value);
    // Fires once the source state reaches this normalized time (and its conditions hold).
    TransitionBuilder& exitTime(float normalized);
    TransitionBuilder& onClipEnd() { return exitTime(1.0f); }
    TransitionBuilder& blend(float seconds);
    TransitionBuilder& canTransitionToSelf(bool on = true);

  private:
    TransitionBuilder& condition(std::string_view parameter, ParameterType type, ConditionMode mode,
                                 float threshold);
    AnimatorController& controller_;
    int transition_;
};

class AnimatorController {
  public:
    explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    // Parameters with their starting values. Declaring one again updates its starting value.
    AnimatorController& addTrigger(std::string_view name);
    AnimatorController& addBool(std::string_view name, bool initial = false);
    AnimatorController& addFloat(std::string_view name, float initial = 0.0f);
    AnimatorController& addInt(std::string_view name, int initial = 0);

    // The first state added is the default state unless defaultState() says otherwise.
    StateBuilder state(std::string_view name, ClipPtr clip);
    AnimatorController& defaultState(std::string_view name);
    TransitionBuilder transition(std::string_view from, std::string_view to);
    TransitionBuilder anyState(std::string_view to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultStateIndex() const { return defaultState_; }
    int findState(Name name) const;
    int findParameter(Name name) const;

  private:
    friend class StateBuilder;
    friend class TransitionBuilder;

    int declare(std::string_view name, ParameterType type);
    TransitionBuilder addTransition(int from, int to, std::string_view fromName,
                                    std::string_view toName);

    std::string name_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    int defaultState_ = -1;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace engine
