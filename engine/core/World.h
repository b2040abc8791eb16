#pragma once
// The world: every scene object, the clocks, the frame loop, scenes and engine services.
//
// One frame, in order:
//   fixed steps (0.02 s each from an accumulator of game time): components' fixedUpdate,
//     services' fixedStep (physics, contacts, triggers), routines waiting for a step
//   services' input, pending start()s, update()
//   routines, delayed calls
//   services' animate (animation and its events)
//   lateUpdate(), services' render
//   end of frame: due destructions, a requested scene load, services' frameEnd
//
// The frame loop's own bookkeeping (update lists, queues, scenes, services) lives in
// World.cpp, so a change there rebuilds one file. Include engine/script/RoutineScheduler.h,
// engine/script/DelayedCalls.h or engine/core/SceneLoad.h where their members are used.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/core/WorldFwd.h"
#include "engine/script/Event.h"

namespace engine {

class RoutineScheduler;
class DelayedCalls;
class Name;
class Arg;

class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world most recently created and still alive (class-wide helpers reach it here).
    static World* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    InputState& input();
    RoutineScheduler& routines();
    DelayedCalls& delayedCalls();

    // Objects.
    SceneObject* createObject(std::string name, SceneObject* parent = nullptr);
    // End of this frame, or `delay` game seconds from now.
    void destroy(SceneObject* object, float delay = 0.0f);
    void destroy(Component* component);
    void destroyImmediate(SceneObject* object);
    void dontDestroyOnLoad(SceneObject* object);

    SceneObject* find(std::string_view name) const;  // first active object by name
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    // The same into a list kept by the caller, so a search every frame allocates nothing.
    void findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;
    // (The world keeps every tagged object in a list per tag, so these cost what they find,
    // not a walk over every object; only "Untagged" is looked for the long way.)
    std::vector<SceneObject*> objects(bool includeInactive = true) const;
    std::size_t objectCount() const { return objects_.size(); }

    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyRequested_ || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (o->destroyRequested_ || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* t : o->getComponents<T>())
                out.push_back(t);
        }
        return out;
    }

    // Scenes.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;  // sorted
    // Inside a frame the switch happens at the frame's end; outside one, at once.
    bool loadScene(std::string_view name);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    bool reloadActiveScene() { return loadScene(activeScene()); }
    const std::string& activeScene() const;
    Event<const std::string&> sceneLoaded;

    // Services.
    template <class T>
    T* service() const {
        return static_cast<T*>(findService(std::type_index(typeid(T))));
    }
    // Creates the service on first use with T(World&).
    template <class T>
    T& system() {
        if (T* t = service<T>()) return *t;
        auto owned = std::make_shared<T>(*this);
        T* raw = owned.get();
        addService<T>(std::move(owned));
        return *raw;
    }
    template <class T>
    void addService(std::shared_ptr<T> service) {
        Subsystem* hooks = nullptr;
        if constexpr (std::is_base_of_v<Subsystem, T>) hooks = service.get();
        storeService(std::type_index(typeid(T)), service, hooks);
    }

    // Frames.
    void step(float realDeltaSeconds);
    void advance(float seconds, float frameSeconds = 1.0f / 60.0f);  // frames until done
    void runFrames(int count, float frameSeconds = 1.0f / 60.0f);
    bool inFrame() const;

    std::string digest() const;

    // Watched transforms set since the watching service last took the list (see
    // Transform::watch); for the engine, not for game code.
    std::vector<Transform*>& movedTransforms();

    // Called by SceneObject when its tag changed (not for game code).
    void tagChanged(SceneObject* object, std::string_view from);

    // Called by the engine when components come and go (not for game code).
    void componentAdded(Component* c);
    void runAwakeAndEnable(Component* c);

  private:
    friend class SceneObject;
    friend class Component;
    struct State;

    void* findService(std::type_index type) const;
    void storeService(std::type_index type, std::shared_ptr<void> service, Subsystem* hooks);
    void fixedPhase();
    void runPendingStarts();
    void endOfFrame();
    void destroyNow(SceneObject* object);
    void destroyComponentNow(Component* c);
    void performSceneLoad(const std::string& name);
    void compactUpdateList();
    void dispatchDelayedCall(const void* owner, Name name, const Arg& arg);
    // A stack the walks over an object's children copy them onto, since a child's hooks may
    // re-parent it: a walk pushes the children, visits them by index from where it began, and
    // cuts the stack back, so nested walks share it and a steady frame allocates nothing.
    std::vector<Transform*>& childWalk();

    Time time_;
    std::vector<std::shared_ptr<SceneObject>> objects_;  // creation order
    std::unique_ptr<State> state_;
};

}  // namespace engine
