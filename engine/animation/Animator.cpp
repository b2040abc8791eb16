/*
 * Plays a controller's states on a model: each frame advance() moves time, takes transitions,
 * fires clip events and then writes the resulting pose to the joints. State changes asked for
 * while busy_ is above zero wait in pending_, a single slot where the latest request replaces the
 * one before; run() and settle() apply it. Parameter values lie parallel to the controller's
 * parameter list, so both change together in swapController(). Rest poses are recorded when a
 * joint is first bound, and poses are built from them rather than from the last frame.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Gives currentStateName() something to return by reference when there is no state.
const std::string kNoState;

// First object named `name` below `from`, depth first in child order.
SceneObject* findBelow(const Transform& from, std::string_view name) {
    for (Transform* child : from.children()) {
        if (child->object().name() == name) return &child->object();
        // A match deep under an earlier child wins over a direct child that comes later.
        if (SceneObject* deeper = findBelow(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

// ---- parameters ---------------------------------------------------------------------------

void Animator::warnOnce(Name name, const std::string& text) const {
    // Remembered by name alone, so a second, different problem with the same name stays silent.
    if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
    warned_.push_back(name);
    Log::warning("Animator on '" + object().name() + "': " + text);
}

// The index found in the controller is also the index into parameters_. An unknown name or a wrong
// type gives null after a warning, so setters then change nothing and getters answer false or
// zero.
const Animator::ParameterValue* Animator::parameter(Name name, ParameterType type,
                                                    const char* use) const {
    if (!controller_) {
        warnOnce(name, std::string(use) + " '" + name.str() + "' with no controller");
        return nullptr;
    }
    const int index = controller_->findParameter(name);
    if (index < 0) {
        warnOnce(name, "parameter '" + name.str() + "' does not exist");
        return nullptr;
    }
    const ParameterType have = controller_->parameters()[index].type;
    if (have != type) {
        warnOnce(name, std::string(use) + " on '" + name.str() + "', which is a " + toString(have) +
                           " parameter");
        return nullptr;
    }
    return &parameters_[index];
}

Animator::ParameterValue* Animator::parameter(Name name, ParameterType type, const char* use) {
    // The const overload does the work; dropping const is allowed because this object, which owns
    // the value, is not const here.
    return const_cast<ParameterValue*>(std::as_const(*this).parameter(name, type, use));
}

// The trigger stays set across frames until take() uses it in a transition, resetTrigger() clears
// it, or a restart or new controller brings back the defaults.
void Animator::setTrigger(Name name) {
    if (auto* p = parameter(name, ParameterType::Trigger, "setTrigger")) p->b = true;
}

void Animator::resetTrigger(Name name) {
    if (auto* p = parameter(name, ParameterType::Trigger, "resetTrigger")) p->b = false;
}

bool Animator::getTrigger(Name name) const {
    const auto* p = parameter(name, ParameterType::Trigger, "getTrigger");
    return p && p->b;
}

void Animator::setBool(Name name, bool value) {
    if (auto* p = parameter(name, ParameterType::Bool, "setBool")) p->b = value;
}

bool Animator::getBool(Name name) const {
    // Reading a trigger as a bool tells whether it is set, as engines usually allow.
    if (controller_) {
        const int index = controller_->findParameter(name);
        if (index >= 0 && controller_->parameters()[index].type == ParameterType::Trigger) {
            return parameters_[index].b;
        }
    }
    const auto* p = parameter(name, ParameterType::Bool, "getBool");
    return p && p->b;
}

void Animator::setFloat(Name name, float value) {
    // NaN and infinity are turned away before they reach the conditions; the parameter keeps its
    // previous value.
    if (!std::isfinite(value)) {
        warnOnce(name, "setFloat on '" + name.str() + "' with a value that is not a number");
        return;
    }
    if (auto* p = parameter(name, ParameterType::Float, "setFloat")) p->f = value;
}

float Animator::getFloat(Name name) const {
    const auto* p = parameter(name, ParameterType::Float, "getFloat");
    return p ? p->f : 0.0f;
}

void Animator::setInteger(Name name, int value) {
    if (auto* p = parameter(name, ParameterType::Int, "setInteger")) p->i = value;
}

int Animator::getInteger(Name name) const {
    const auto* p = parameter(name, ParameterType::Int, "getInteger");
    return p ? p->i : 0;
}

bool Animator::hasParameter(Name name) const {
    return controller_ && controller_->findParameter(name) >= 0;
}

// ---- states -------------------------------------------------------------------------------

const AnimatorState* Animator::currentState() const {
    return controller_ && state_ >= 0 ? &controller_->states()[state_] : nullptr;
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* s = currentState();
    return s ? s->name : kNoState;
}

bool Animator::isInState(std::string_view state) const {
    const AnimatorState* s = currentState();
    return s && s->name == state;
}

// The time is neither wrapped nor clamped: 2.5 in a looping state is halfway through its third
// pass, and a finished clip keeps counting past 1.
float Animator::normalizedTime() const {
    const AnimatorState* s = currentState();
    return s ? static_cast<float>(time_ / s->length()) : 0.0f;
}

bool Animator::alive() const {
    return !isDestroyed() && isActiveAndEnabled();
}

void Animator::setController(ControllerPtr controller) {
    // Setting the same controller again does not restart it.
    if (controller == controller_) return;
    if (busy_ > 0) {
        pending_ = Request{Request::Kind::Controller, std::move(controller)};
        return;
    }
    swapController(std::move(controller));
    settle();
}

// True means accepted, not entered: a request made while busy is queued, and a later one may
// replace it before it is applied.
bool Animator::request(Name state, float normalizedTime, float blend, const char* use) {
    if (!controller_) {
        warnOnce(state, std::string(use) + " '" + state.str() + "' with no controller");
        return false;
    }
    const int index = controller_->findState(state);
    if (index < 0) {
        Log::warning("Animator on '" + object().name() + "': state '" + state.str() +
                     "' does not exist");
        return false;
    }
    if (!std::isfinite(normalizedTime) || normalizedTime < 0.0f) normalizedTime = 0.0f;
    if (!std::isfinite(blend) || blend < 0.0f) blend = 0.0f;
    if (busy_ > 0) {
        // The controller is stored along with the index, because the index means nothing in
        // another controller; apply() compares the two.
        pending_ = Request{Request::Kind::Play, controller_, index, normalizedTime, blend};
        return true;
    }
    enterState(index, normalizedTime, blend);
    settle();
    return true;
}

bool Animator::play(std::string_view state, float normalizedTime) {
    return request(Name(state), normalizedTime, 0.0f, "play");
}

bool Animator::crossFade(std::string_view state, float seconds, float normalizedTime) {
    return request(Name(state), normalizedTime, seconds, "crossFade");
}

void Animator::swapController(ControllerPtr controller) {
    const ControllerPtr old = controller_;  // keeps the old states alive through their hooks
    if (old && state_ >= 0) {
        ++busy_;
        const AnimatorState& leaving = old->states()[state_];
        for (const auto& b : leaving.behaviours)
            b->onStateExit(*this, leaving);
        --busy_;
    }
    // What the old controller's hooks asked of its own states no longer applies.
    if (pending_.kind == Request::Kind::Play) pending_ = {};

    controller_ = std::move(controller);
    state_ = -1;
    time_ = 0.0;
    blendDuration_ = 0.0f;
    // The next computePose() binds the new controller's tracks. The entries in joints_ stay, since
    // recording them again now would take an animated pose for the rest pose.
    bound_ = false;
    poseDirty_ = true;
    parameters_.clear();
    // Without a controller advance() returns early, so the joints stay as they were last written.
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) {
        parameters_.push_back(ParameterValue{p.defaultBool, p.defaultFloat, p.defaultInt});
    }
    if (controller_->defaultStateIndex() < 0) {
        Log::warning("Animator on '" + object().name() + "': controller '" + controller_->name() +
                     "' has no states");
        return;
    }
    enterState(controller_->defaultStateIndex(), 0.0f, 0.0f);
}

void Animator::enterState(int state, float normalizedTime, float blend) {
    const ControllerPtr keep = controller_;
    if (blend > 0.0f && state_ >= 0) {
        // Snapshots the pose before state_ changes, any running blend included, so a change in the
        // middle of a fade starts from where the joints are. It goes to a separate buffer because
        // computePose() still reads fromPose_ while it writes.
        computePose(scratch_);
        std::swap(scratch_, fromPose_);
        blendDuration_ = blend;
        blendElapsed_ = 0.0f;
    } else {
        blendDuration_ = 0.0f;
    }
    const int leaving = state_;
    const AnimatorState& entering = keep->states()[state];
    state_ = state;
    time_ = static_cast<double>(normalizedTime) * entering.length();
    // Lets the next pass() also fire events lying exactly at the start time, such as one at 0,
    // which its open interval would leave out.
    fresh_ = true;
    poseDirty_ = true;

    // The exit hooks run before the enter hooks, but state_ already names the new state for both.
    // A change that a hook asks for is queued, so the remaining hooks still run for this one.
    ++busy_;
    if (leaving >= 0) {
        const AnimatorState& left = keep->states()[leaving];
        for (const auto& b : left.behaviours)
            b->onStateExit(*this, left);
    }
    for (const auto& b : entering.behaviours)
        b->onStateEnter(*this, entering);
    --busy_;
}

// Goes back to the default values and default state. Clearing state_ first means that enterState()
// neither runs exit hooks for the old state nor blends from it.
void Animator::restart() {
    for (std::size_t i = 0; i < parameters_.size(); ++i) {
        const AnimatorParameter& p = controller_->parameters()[i];
        parameters_[i] = ParameterValue{p.defaultBool, p.defaultFloat, p.defaultInt};
    }
    state_ = -1;
    blendDuration_ = 0.0f;
    poseDirty_ = true;
    if (controller_->defaultStateIndex() >= 0) {
        enterState(controller_->defaultStateIndex(), 0.0f, 0.0f);
    }
}

// Play and Restart requests made for a controller that has since been replaced are dropped.
void Animator::apply(Request r) {
    if (r.kind == Request::Kind::Restart) {
        if (r.controller == controller_) restart();
    } else if (r.kind == Request::Kind::Controller) {
        swapController(std::move(r.controller));
    } else if (r.kind == Request::Kind::Play && r.controller == controller_) {
        enterState(r.state, r.normalizedTime, r.blend);
    }
}

void Animator::settle() {
    for (int i = 0; i < kMaxStateChangesPerFrame && pending_.kind != Request::Kind::None; ++i) {
        // The slot is emptied before the request is applied, so that whatever its hooks ask for is
        // kept for the next turn. Two states whose enter hooks each play the other would go on
        // without end; the limit stops them.
        apply(std::exchange(pending_, Request{}));
    }
    if (pending_.kind != Request::Kind::None) {
        pending_ = {};
        Log::warning("Animator on '" + object().name() +
                     "': states keep handing over to each other; the last change is dropped");
    }
}

// ---- one frame ----------------------------------------------------------------------------

void Animator::onEnable() {
    world().system<AnimationSystem>().add(this);
    // The flag is cleared before the other checks, so it is used up even when the state is kept.
    // On the first enable it is not set, and a state chosen before then survives.
    if (!std::exchange(wasDisabled_, false) || keepStateOnDisable || !controller_) return;
    if (busy_ > 0) {
        pending_ = Request{Request::Kind::Restart, controller_};
        return;
    }
    restart();
    settle();
}

void Animator::onDisable() {
    wasDisabled_ = true;
    if (auto* system = world().service<AnimationSystem>()) system->remove(this);
}

void Animator::advance(float gameSeconds) {
    if (!controller_ || !alive()) return;
    // An event handler may destroy the model outright; keep both alive until this returns.
    const std::shared_ptr<const Component> self = shared_from_this();
    const std::shared_ptr<const SceneObject> model = object().shared_from_this();
    rootDelta_ = glm::vec3(0.0f);
    // A negative speed counts as zero: the animator stands still instead of playing backwards.
    const float scale = std::isfinite(speed) ? std::max(0.0f, speed) : 0.0f;
    const double seconds =
        std::isfinite(gameSeconds) && gameSeconds > 0.0f ? double(gameSeconds) * scale : 0.0;
    // With no time to play, run() is skipped whole, so ready transitions wait as well until time
    // moves again.
    if (seconds > 0.0 && state_ >= 0) run(seconds);
    // Checked again because handlers and hooks called from run() may have disabled or destroyed
    // this animator.
    if (!controller_ || !alive()) return;
    // The dirty flag makes a state entered by play() show even while game time stands still.
    if (poseDirty_ || seconds > 0.0) {
        computePose(pose_);
        writePose();
        poseDirty_ = false;
    }
    // The displacement is added in the parent's space as it is, not turned by the model's own
    // rotation. It gathers the motion of every state played this frame.
    if (applyRootMotion && rootDelta_ != glm::vec3(0.0f)) {
        transform().setLocalPosition(transform().localPosition() + rootDelta_);
    }
}

void Animator::run(double seconds) {
    double remaining = seconds;
    int changes = 0;
    // A time so large that a step no longer moves it must not hold the frame here.
    int rounds = 0;
    // Held through the whole frame, so that handlers and hooks cannot change the state or
    // controller under the loop; their requests are picked up at the top of the next round.
    ++busy_;
    while (alive() && controller_ && rounds++ < 4 * kMaxStateChangesPerFrame + 16) {
        if (pending_.kind != Request::Kind::None) {
            // Leaves the request in the slot; settle() below still applies it.
            if (changes++ >= kMaxStateChangesPerFrame) break;
            apply(std::exchange(pending_, Request{}));
            continue;
        }
        if (state_ < 0) break;
        // Once the limit is reached no further transition is taken this frame, but the time left
        // is still played in the current state.
        if (changes < kMaxStateChangesPerFrame) {
            const int ready = readyTransition();
            if (ready >= 0) {
                ++changes;
                take(ready);
                continue;
            }
        }
        // Tested after the transitions, so one that became ready with the last bit of time is
        // taken in this frame and not the next.
        if (remaining <= 0.0) break;

        const AnimatorState& state = controller_->states()[state_];
        const double rate = state.speed;
        // A state at zero or negative speed holds its time, while a fade into it still runs to its
        // end.
        if (rate <= 0.0) {
            advanceBlend(remaining);
            remaining = 0.0;
            continue;
        }
        const double from = time_;
        double to = from + remaining * rate;
        const int exit = changes < kMaxStateChangesPerFrame ? firstExitCrossing(from, to) : -1;
        pass(from, to);
        // Turns state time back into animator time. At rate 2 with 0.5 left, `to` starts as 1.0;
        // an exit at 0.6 cuts it there, 0.3 is used and 0.2 goes on into the next state.
        const double used = (to - from) / rate;
        remaining = exit >= 0 ? std::max(0.0, remaining - used) : 0.0;
        // The fade runs on this time, so the animator's speed changes its pace but the state's own
        // speed does not.
        advanceBlend(used);
        // The conditions are tested again because an event fired in pass() may have changed a
        // parameter. A request made by such an event goes ahead of the exit.
        if (exit >= 0 && pending_.kind == Request::Kind::None && alive() &&
            conditionsHold(controller_->transitions()[exit])) {
            ++changes;
            take(exit);
        }
    }
    // Update hooks run once a frame, for the state in which the frame ends; states merely passed
    // through get none.
    if (alive() && currentState()) {
        const ControllerPtr keep = controller_;
        const AnimatorState& state = keep->states()[state_];
        for (const auto& b : state.behaviours)
            b->onStateUpdate(*this, state);
    }
    --busy_;
    // Asked for by a handler that also disabled the animator: applied all the same, as a
    // play() on a disabled animator would be.
    settle();
}

// Every condition must hold, so a transition without conditions is ready at once, or as soon as
// its exit time is reached.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const ParameterValue& v = parameters_[c.parameter];
        const ParameterType type = controller_->parameters()[c.parameter].type;
        // Integers are compared as floats, so beyond 2^24 neighbouring values may count as equal.
        const float number = type == ParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If:
                holds = v.b;
                break;
            case ConditionMode::IfNot:
                holds = !v.b;
                break;
            case ConditionMode::Greater:
                holds = number > c.threshold;
                break;
            case ConditionMode::Less:
                holds = number < c.threshold;
                break;
            case ConditionMode::Equals:
                holds = number == c.threshold;
                break;
            case ConditionMode::NotEqual:
                holds = number != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Without this, an any-state transition whose conditions stay true would enter its target again
// and again. A transition written from the state to itself is not held back.
bool Animator::skipsAsSelf(const AnimatorTransition& t) const {
    return t.from == kAnyState && t.to == state_ && !t.canTransitionToSelf;
}

// Transitions from any state come first, then the current state's, each in the order written.
int Animator::readyTransition() const {
    const auto& all = controller_->transitions();
    const AnimatorState& state = controller_->states()[state_];
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? kAnyState : state_;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const AnimatorTransition& t = all[i];
            if (!t.valid || t.from != from || skipsAsSelf(t)) continue;
            // A looping state is left only as its time crosses the exit time (see below); a
            // clip that has ended waits at its end until the conditions hold.
            if (t.hasExitTime && (state.loops() || normalizedTime() < t.exitTime)) continue;
            if (conditionsHold(t)) return static_cast<int>(i);
        }
    }
    return -1;
}

// The exit-time transition whose exit time comes first in (from, to]; `to` becomes that time.
int Animator::firstExitCrossing(double from, double& to) const {
    const auto& all = controller_->transitions();
    const AnimatorState& state = controller_->states()[state_];
    const double length = state.length();
    int best = -1;
    for (int pass = 0; pass < 2; ++pass) {
        const int fromState = pass == 0 ? kAnyState : state_;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const AnimatorTransition& t = all[i];
            if (!t.valid || !t.hasExitTime || t.from != fromState || skipsAsSelf(t)) continue;
            // Conditions are tested before the step is played, so a transition that cannot go does
            // not cut the step short.
            if (!conditionsHold(t)) continue;
            const double exit = t.exitTime;
            double at = exit * length;
            if (state.loops()) {
                // Every pass crosses the exit time again: exit, exit + 1, exit + 2, ...
                const double k = std::max(0.0, std::ceil(from / length - exit));
                // With length 2 and exit 0.75, starting at 3.5 gives k = 1 and a crossing at 3.5.
                // That is the start itself, which the previous step already covered, so the next
                // line moves it to 5.5.
                at = (exit + k) * length;
                if (at <= from) at += length;
            } else if (at <= from) {
                // An exit time already behind a state that does not loop is left to
                // readyTransition(), which takes it whenever the conditions come to hold.
                continue;
            }
            // The first candidate may lie exactly at the end of the step; later ones must be
            // strictly earlier, so on a tie the first in order wins.
            if (at <= to && (best < 0 || at < to)) {
                best = static_cast<int>(i);
                to = at;
            }
        }
    }
    return best;
}

// Clears just the triggers this transition names; others stay set. It does so before entering, so
// a trigger that a hook sets again is not lost.
void Animator::take(int transition) {
    const AnimatorTransition& t = controller_->transitions()[transition];
    for (const AnimatorCondition& c : t.conditions) {
        if (controller_->parameters()[c.parameter].type == ParameterType::Trigger) {
            parameters_[c.parameter].b = false;
        }
    }
    enterState(t.to, 0.0f, t.duration);
}

void Animator::advanceBlend(double seconds) {
    if (blendDuration_ <= 0.0f) return;
    blendElapsed_ += static_cast<float>(seconds);
    if (blendElapsed_ >= blendDuration_) blendDuration_ = 0.0f;
}

// Fires the events in (from, to] ([from, to] on a state's first pass) and gathers root motion.
void Animator::pass(double from, double to) {
    const ControllerPtr keep = controller_;
    const AnimatorState& state = keep->states()[state_];
    const bool includeStart = std::exchange(fresh_, false);
    const AnimationClip* clip = state.clip.get();
    if (!clip) {
        // Time runs on without a clip too, so exit times work in an empty state.
        time_ = to;
        return;
    }
    const double length = clip->length();
    const auto& events = clip->events();
    // Leaving out the start keeps an event on the border between two steps from firing twice.
    auto due = [&](double at) { return (at > from || (includeStart && at == from)) && at <= to; };

    if (state.loops()) {
        // With length 2, a step from 1.9 to 4.1 touches passes 0, 1 and 2: an event at 1.5 fires
        // once, at 3.5, and one at 0 fires at 2 and at 4.
        double first = std::floor(from / length);
        const double last = std::floor(to / length);
        if (last - first + 1.0 > kMaxLoopPassesPerFrame) {
            warnOnce(state.id, "state '" + state.name +
                                   "' loops too fast to fire each pass; passes are skipped");
            // The latest passes are kept and the earlier ones dropped.
            first = last - kMaxLoopPassesPerFrame + 1.0;
        }
        // Counted in whole passes: past 2^53 a double counter stops advancing and would never
        // reach `last`.
        const double span = last - first + 1.0;  // NaN when the time is not finite
        const int passes =
            span >= 1.0 ? static_cast<int>(std::min(span, double{kMaxLoopPassesPerFrame})) : 0;
        for (int p = 0; p < passes; ++p) {
            const double k = first + p;
            for (const AnimationEvent& e : events) {
                const double at = k * length + e.time;
                if (at > to) break;
                if (!due(at)) continue;
                // Set before the message goes out, so a handler that reads normalizedTime() sees
                // the moment of its event.
                time_ = at;
                object().sendMessage(e.operation, e.argument);
                // The handler disabled or destroyed this animator: time stays at the event, and
                // the rest of the step, its root motion included, is left out.
                if (!alive()) return;
            }
        }
        if (clip->hasRootMotion()) {
            // Total displacement since time 0: whole passes plus the part within the current one,
            // so the seam of the loop causes no jump. For a linear curve of 1 unit over length 2,
            // going from 1.5 to 2.5 gives 1.25 - 0.75 = 0.5.
            auto along = [&](double at) {
                const double passes = std::floor(at / length);
                const float inPass = static_cast<float>(at - passes * length);
                return static_cast<float>(passes) * clip->rootMotionPerPass() +
                       clip->rootMotionAt(inPass);
            };
            rootDelta_ += along(to) - along(from);
        }
    } else {
        // Clamping both ends leaves an empty interval once the clip has ended, so it moves the
        // model no further.
        const double start = std::min(from, length);
        const double end = std::min(to, length);
        for (const AnimationEvent& e : events) {
            const double at = e.time;
            if (at > end) break;
            if (!(at > start || (includeStart && at == start))) continue;
            time_ = at;
            object().sendMessage(e.operation, e.argument);
            if (!alive()) return;
        }
        if (clip->hasRootMotion()) {
            rootDelta_ += clip->rootMotionAt(static_cast<float>(end)) -
                          clip->rootMotionAt(static_cast<float>(start));
        }
    }
    // Not clamped to the clip's length, so an exit time above 1 can still be reached.
    time_ = to;
}

// ---- poses --------------------------------------------------------------------------------

SceneObject* Animator::resolve(const std::string& path) const {
    // Tries the model itself, then the path as written, then a bare name at any depth. A path with
    // a slash gets no such search and must match as it stands.
    if (path.empty()) return &object();
    if (Transform* t = transform().find(path)) return &t->object();
    if (path.find('/') == std::string::npos) return findBelow(transform(), path);
    return nullptr;
}

int Animator::bindJoint(const std::string& path, const AnimationClip& clip) {
    SceneObject* joint = resolve(path);
    if (!joint) {
        // Keyed by clip and path together, so each clip that lacks the joint is reported once. The
        // -1 makes computePose() skip the track.
        warnOnce(Name(clip.name() + "/" + path),
                 "clip '" + clip.name() + "' animates '" + path + "', which the model lacks");
        return -1;
    }
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        // A joint shared by several tracks, or bound under an earlier controller, keeps its one
        // entry and its first rest pose.
        if (joints_[i].object.get() == joint) return static_cast<int>(i);
    }
    const Transform& t = joint->transform();
    joints_.push_back(
        BoundJoint{Ref<SceneObject>(joint), t.localPosition(), t.localScale(), t.localRotation()});
    return static_cast<int>(joints_.size()) - 1;
}

void Animator::bind() {
    trackJoints_.clear();
    stateTracks_.clear();
    for (const AnimatorState& s : controller_->states()) {
        // Where this state's tracks begin in trackJoints_. States with 3, 0 and 2 tracks give 0, 3
        // and 3, and the closing entry after the loop is 5.
        stateTracks_.push_back(trackJoints_.size());
        if (!s.clip) continue;
        for (const JointTrack& track : s.clip->tracks()) {
            trackJoints_.push_back(bindJoint(track.path, *s.clip));
        }
    }
    stateTracks_.push_back(trackJoints_.size());
    pose_.resize(joints_.size());
    fromPose_.resize(joints_.size());
    scratch_.resize(joints_.size());
    bound_ = true;
}

void Animator::computePose(std::vector<JointPose>& out) {
    if (!bound_) bind();
    out.resize(joints_.size());
    // Starting from rest brings a joint that the current clip does not animate back to its rest
    // pose, instead of leaving it as the last state had it.
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        out[i] = JointPose{joints_[i].restRotation, joints_[i].restPosition, joints_[i].restScale};
    }
    const AnimatorState* state = currentState();
    if (state && state->clip) {
        const AnimationClip& clip = *state->clip;
        const double length = clip.length();
        // A loop wraps, so time 5 with length 2 samples at 1; other clips hold their last moment.
        const float at = static_cast<float>(
            state->loops() ? time_ - std::floor(time_ / length) * length : std::min(time_, length));
        const std::size_t first = stateTracks_[state_];
        const auto& tracks = clip.tracks();
        for (std::size_t k = 0; k < tracks.size(); ++k) {
            const int j = trackJoints_[first + k];
            if (j < 0) continue;
            if (!tracks[k].rotations.empty())
                out[j].rotation = sampleRotation(tracks[k].rotations, at);
            if (!tracks[k].offsets.empty()) {
                out[j].position = joints_[j].restPosition + sampleVec3(tracks[k].offsets, at);
            }
            if (!tracks[k].scales.empty()) {
                out[j].scale = joints_[j].restScale * sampleVec3(tracks[k].scales, at);
            }
        }
    }
    if (blendDuration_ > 0.0f && fromPose_.size() == out.size()) {
        // At 0.1 into a fade of 0.4 the new pose weighs 0.25. The other side is the snapshot from
        // enterState(), so the old state does not play on during the fade.
        const float w = std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i].rotation = glm::slerp(fromPose_[i].rotation, out[i].rotation, w);
            out[i].position = glm::mix(fromPose_[i].position, out[i].position, w);
            out[i].scale = glm::mix(fromPose_[i].scale, out[i].scale, w);
        }
    }
}

// Writes every bound joint, even one the current clip leaves alone, so other code's changes to
// these local transforms are overwritten.
void Animator::writePose() {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        SceneObject* joint = joints_[i].object.get();
        // A joint destroyed since binding keeps its place in the list, because the track indices
        // count on it.
        if (!joint) continue;
        joint->transform().setLocalRotation(pose_[i].rotation);
        joint->transform().setLocalPosition(pose_[i].position);
        joint->transform().setLocalScale(pose_[i].scale);
    }
}

}  // namespace engine
