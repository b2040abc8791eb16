#pragma once
// Base of every behaviour. The hooks run in the order game-engine users expect:
// awake when created on an active object (or at its first activation), onEnable each time
// it becomes enabled and active, start once before its first update, then update /
// fixedUpdate / lateUpdate, onDisable, and onDestroy at the end of the frame it was
// destroyed in.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Collision.h"
#include "engine/core/Ref.h"
#include "engine/script/Operations.h"
#include "engine/script/Routine.h"
#include "engine/script/RoutineId.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyRequested_; }
    std::weak_ptr<const void> lifetime() const { return weak_from_this(); }

    // Hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    // Named operations of this class (see KE_COMPONENT).
    static const OperationTable& staticOperations();
    virtual const OperationTable& operations() const { return staticOperations(); }
    virtual std::string_view typeName() const { return "Component"; }
    static constexpr std::string_view staticTypeName() { return "Component"; }

    // Which per-frame hooks a class overrides, so the frame loop calls only those.
    enum Hook : unsigned { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kAllHooks = 7 };
    virtual unsigned frameHooks() const { return kAllHooks; }
    bool hasOperation(Name name) const { return operations().find(name) != nullptr; }
    // Runs the named operation on this component; false when the class has none by that name.
    bool callOperation(Name name, const Arg& arg = {});

    // Delayed calls of this component's own operations, in game time.
    void invoke(Name name, float seconds, Arg arg = {});
    void invokeRepeating(Name name, float seconds, float every);
    void cancelInvoke();
    void cancelInvoke(Name name);
    bool isInvoking(Name name) const;
    bool isInvoking() const;

    // Timed routines owned by this component; they end with it.
    RoutineId startRoutine(std::string_view name, Routine routine);
    void stopRoutine(std::string_view name);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    bool isRoutineRunning(std::string_view name) const;

    // Messages to this component's object.
    bool sendMessage(Name name, const Arg& arg = {});

  private:
    friend class SceneObject;
    friend class World;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // onEnable ran and onDisable has not
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
    std::size_t updateSlot_ = 0;
    std::size_t fixedSlot_ = 0;
    std::size_t lateSlot_ = 0;
    unsigned hooks_ = 0;
};

template <class T>
using ComponentRef = Ref<T>;

// Sees every operation that runs by name on a component (messages, bindings, delayed calls,
// clip events), after it ran; scenarios check deliveries with it. One watch at a time; an
// empty one watches nothing and costs a test per call.
using OperationWatch = std::function<void(const SceneObject& receiver, Name operation)>;
namespace detail {
inline OperationWatch operationWatch;
}
inline void watchOperations(OperationWatch watch) {
    detail::operationWatch = std::move(watch);
}

}  // namespace engine

// Declares a component class: its type name and its table of named operations. A class that
// wants operations reachable by name (messages, delayed calls, animation events, buttons) adds
//   struct Op { KE_NAME(Ready); };
//   static void bindOperations(engine::Operations<Class>& ops);  // in the .cpp:
//   ops.bind<&Class::Ready>(Op::Ready);
#define KE_COMPONENT(Class, Base)                                                                  \
  public:                                                                                          \
    static const ::engine::OperationTable& staticOperations() {                                    \
        static const ::engine::OperationTable table = ::engine::buildOperations<Class, Base>();    \
        return table;                                                                              \
    }                                                                                              \
    const ::engine::OperationTable& operations() const override {                                  \
        return staticOperations();                                                                 \
    }                                                                                              \
    std::string_view typeName() const override {                                                   \
        return #Class;                                                                             \
    }                                                                                              \
    static constexpr std::string_view staticTypeName() {                                           \
        return #Class;                                                                             \
    }                                                                                              \
    unsigned frameHooks() const override {                                                         \
        using KeBase = ::engine::Component;                                                        \
        using KeHook = void (KeBase::*)();                                                         \
        unsigned hooks = 0;                                                                        \
        if (!std::is_same_v<decltype(&Class::update), KeHook>) hooks |= KeBase::kUpdate;           \
        if (!std::is_same_v<decltype(&Class::fixedUpdate), KeHook>) hooks |= KeBase::kFixedUpdate; \
        if (!std::is_same_v<decltype(&Class::lateUpdate), KeHook>) hooks |= KeBase::kLateUpdate;   \
        return hooks;                                                                              \
    }
