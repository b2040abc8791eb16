#pragma once
// The optional argument of a named operation: nothing, a bool, an int, a float, a string or
// a scene object. Conversions between the number kinds follow what a caller would expect
// (an int argument read as float, a bool as 0/1); anything else reads as the zero value.
#include <memory>
#include <string>
#include <variant>

namespace engine {

class SceneObject;

class Arg {
  public:
    using Value =
        std::variant<std::monostate, bool, int, float, std::string, std::weak_ptr<SceneObject>>;

    Arg() = default;
    Arg(bool v) : value_(v) {}
    Arg(int v) : value_(v) {}
    Arg(float v) : value_(v) {}
    Arg(double v) : value_(static_cast<float>(v)) {}
    Arg(const char* v) : value_(std::string(v)) {}
    Arg(std::string v) : value_(std::move(v)) {}
    Arg(std::weak_ptr<SceneObject> v) : value_(std::move(v)) {}
    Arg(const std::shared_ptr<SceneObject>& v) : value_(std::weak_ptr<SceneObject>(v)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isBool() const { return std::holds_alternative<bool>(value_); }
    bool isInt() const { return std::holds_alternative<int>(value_); }
    bool isFloat() const { return std::holds_alternative<float>(value_); }
    bool isString() const { return std::holds_alternative<std::string>(value_); }
    bool isObject() const { return std::holds_alternative<std::weak_ptr<SceneObject>>(value_); }

    bool asBool() const;
    int asInt() const {
        if (auto* i = std::get_if<int>(&value_)) return *i;
        return slowInt();
    }
    float asFloat() const {
        if (auto* f = std::get_if<float>(&value_)) return *f;
        return slowFloat();
    }
    std::string asString() const;
    std::shared_ptr<SceneObject> asObject() const;  // null when none or destroyed

    template <class T>
    T as() const;

    const Value& value() const { return value_; }

  private:
    int slowInt() const;
    float slowFloat() const;
    Value value_;
};

template <>
inline bool Arg::as<bool>() const {
    return asBool();
}
template <>
inline int Arg::as<int>() const {
    return asInt();
}
template <>
inline float Arg::as<float>() const {
    return asFloat();
}
template <>
inline std::string Arg::as<std::string>() const {
    return asString();
}
template <>
inline std::shared_ptr<SceneObject> Arg::as<std::shared_ptr<SceneObject>>() const {
    return asObject();
}

}  // namespace engine
