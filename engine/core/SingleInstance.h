#pragma once
// The lazily created, scene-surviving single instance of a component class.
// On each access while no live instance is cached, the loaded scenes are searched:
//   exactly one found  -> it is cached and its object takes the class's name;
//   several found      -> all their objects are destroyed and a fresh one is made;
//   none found         -> a fresh one is made.
// A fresh one is a new object named after the class, carrying the component, marked to
// survive scene loads.
#include <string>

#include "engine/core/World.h"

namespace engine {

template <class T>
class SingleInstance {
  public:
    static T& instance(World& world = *World::current()) {
        Cache& cache = cacheFor();
        if (cache.world == &world && cache.ref) return *cache.ref;
        cache.world = &world;
        std::vector<T*> found = world.findObjectsOfType<T>(true);
        if (found.size() == 1) {
            found.front()->object().setName(std::string(T::staticTypeName()));
            cache.ref.reset(found.front());
            return *found.front();
        }
        for (T* t : found)
            world.destroy(&t->object());
        SceneObject* obj = world.createObject(std::string(T::staticTypeName()));
        world.dontDestroyOnLoad(obj);
        T* made = obj->addComponent<T>();
        cache.ref.reset(made);
        return *made;
    }
    // Makes `t` the instance from now on.
    static void replace(T& t) {
        Cache& cache = cacheFor();
        cache.world = &t.world();
        cache.ref.reset(&t);
    }
    static bool exists() {
        Cache& cache = cacheFor();
        return cache.world == World::current() && static_cast<bool>(cache.ref);
    }

  private:
    struct Cache {
        World* world = nullptr;
        Ref<T> ref;
    };
    static Cache& cacheFor() {
        static Cache cache;
        return cache;
    }
};

}  // namespace engine
