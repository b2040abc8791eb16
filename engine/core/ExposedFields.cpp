/*
 * Reads a named field from an object's components in order; the first component exposing it wins.
 * A null object or unknown field gives no value, which exposedBool reports as false.
 */
#include "engine/core/ExposedFields.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {

std::optional<Arg> exposedField(const SceneObject* object, std::string_view field) {
    if (!object) return std::nullopt;
    const Name name(field);
    for (const auto& c : object->components()) {
        if (FieldFn read = c->operations().findField(name)) return read(*c);
    }
    return std::nullopt;
}

bool exposedBool(const SceneObject* object, std::string_view field) {
    const std::optional<Arg> value = exposedField(object, field);
    return value && value->asBool();
}

}  // namespace engine
