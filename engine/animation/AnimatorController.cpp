/*
 * Builds an animator's parameters, states and transitions through chained calls, logging a mistake
 * and carrying on instead of stopping. The two builders hold the controller by reference plus an
 * index, so they survive growth of the vectors but must not outlive the controller. Transitions
 * and conditions refer to states and parameters by index too, which holds because entries are
 * appended and never removed or reordered. State names are resolved as soon as a transition is
 * written, so both its states must be added first. Parameters need no such order, since a
 * condition declares the one it tests.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

const char* toString(ParameterType type) {
    switch (type) {
        case ParameterType::Trigger:
            return "trigger";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
    }
    // Reached only by a value outside the enum, so the log text stays readable.
    return "parameter";
}

namespace {

// Float and Int may stand in for each other in a condition, because both are compared with a float
// threshold.
bool numeric(ParameterType t) {
    return t == ParameterType::Float || t == ParameterType::Int;
}

std::string controllerLabel(const std::string& name) {
    return name.empty() ? std::string("Animator controller") : "Animator controller '" + name + "'";
}

}  // namespace

// Looks the state up afresh on each call, since adding another state can reallocate the vector and
// leave a kept pointer dangling. An index out of range gives null, which turns the setters into
// no-ops.
AnimatorState* StateBuilder::target() const {
    auto& states = controller_.states_;
    return state_ >= 0 && state_ < static_cast<int>(states.size()) ? &states[state_] : nullptr;
}

StateBuilder& StateBuilder::speed(float multiplier) {
    AnimatorState* s = target();
    if (!s) return *this;
    // 0 is accepted and holds the state still. The finite test is needed because NaN < 0 is false
    // and would slip past the second half.
    if (!std::isfinite(multiplier) || multiplier < 0.0f) {
        Log::error(controllerLabel(controller_.name_) + ": state '" + s->name +
                   "' cannot play at speed " + std::to_string(multiplier) +
                   "; it plays at speed 1");
        multiplier = 1.0f;
    }
    s->speed = multiplier;
    return *this;
}

StateBuilder& StateBuilder::loop(bool on) {
    // Until this is called the override is empty and the clip's own loop flag decides.
    if (AnimatorState* s = target()) s->loopOverride = on;
    return *this;
}

StateBuilder& StateBuilder::behaviour(std::shared_ptr<StateBehaviour> behaviour) {
    AnimatorState* s = target();
    // Null is dropped here, so code walking the list meets no empty pointers.
    if (s && behaviour) s->behaviours.push_back(std::move(behaviour));
    return *this;
}

// Adds one test to the transition. A parameter of the wrong kind marks the whole transition
// invalid; merely leaving the test out would let it fire on its remaining conditions.
TransitionBuilder& TransitionBuilder::condition(std::string_view parameter, ParameterType type,
                                                ConditionMode mode, float threshold) {
    AnimatorTransition& t = controller_.transitions_[transition_];
    int index = controller_.findParameter(Name(parameter));
    if (index >= 0) {
        const ParameterType have = controller_.parameters_[index].type;
        // whenInt on a parameter added with addFloat fits, while whenBool on it does not. The
        // parameter keeps its declared type either way.
        const bool fits = have == type || (numeric(have) && numeric(type));
        if (!fits) {
            Log::error(controllerLabel(controller_.name_) + ": a transition tests '" +
                       std::string(parameter) + "' as a " + toString(type) + ", but it is a " +
                       toString(have) + "; that transition never fires");
            t.valid = false;
            return *this;
        }
    } else {
        // The first test of an unknown name fixes its type. After whenFloatGreater("Speed", 1),
        // addFloat("Speed", 3) still sets the starting value, but addInt("Speed", 3) is refused.
        index = controller_.declare(parameter, type);
    }
    t.conditions.push_back(AnimatorCondition{index, mode, threshold});
    return *this;
}

TransitionBuilder& TransitionBuilder::whenTrigger(std::string_view parameter) {
    return condition(parameter, ParameterType::Trigger, ConditionMode::If, 0.0f);
}

TransitionBuilder& TransitionBuilder::whenBool(std::string_view parameter, bool value) {
    return condition(parameter, ParameterType::Bool,
                     value ? ConditionMode::If : ConditionMode::IfNot, 0.0f);
}

TransitionBuilder& TransitionBuilder::whenFloatGreater(std::string_view parameter, float value) {
    return condition(parameter, ParameterType::Float, ConditionMode::Greater, value);
}

TransitionBuilder& TransitionBuilder::whenFloatLess(std::string_view parameter, float value) {
    return condition(parameter, ParameterType::Float, ConditionMode::Less, value);
}

TransitionBuilder& TransitionBuilder::whenInt(std::string_view parameter, ConditionMode mode,
                                              int value) {
    // If and IfNot ignore the threshold, so the given value would have no meaning for an int.
    if (mode == ConditionMode::If || mode == ConditionMode::IfNot) {
        Log::error(controllerLabel(controller_.name_) + ": int parameter '" +
                   std::string(parameter) + "' needs a comparison; that transition never fires");
        controller_.transitions_[transition_].valid = false;
        return *this;
    }
    // The value is kept as a float, which is exact for whole numbers up to 16777216 either side of
    // zero.
    return condition(parameter, ParameterType::Int, mode, static_cast<float>(value));
}

TransitionBuilder& TransitionBuilder::exitTime(float normalized) {
    AnimatorTransition& t = controller_.transitions_[transition_];
    // Values above 1 are accepted. A later call replaces an earlier one, so
    // onClipEnd().exitTime(0.5f) leaves 0.5.
    if (!std::isfinite(normalized) || normalized < 0.0f) {
        Log::error(controllerLabel(controller_.name_) + ": exit time " +
                   std::to_string(normalized) + " is not a normalized time; 1 is used");
        normalized = 1.0f;
    }
    t.hasExitTime = true;
    t.exitTime = normalized;
    return *this;
}

TransitionBuilder& TransitionBuilder::blend(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        Log::error(controllerLabel(controller_.name_) + ": blend of " + std::to_string(seconds) +
                   " s is not a duration; the switch is immediate");
        seconds = 0.0f;
    }
    controller_.transitions_[transition_].duration = seconds;
    return *this;
}

TransitionBuilder& TransitionBuilder::canTransitionToSelf(bool on) {
    controller_.transitions_[transition_].canTransitionToSelf = on;
    return *this;
}

int AnimatorController::findState(Name name) const {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].id == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::findParameter(Name name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Returns the parameter's index, or -1 after logging, in which case the add methods skip the
// starting value. The type must match exactly here: Int and Float are not interchangeable as they
// are in a condition.
int AnimatorController::declare(std::string_view name, ParameterType type) {
    const int existing = findParameter(Name(name));
    if (existing >= 0) {
        if (parameters_[existing].type == type) return existing;
        Log::error(controllerLabel(name_) + ": parameter '" + std::string(name) +
                   "' is already a " + toString(parameters_[existing].type) + ", not a " +
                   toString(type));
        return -1;
    }
    if (name.empty()) {
        Log::error(controllerLabel(name_) + ": a parameter needs a name");
        return -1;
    }
    AnimatorParameter p;
    p.name = Name(name);
    p.type = type;
    parameters_.push_back(p);
    return static_cast<int>(parameters_.size()) - 1;
}

AnimatorController& AnimatorController::addTrigger(std::string_view name) {
    declare(name, ParameterType::Trigger);
    return *this;
}

AnimatorController& AnimatorController::addBool(std::string_view name, bool initial) {
    const int i = declare(name, ParameterType::Bool);
    if (i >= 0) parameters_[i].defaultBool = initial;
    return *this;
}

AnimatorController& AnimatorController::addFloat(std::string_view name, float initial) {
    const int i = declare(name, ParameterType::Float);
    if (i >= 0) parameters_[i].defaultFloat = initial;
    return *this;
}

AnimatorController& AnimatorController::addInt(std::string_view name, int initial) {
    const int i = declare(name, ParameterType::Int);
    if (i >= 0) parameters_[i].defaultInt = initial;
    return *this;
}

StateBuilder AnimatorController::state(std::string_view name, ClipPtr clip) {
    const int existing = findState(Name(name));
    if (existing >= 0) {
        Log::error(controllerLabel(name_) + ": state '" + std::string(name) +
                   "' is defined twice; the later clip is used");
        // Only the clip is replaced. The index, speed, loop override and behaviours stay, so
        // transitions already pointing at this state remain correct.
        states_[existing].clip = std::move(clip);
        return StateBuilder(*this, existing);
    }
    AnimatorState s;
    s.name = std::string(name);
    s.id = Name(name);
    s.clip = std::move(clip);
    states_.push_back(std::move(s));
    const int index = static_cast<int>(states_.size()) - 1;
    // The default is -1 until the first state arrives, so later states do not displace it.
    if (defaultState_ < 0) defaultState_ = index;
    return StateBuilder(*this, index);
}

AnimatorController& AnimatorController::defaultState(std::string_view name) {
    const int index = findState(Name(name));
    if (index < 0) {
        Log::error(controllerLabel(name_) + ": default state '" + std::string(name) +
                   "' does not exist; the default stays as it was");
        return *this;
    }
    defaultState_ = index;
    return *this;
}

TransitionBuilder AnimatorController::addTransition(int from, int to, std::string_view fromName,
                                                    std::string_view toName) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    // A source of -1 is legal and means any state; other negative values mean the name was not
    // found. If both names are unknown, the message reports the target.
    if (to < 0 || (from < 0 && from != kAnyState)) {
        const std::string_view missing = to < 0 ? toName : fromName;
        Log::error(
            controllerLabel(name_) + ": transition " +
            (fromName.empty() ? std::string("from any state") : "'" + std::string(fromName) + "'") +
            " to '" + std::string(toName) + "' names the unknown state '" + std::string(missing) +
            "'; it never fires");
        // The broken transition is still stored, so the returned builder has a real entry to write
        // to and the chained calls after it work as usual.
        t.valid = false;
    }
    transitions_.push_back(std::move(t));
    return TransitionBuilder(*this, static_cast<int>(transitions_.size()) - 1);
}

TransitionBuilder AnimatorController::transition(std::string_view from, std::string_view to) {
    int fromIndex = findState(Name(from));
    // findState returns -1 for a miss, the same value as kAnyState. Without this change a
    // misspelled source would create a transition that fires from every state.
    if (fromIndex < 0) fromIndex = -2;  // unknown, not "any state"
    return addTransition(fromIndex, findState(Name(to)), from, to);
}

TransitionBuilder AnimatorController::anyState(std::string_view to) {
    // The empty source name makes an error message read "from any state".
    return addTransition(kAnyState, findState(Name(to)), {}, to);
}

}  // namespace engine
