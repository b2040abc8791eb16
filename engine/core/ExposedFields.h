#pragma once
// Reading the fields an object's components expose by name (ops.field), for code that knows
// another object only by what it shows: a unit's jump flag, a starter's started flag.
#include <optional>
#include <string_view>

#include "engine/script/Arg.h"

namespace engine {

class SceneObject;

// The field of the first component of `object` that exposes one named `field`; empty when
// the object is null or none does.
std::optional<Arg> exposedField(const SceneObject* object, std::string_view field);
// That field as a bool; false when there is none.
bool exposedBool(const SceneObject* object, std::string_view field);

}  // namespace engine
