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
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Digest.h"
#include "engine/core/InputState.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/script/DelayedCalls.h"
#include "engine/script/Event.h"
#include "engine/script/RoutineScheduler.h"

namespace engine {

class World;
using SceneBuilder = std::function<void(World&)>;

// A scene loading in the background: progress climbs to 0.9 and holds there until
// allowSceneActivation is set; the switch then happens at the end of that frame.
struct SceneLoad {
    std::string scene;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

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
    InputState& input() { return input_; }
    RoutineScheduler& routines() { return routines_; }
    DelayedCalls& delayedCalls() { return delayed_; }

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
    // Inside a frame the switch happens at the frame's end; outside one, at once.
    bool loadScene(std::string_view name);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    bool reloadActiveScene() { return loadScene(activeScene_); }
    const std::string& activeScene() const { return activeScene_; }
    Event<const std::string&> sceneLoaded;

    // Services.
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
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
        services_[std::type_index(typeid(T))] = service;
        serviceOrder_.push_back(service);
        if constexpr (std::is_base_of_v<Subsystem, T>) subsystems_.push_back(service.get());
    }

    // Frames.
    void step(float realDeltaSeconds);
    void advance(float seconds, float frameSeconds = 1.0f / 60.0f);  // frames until done
    void runFrames(int count, float frameSeconds = 1.0f / 60.0f);
    bool inFrame() const { return inFrame_; }

    std::string digest() const;

    // Called by the engine when components come and go (not for game code).
    void componentAdded(Component* c);
    void runAwakeAndEnable(Component* c);

  private:
    friend class SceneObject;
    friend class Component;

    template <class F>
    void forEachSubsystem(F&& f) {
        // By index: a hook may create another service, which joins the list.
        for (std::size_t i = 0; i < subsystems_.size(); ++i)
            f(*subsystems_[i]);
    }
    void fixedPhase();
    void runPendingStarts();
    void endOfFrame();
    void destroyNow(SceneObject* object);
    void destroyComponentNow(Component* c);
    void performSceneLoad(const std::string& name);
    void compactUpdateList();
    void dispatchDelayedCall(const void* owner, Name name, const Arg& arg);

    Time time_;
    InputState input_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    double accumulator_ = 0.0;
    bool inFrame_ = false;
    std::uint64_t nextObjectId_ = 1;

    std::vector<std::shared_ptr<SceneObject>> objects_;  // creation order
    // Components by the per-frame hooks they override, creation order; null once gone.
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> lateList_;
    std::vector<Component*> pendingStart_;
    bool updateListDirty_ = false;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    struct TimedDestroy {
        Ref<SceneObject> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    int loadFrames_ = 0;

    std::map<std::type_index, std::shared_ptr<void>> services_;
    std::vector<Subsystem*> subsystems_;
    std::vector<std::shared_ptr<void>> serviceOrder_;  // torn down newest first
    World* previousCurrent_ = nullptr;
};

}  // namespace engine
