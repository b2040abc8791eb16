/*
 * Keeps an object's active state in step with its parents, wakes and disables its components to
 * match, and delivers named messages to them. setActive and hierarchyChanged both end in
 * refreshActive, which stores the combined state and carries it down the tree. Every kind of
 * message ends in deliver, which looks the name up in each component's operations. Component
 * callbacks can alter the object while these loops run, so the loops go by index or over copies.
 */
#include "engine/core/SceneObject.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/script/RoutineScheduler.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name, std::uint64_t id)
    : world_(world), id_(id), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setTag(std::string tag) {
    if (tag == tag_) return;
    // The world is told after the change and gets the old tag separately, so it can know both.
    const std::string from = std::exchange(tag_, std::move(tag));
    world_.tagChanged(this, from);
}

SceneObject* SceneObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->object() : nullptr;
}

SceneObject* SceneObject::findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->object() : nullptr;
}

bool SceneObject::survivesSceneLoads() const {
    for (const SceneObject* o = this; o; o = o->parent()) {
        if (o->persistent_) return true;
    }
    return false;
}

Component* SceneObject::attach(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    raw->object_ = this;
    components_.push_back(std::move(component));
    // The component is linked and known to the world before its awake can run. On an inactive
    // object that waits until refreshActive turns the object on.
    world_.componentAdded(raw);
    if (activeInHierarchy_ && !destroyRequested_) world_.runAwakeAndEnable(raw);
    return raw;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    SceneObject* p = parent();
    // A root object counts as having an active parent, so its own flag decides.
    refreshActive(p ? p->activeInHierarchy_ : true);
}

void SceneObject::hierarchyChanged() {
    SceneObject* p = parent();
    refreshActive(p ? p->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (now) {
            // Components run awake and enable as the object comes alive, parents first.
            for (std::size_t i = 0; i < components_.size(); ++i) {
                // Looked up by index each time, because an awake handler may attach components and
                // move the vector's storage.
                Component* c = components_[i].get();
                if (!c->destroyed_) world_.runAwakeAndEnable(c);
            }
        } else {
            for (std::size_t i = 0; i < components_.size(); ++i) {
                Component* c = components_[i].get();
                if (c->enableCalled_ && !c->destroyed_) {
                    // Cleared before the call, so a handler that deactivates the object again
                    // cannot get a second onDisable.
                    c->enableCalled_ = false;
                    c->onDisable();
                }
                // Routines belong to active objects only.
                world_.routines().stopAll(c);
            }
        }
    }
    // Children react even when this object's state did not change (it may have been
    // re-parented under an inactive object and back).
    std::vector<Transform*>& walk = world_.childWalk();
    // The world's walk vector is shared as a stack by nested calls. With 3 entries in it and two
    // children here, this call owns slots 3 and 4, a child's call starts at 5 and shrinks it back
    // to 5, and this one ends by restoring 3. Copying the children also keeps the walk steady if a
    // callback re-parents one.
    const std::size_t from = walk.size();
    walk.insert(walk.end(), transform_.children().begin(), transform_.children().end());
    for (std::size_t i = from; i < walk.size(); ++i)
        walk[i]->object().refreshActive(activeInHierarchy_);
    walk.resize(from);
}

bool SceneObject::deliver(Name name, const Arg& arg) {
    bool any = false;
    // Handlers may add components: walk by index over the ones present now.
    const std::size_t n = components_.size();
    // The first bound leaves out components added by a handler during this message; the second
    // guards against the list getting shorter.
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (OperationFn fn = c->operations().find(name)) {
            // The handler may destroy its own object: hold the component for the call.
            std::shared_ptr<Component> keep = components_[i];
            fn(*keep, arg);
            any = true;
        }
    }
    // Reported once per object after its handlers have run, however many components answered.
    if (any && detail::operationWatch) detail::operationWatch(*this, name);
    return any;
}

void SceneObject::reportMissingReceiver(Name name) const {
    Log::error("SendMessage " + name.str() + " has no receiver!");
}

bool SceneObject::sendMessage(Name name, const Arg& arg, SendOptions options) {
    // An inactive object counts as having no receiver, so RequireReceiver logs an error for it
    // too.
    bool any = activeInHierarchy_ && deliver(name, arg);
    if (!any && options == SendOptions::RequireReceiver) reportMissingReceiver(name);
    return any;
}

bool SceneObject::sendMessageUpwards(Name name, const Arg& arg, SendOptions options) {
    bool any = false;
    for (SceneObject* o = this; o; o = o->parent()) {
        // deliver stands on the left of the || so that it still runs once an earlier object has
        // answered.
        if (o->activeInHierarchy_) any = o->deliver(name, arg) || any;
    }
    if (!any && options == SendOptions::RequireReceiver) reportMissingReceiver(name);
    return any;
}

bool SceneObject::broadcastInto(Name name, const Arg& arg) {
    // An inactive object cuts off its whole branch.
    if (!activeInHierarchy_) return false;
    bool any = deliver(name, arg);
    // A copy, since a handler may re-parent children during the loop. It is taken after deliver,
    // so children this object's own handlers add are included.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* c : kids)
        any = c->object().broadcastInto(name, arg) || any;
    return any;
}

bool SceneObject::broadcastMessage(Name name, const Arg& arg, SendOptions options) {
    bool any = broadcastInto(name, arg);
    if (!any && options == SendOptions::RequireReceiver) reportMissingReceiver(name);
    return any;
}

}  // namespace engine
