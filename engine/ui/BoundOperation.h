#pragma once
// One entry of a widget's binding list, as scene data wires a button: a target object, an
// operation name and an optional argument. Running it calls the operation on every component
// of the target that has it, whether or not that object is active at the moment (a button
// that opens a hidden panel must reach the panel). "SetActive" on an object none of whose
// components has that operation switches the object itself on or off.
#include "engine/core/SceneObject.h"
#include "engine/script/Arg.h"
#include "engine/script/Name.h"

namespace engine {

struct BoundOperation {
    ObjectRef target;
    Name operation;
    Arg arg;
};

// "SetActive", the one operation an object answers for itself.
struct ObjectOperations {
    KE_NAME(SetActive);
};

// Whether running the binding would reach something: its target is there and one of its
// components has the operation, or it is "SetActive".
bool bindingResolves(const BoundOperation& binding);

// Runs the binding; `value` is what a binding without an argument of its own receives (the
// new value of a slider or toggle). A target that is gone or has no such operation is skipped
// with a warning in the log. Returns whether anything ran.
bool runBoundOperation(const BoundOperation& binding, const Arg& value = {});

}  // namespace engine
