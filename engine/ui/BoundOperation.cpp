/*
 * Checks and runs widget bindings against a target's live components. Both functions treat a
 * destroyed target as gone and fall back on the object itself for SetActive, so their answers have
 * to change together.
 */
#include "engine/ui/BoundOperation.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
bool bindingResolves(const BoundOperation& binding) {
    const SceneObject* target = binding.target.get();
    if (!target || target->isDestroyed()) return false;
    // No component is needed here, since runBoundOperation switches the object itself when none
    // takes the call.
    if (binding.operation == ObjectOperations::SetActive) return true;
    for (const auto& c : target->components()) {
        if (!c->isDestroyed() && c->hasOperation(binding.operation)) return true;
    }
    return false;
}

bool runBoundOperation(const BoundOperation& binding, const Arg& value) {
    SceneObject* target = binding.target.get();
    if (!target || target->isDestroyed()) {
        Log::warning("Interface binding '" + binding.operation.str() +
                     "' skipped: its target is gone");
        return false;
    }
    // The binding's own argument wins: one holding 2, run by a slider at 0.5, passes 2.
    const Arg& arg = binding.arg.empty() ? value : binding.arg;
    // Held by shared_ptr so an operation that destroys its own component cannot pull the
    // component out from under the loop.
    std::vector<std::shared_ptr<Component>> receivers;
    // Receivers are gathered before the first call, so an operation that changes the component
    // list cannot disturb this loop.
    for (const auto& c : target->components()) {
        if (!c->isDestroyed() && c->hasOperation(binding.operation)) receivers.push_back(c);
    }
    for (const auto& c : receivers)
        c->callOperation(binding.operation, arg);
    if (!receivers.empty()) return true;
    // Reached only when no component took the call, so a component's own SetActive replaces the
    // object's.
    if (binding.operation == ObjectOperations::SetActive) {
        target->setActive(arg.asBool());
        return true;
    }
    Log::warning("Interface binding '" + binding.operation.str() + "': no component of '" +
                 target->name() + "' has that operation");
    return false;
}

}  // namespace engine
