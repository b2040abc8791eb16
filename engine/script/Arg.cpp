/*
 * Reads the held value as the kind asked for by trying the alternatives in turn, ending in false,
 * zero, an empty string or null when none fits.
 */
#include "engine/script/Arg.h"

namespace engine {

bool Arg::asBool() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b;
    if (auto* i = std::get_if<int>(&value_)) return *i != 0;
    if (auto* f = std::get_if<float>(&value_)) return *f != 0.0f;
    if (auto* o = std::get_if<std::weak_ptr<SceneObject>>(&value_)) return !o->expired();
    return false;
}

int Arg::slowInt() const {
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1 : 0;
    // The cast drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&value_)) return static_cast<int>(*f);
    return 0;
}

float Arg::slowFloat() const {
    if (auto* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? 1.0f : 0.0f;
    return 0.0f;
}

std::string Arg::asString() const {
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    if (auto* i = std::get_if<int>(&value_)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value_)) return *b ? "true" : "false";
    return std::string();
}

std::shared_ptr<SceneObject> Arg::asObject() const {
    // The returned pointer keeps the object alive while the caller holds it.
    if (auto* o = std::get_if<std::weak_ptr<SceneObject>>(&value_)) return o->lock();
    return nullptr;
}

}  // namespace engine
