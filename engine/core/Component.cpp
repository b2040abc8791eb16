/*
 * Connects a component to its object and world: it turns enable changes into hooks, runs
 * operations by name, and hands delayed calls and routines to the world's schedulers with this
 * component as their owner. Those schedulers are reached through the object, so the component must
 * be attached to one before they are used.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/script/DelayedCalls.h"
#include "engine/script/RoutineScheduler.h"

namespace engine {

const OperationTable& Component::staticOperations() {
    static const OperationTable table;
    return table;
}

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes and no hook runs here.
    if (destroyed_ || !object_ || !object_->activeInHierarchy()) return;
    if (on) {
        world().runAwakeAndEnable(this);
    } else if (enableCalled_) {
        // Testing the flag keeps onDisable paired with an earlier onEnable. Clearing it before the
        // hook means code called from onDisable already sees the pair as closed.
        enableCalled_ = false;
        onDisable();
    }
}

bool Component::callOperation(Name name, const Arg& arg) {
    OperationFn fn = operations().find(name);
    if (!fn) return false;
    // The operation may destroy this component: read what the watch needs first.
    const SceneObject& receiver = object();
    fn(*this, arg);
    if (detail::operationWatch) detail::operationWatch(receiver, name);
    return true;
}

void Component::invoke(Name name, float seconds, Arg arg) {
    // The name is checked when the call is requested, so a wrong one is logged now and nothing is
    // queued.
    if (!hasOperation(name)) {
        Log::warning(std::string("Trying to Invoke method: ") + std::string(typeName()) + "." +
                     name.str() + " couldn't be called.");
        return;
    }
    // The due time is absolute game time: at 10.0 with a delay of 2.5, the call is due at 12.5.
    world().delayedCalls().add(this, name, world().time().time + seconds, std::move(arg));
}

void Component::invokeRepeating(Name name, float seconds, float every) {
    if (!hasOperation(name)) {
        Log::warning(std::string("Trying to Invoke method: ") + std::string(typeName()) + "." +
                     name.str() + " couldn't be called.");
        return;
    }
    // The first call waits for the initial delay, and the interval is passed separately; the
    // operation gets an empty argument.
    world().delayedCalls().add(this, name, world().time().time + seconds, {}, every);
}

void Component::cancelInvoke() {
    world().delayedCalls().cancel(this);
}
void Component::cancelInvoke(Name name) {
    world().delayedCalls().cancel(this, name);
}
bool Component::isInvoking(Name name) const {
    return world().delayedCalls().pending(this, name);
}
bool Component::isInvoking() const {
    return world().delayedCalls().pending(this);
}

RoutineId Component::startRoutine(std::string_view name, Routine routine) {
    // Only destruction and the object's activity matter here: a disabled component on an active
    // object can still start a routine. A refusal returns 0.
    if (destroyed_ || !object_->activeInHierarchy()) {
        Log::warning("Coroutine '" + std::string(name) +
                     "' couldn't be started because the game object '" + object_->name() +
                     "' is inactive!");
        return 0;
    }
    World& w = world();
    // The scheduler gets the current scaled and unscaled times before the routine starts, so it
    // does not begin against an older clock.
    w.routines().setClock(w.time().time, w.time().unscaledTime);
    return w.routines().start(this, name, std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
    world().routines().stop(this, name);
}
void Component::stopRoutine(RoutineId id) {
    world().routines().stop(id);
}
void Component::stopAllRoutines() {
    world().routines().stopAll(this);
}
bool Component::isRoutineRunning(std::string_view name) const {
    return world().routines().isRunning(this, name);
}

bool Component::sendMessage(Name name, const Arg& arg) {
    return object_->sendMessage(name, arg);
}

}  // namespace engine
