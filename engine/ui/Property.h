#pragma once
// A field that reads and writes like a plain value (`slider->value = 0.5f`,
// `image->fillAmount -= step`, `float v = slider->value;` or `slider->value()`) while every
// write goes through its owner's setter, which clamps it and raises the owner's events.
#include <utility>

namespace engine {

template <class Owner, class T>
class Property {
  public:
    using Getter = T (Owner::*)() const;
    using Setter = void (Owner::*)(T);

    Property(Owner& owner, Getter get, Setter set) : owner_(owner), get_(get), set_(set) {}
    Property(const Property&) = delete;

    Property& operator=(T value) {
        (owner_.*set_)(std::move(value));
        return *this;
    }
    // One widget's value copied into another's: `a->value = b->value`.
    Property& operator=(const Property& other) { return *this = other.get(); }

    T get() const { return (owner_.*get_)(); }
    T operator()() const { return get(); }
    operator T() const { return get(); }  // NOLINT: reads like the plain value it stands for

    Property& operator+=(T delta) { return *this = get() + delta; }
    Property& operator-=(T delta) { return *this = get() - delta; }

  private:
    Owner& owner_;
    Getter get_;
    Setter set_;
};

}  // namespace engine
