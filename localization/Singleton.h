#pragma once
// Base of a component class with one shared instance per run: found in the loaded scenes or
// made on first use, and kept across scene loads (engine/core/SingleInstance.h tells how
// duplicates placed in a scene are dealt with). `Base` is the behaviour the class builds on.
#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

template <class T, class Base = engine::Component>
class Singleton : public Base {
  public:
    static T& Instance() { return engine::SingleInstance<T>::instance(); }
    static void setInstance(T& instance) { engine::SingleInstance<T>::replace(instance); }
};
