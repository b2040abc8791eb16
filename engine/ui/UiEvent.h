#pragma once
// A widget's event: C++ handlers added by key, as with every engine Event, plus a list of
// bound operations set up like scene data. Raising runs the bound operations first, in list
// order, then the handlers. Bindings without an argument of their own receive the event's
// value (a slider's new value, a toggle's new state).
#include <memory>
#include <utility>
#include <vector>

#include "engine/script/Event.h"
#include "engine/ui/BoundOperation.h"

namespace engine {

template <class... Args>
class UiEvent : public Event<Args...> {
  public:
    void bind(SceneObject* target, Name operation, Arg arg = {}) {
        bindings.push_back(BoundOperation{ObjectRef(target), operation, std::move(arg)});
    }
    // An object as the argument (the pressed button handed to its handler). Without this
    // overload a pointer would quietly turn into the bool `true`.
    void bind(SceneObject* target, Name operation, SceneObject* objectArg) {
        bind(target, operation,
             objectArg ? Arg(std::weak_ptr<SceneObject>(objectArg->shared_from_this())) : Arg());
    }

    void raise(Args... args) const {
        // A binding may change the list (a button rewiring itself); run a snapshot.
        const std::vector<BoundOperation> snapshot = bindings;
        const Arg value = valueArg(args...);
        for (const BoundOperation& b : snapshot)
            runBoundOperation(b, value);
        Event<Args...>::raise(args...);
    }

    std::vector<BoundOperation> bindings;

  private:
    static Arg valueArg() { return {}; }
    template <class T>
    static Arg valueArg(const T& v) {
        return Arg(v);
    }
};

}  // namespace engine
