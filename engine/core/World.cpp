/*
 * Runs the game's frame loop and carries out object destruction, scene switches and service lookup
 * around it. step() moves the clocks, catches up on fixed steps, then calls components, routines
 * and services phase by phase. Work that would upset a running walk is queued while inFrame_ is
 * set, and endOfFrame() drains those queues; outside a frame the same requests are handled at
 * once. The update lists hold raw pointers, so teardown nulls a component's slot and
 * compactUpdateList() closes the gaps later, when step() is not walking them.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Digest.h"
#include "engine/core/InputState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneLoad.h"
#include "engine/script/DelayedCalls.h"
#include "engine/script/RoutineScheduler.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr int kAsyncLoadFrames = 6;  // frames a background load takes to reach 0.9
// Bounds the catch-up work: with steps of 0.02 s, one frame simulates at most 0.16 s in fixed
// steps.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

// The frame loop's bookkeeping. Members are torn down in reverse order, as they were when
// they sat in World itself.
struct World::State {
    InputState input_;
    RoutineScheduler routines_;
    DelayedCalls delayed_;
    // Game time not yet used up by fixed steps; the remainder carries over to the next frame.
    double accumulator_ = 0.0;
    // Stays true through endOfFrame(), so destroy() calls made by onDestroy hooks there join the
    // queues. performSceneLoad() clears it while a scene builder runs.
    bool inFrame_ = false;
    // Ids only grow, and tagChanged() relies on that to sort by creation order.
    std::uint64_t nextObjectId_ = 1;

    // Components by the per-frame hooks they override, creation order; null once gone.
    std::vector<Component*> updateList_;
    std::vector<Component*> fixedList_;
    std::vector<Component*> lateList_;
    // Components that are enabled but have not had start() yet. An inactive one stays listed until
    // it can start.
    std::vector<Component*> pendingStart_;
    // One flag serves all three lists; it is set when a slot in one of them becomes null.
    bool updateListDirty_ = false;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Transform*> movedTransforms_;
    // Objects by tag (all but "Untagged"), each list in creation order.
    std::map<std::string, std::vector<SceneObject*>, std::less<>> tagged_;
    // Takes the tag as an argument because in tagChanged() the object already carries its new one.
    // A list that runs empty is removed, so the map holds only tags in use.
    void untag(SceneObject* object, std::string_view tag) {
        if (tag == SceneObject::kUntagged) return;
        if (auto it = tagged_.find(tag); it != tagged_.end()) {
            std::erase(it->second, object);
            if (it->second.empty()) tagged_.erase(it);
        }
    }
    // Gives null for a tag nobody carries. The pointer is good only until the tag's list is
    // removed, so don't keep it across calls that can destroy or retag objects.
    const std::vector<SceneObject*>* taggedWith(std::string_view tag) const {
        auto it = tagged_.find(tag);
        return it == tagged_.end() ? nullptr : &it->second;
    }
    std::vector<Component*> componentDestroyQueue_;
    // endOfFrame's lists, kept from frame to frame for their capacity.
    std::vector<Component*> destroyingComponents_;
    std::vector<SceneObject*> destroyingObjects_;
    // Weak, because destroying one object of a batch may also destroy another, such as its child.
    std::vector<std::weak_ptr<SceneObject>> destroyingAlive_;
    std::vector<Transform*> childWalk_;
    // Holds a Ref and not a plain pointer, since the object may be gone before its time comes. The
    // due time is game time, so it does not come nearer while timeScale is 0.
    struct TimedDestroy {
        Ref<SceneObject> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string activeScene_;
    // Empty means no switch is waiting. loadScene() overwrites it, so the last request in a frame
    // wins.
    std::string pendingScene_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    int loadFrames_ = 0;

    std::map<std::type_index, std::shared_ptr<void>> services_;
    // Plain pointers into services that serviceOrder_ keeps alive.
    std::vector<Subsystem*> subsystems_;
    std::vector<std::shared_ptr<void>> serviceOrder_;  // torn down newest first
    World* previousCurrent_ = nullptr;

    // The size is read again each round, so a service added by a hook still gets its call in this
    // pass.
    template <class F>
    void forEachSubsystem(F&& f) {
        // By index: a hook may create another service, which joins the list.
        for (std::size_t i = 0; i < subsystems_.size(); ++i)
            f(*subsystems_[i]);
    }
};

World::World() : state_(std::make_unique<State>()) {
    state_->previousCurrent_ = g_current;
    g_current = this;
    state_->routines_.setErrorReporter([](const std::string& m) { Log::error(m); });
}

World::~World() {
    // Components see a live world in their onDestroy; services go after, newest first.
    std::vector<SceneObject*> roots;
    // Roots are collected first because destroyNow() erases from objects_, which would break a
    // walk over it. Children go with their root.
    for (auto& o : objects_) {
        if (!o->parent()) roots.push_back(o.get());
    }
    for (SceneObject* r : roots)
        destroyNow(r);
    // Objects that an onDestroy hook created meanwhile are still listed here; the world lets go of
    // them without destroyNow().
    objects_.clear();
    // Routines end while the services still exist.
    state_->routines_.stopEverything();
    state_->subsystems_.clear();
    // This drops only one of the world's two references to a service. The other sits in
    // serviceOrder_, so the loop below decides the order: services added as A, B, C are released
    // as C, B, A.
    state_->services_.clear();
    while (!state_->serviceOrder_.empty())
        state_->serviceOrder_.pop_back();
    // A newer world that has become current is left in place.
    if (g_current == this) g_current = state_->previousCurrent_;
}

World* World::current() {
    return g_current;
}

std::vector<Transform*>& World::movedTransforms() {
    return state_->movedTransforms_;
}

InputState& World::input() {
    return state_->input_;
}
RoutineScheduler& World::routines() {
    return state_->routines_;
}
DelayedCalls& World::delayedCalls() {
    return state_->delayed_;
}
const std::string& World::activeScene() const {
    return state_->activeScene_;
}
bool World::inFrame() const {
    return state_->inFrame_;
}

void* World::findService(std::type_index type) const {
    auto it = state_->services_.find(type);
    return it == state_->services_.end() ? nullptr : it->second.get();
}

// The second reference, in serviceOrder_, keeps the service alive as long as the world, which the
// plain hooks pointer depends on. hooks is null for a type not derived from Subsystem, and such a
// service gets no per-frame calls.
void World::storeService(std::type_index type, std::shared_ptr<void> service, Subsystem* hooks) {
    state_->services_[type] = service;
    state_->serviceOrder_.push_back(std::move(service));
    if (hooks) state_->subsystems_.push_back(hooks);
}

// The world owns the object; the returned pointer is only borrowed and ends with the object's
// destruction.
SceneObject* World::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_shared<SceneObject>(*this, std::move(name), state_->nextObjectId_++);
    SceneObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) raw->transform().setParent(&parent->transform(), false);
    return raw;
}

// Asks for the hooks once and keeps the answer. Each slot is remembered so that
// destroyComponentNow() can clear the entry without a search. A component added during a walk lies
// beyond the size that walk took, so it waits for the next one.
void World::componentAdded(Component* c) {
    c->hooks_ = c->frameHooks();
    if (c->hooks_ & Component::kUpdate) {
        c->updateSlot_ = state_->updateList_.size();
        state_->updateList_.push_back(c);
    }
    if (c->hooks_ & Component::kFixedUpdate) {
        c->fixedSlot_ = state_->fixedList_.size();
        state_->fixedList_.push_back(c);
    }
    if (c->hooks_ & Component::kLateUpdate) {
        c->lateSlot_ = state_->lateList_.size();
        state_->lateList_.push_back(c);
    }
}

// Brings a component to life: awake() once, then onEnable(), with start() left to
// runPendingStarts().
void World::runAwakeAndEnable(Component* c) {
    if (c->destroyed_) return;
    // A hook may destroy its own object, which outside a frame happens at once: the object
    // and this component stay alive until the hooks here are done.
    const std::shared_ptr<SceneObject> keepObject = c->object_->shared_from_this();
    const std::shared_ptr<Component> keepComponent = c->shared_from_this();
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
        // awake() may have destroyed the component or switched its object off, so both are checked
        // again. A component that was already awake skips this test, so the caller must make sure
        // its object is active.
        if (c->destroyed_ || !c->object_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        // Set before the hook runs, so a nested call from onEnable() cannot enable the component
        // twice.
        c->enableCalled_ = true;
        c->onEnable();
        if (!c->started_) state_->pendingStart_.push_back(c);
    }
}

void World::destroy(SceneObject* object, float delay) {
    if (!object || object->destroyRequested_) return;
    if (delay > 0.0f) {
        // The object is not marked yet, so searches still find it and a plain destroy() can still
        // come first. Asked at time 10 with a delay of 2, it goes in the first endOfFrame() at
        // time 12 or later.
        state_->timedDestroys_.push_back({Ref<SceneObject>(object), time_.time + delay});
        return;
    }
    // The mark hides the object from searches at once and turns further destroy() calls into
    // no-ops.
    object->destroyRequested_ = true;
    state_->destroyQueue_.push_back(object);
    // Outside a frame this runs the whole of endOfFrame(), so due timed destructions, async load
    // progress and the services' frameEnd happen too.
    if (!state_->inFrame_) endOfFrame();
}

void World::destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    state_->componentDestroyQueue_.push_back(component);
    if (!state_->inFrame_) endOfFrame();
}

void World::destroyImmediate(SceneObject* object) {
    if (!object) return;
    destroyNow(object);
}

void World::dontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // Only a whole tree survives: the mark goes on the root.
    Transform* root = object->transform().root();
    // performSceneLoad() reads the mark on roots only. If this root is later put under an unmarked
    // one, it goes with that tree.
    root->object().persistent_ = true;
}

// Runs the closing hooks and cuts the component's ties to the world, but leaves it in its owner's
// components_; the callers remove it there.
void World::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
    }
    c->destroyed_ = true;
    c->destroyRequested_ = true;
    // A component that never had awake() gets no onDestroy() either.
    if (c->awoken_) c->onDestroy();
    // Cancelled after the hooks, so whatever onDisable() or onDestroy() started is stopped as
    // well. dispatchDelayedCall() depends on this, as it uses the owner pointer unchecked.
    state_->routines_.stopAll(c);
    state_->delayed_.cancel(c);
    auto unlist = [&](std::vector<Component*>& list, std::size_t slot) {
        // A component without this hook has no entry of its own, so the slot number alone proves
        // nothing; the pointer must match too. Nulling keeps the other entries in place for a walk
        // in progress.
        if (slot < list.size() && list[slot] == c) {
            list[slot] = nullptr;
            state_->updateListDirty_ = true;
        }
    };
    unlist(state_->updateList_, c->updateSlot_);
    unlist(state_->fixedList_, c->fixedSlot_);
    unlist(state_->lateList_, c->lateSlot_);
    std::erase(state_->pendingStart_, c);
}

std::vector<Transform*>& World::childWalk() {
    return state_->childWalk_;
}

// Tears down a whole tree, children before the object's own components, so a parent's onDestroy()
// runs after those of its children.
void World::destroyNow(SceneObject* object) {
    // Keep the object alive while its components and children are torn down.
    std::shared_ptr<SceneObject> keep = object->shared_from_this();
    object->destroyRequested_ = true;
    std::vector<Transform*>& walk = childWalk();
    // If outer walks hold 3 entries, two children go in at 3 and 4. Each child pushes its own from
    // 5 and cuts back to 5, so this walk's range is intact on return. Access is by index because a
    // push may move the storage.
    const std::size_t from = walk.size();
    walk.insert(walk.end(), object->transform().children().begin(),
                object->transform().children().end());
    for (std::size_t i = from; i < walk.size(); ++i)
        destroyNow(&walk[i]->object());
    walk.resize(from);
    for (auto& c : object->components_)
        destroyComponentNow(c.get());
    // Done after the hooks, so onDestroy() still sees the parent.
    object->transform().leaveParent();
    // The tag lists hold plain pointers, so the object must leave them before it can be freed.
    state_->untag(object, object->tag());
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == object; });
    // Erasing in place costs a shift but keeps creation order, which find() and digest() depend
    // on.
    if (it != objects_.end()) objects_.erase(it);
    // Components drop with the object; Refs to them read null from here on.
    object->components_.clear();
}

// Must not run while step() or fixedPhase() walks a list: they took its size beforehand and would
// read past the shortened end.
void World::compactUpdateList() {
    if (!state_->updateListDirty_) return;
    std::erase(state_->updateList_, nullptr);
    std::erase(state_->fixedList_, nullptr);
    std::erase(state_->lateList_, nullptr);
    // Slots have to follow the move: in A, null, C the entry for C goes from 2 to 1. With a stale
    // slot, destroyComponentNow() would miss it and leave a dangling pointer in the list.
    for (std::size_t i = 0; i < state_->updateList_.size(); ++i)
        state_->updateList_[i]->updateSlot_ = i;
    for (std::size_t i = 0; i < state_->fixedList_.size(); ++i)
        state_->fixedList_[i]->fixedSlot_ = i;
    for (std::size_t i = 0; i < state_->lateList_.size(); ++i)
        state_->lateList_[i]->lateSlot_ = i;
    state_->updateListDirty_ = false;
}

// Returns the earliest created match. An object waiting for destruction is passed over even though
// it still exists.
SceneObject* World::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && !o->destroyRequested_ && o->name() == name) return o.get();
    }
    return nullptr;
}

void World::tagChanged(SceneObject* object, std::string_view from) {
    state_->untag(object, from);
    if (object->tag() == SceneObject::kUntagged) return;
    std::vector<SceneObject*>& list = state_->tagged_[object->tag()];
    // Placed by id, not appended, since an old object may take the tag late: with ids 2, 5 and 9
    // listed, object 7 goes in before 9.
    const auto at =
        std::upper_bound(list.begin(), list.end(), object->id(),
                         [](std::uint64_t id, const SceneObject* o) { return id < o->id(); });
    list.insert(at, object);
}

SceneObject* World::findWithTag(std::string_view tag) const {
    auto counts = [](const SceneObject& o) {
        return o.activeInHierarchy() && !o.destroyRequested_;
    };
    // Untagged objects are in no list, so they need the full walk.
    if (tag == SceneObject::kUntagged) {
        for (const auto& o : objects_) {
            if (counts(*o) && o->tag() == tag) return o.get();
        }
        return nullptr;
    }
    if (const auto* list = state_->taggedWith(tag)) {
        for (SceneObject* o : *list) {
            if (counts(*o)) return o;
        }
    }
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    findAllWithTag(tag, out);
    return out;
}

void World::findAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
    // Drops the old results but keeps their capacity. The caller gets a copy of the list, so it
    // may destroy or retag what it found while going through it.
    out.clear();
    auto counts = [](const SceneObject& o) {
        return o.activeInHierarchy() && !o.destroyRequested_;
    };
    if (tag == SceneObject::kUntagged) {
        for (const auto& o : objects_) {
            if (counts(*o) && o->tag() == tag) out.push_back(o.get());
        }
        return;
    }
    if (const auto* list = state_->taggedWith(tag)) {
        for (SceneObject* o : *list) {
            if (counts(*o)) out.push_back(o);
        }
    }
}

// Unlike the searches, this also returns objects already marked for destruction.
std::vector<SceneObject*> World::objects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (includeInactive || o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

// Registering a name again replaces its builder.
void World::registerScene(std::string name, SceneBuilder builder) {
    state_->scenes_[std::move(name)] = std::move(builder);
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& entry : state_->scenes_)
        names.push_back(entry.first);
    return names;
}

bool World::hasScene(std::string_view name) const {
    return state_->scenes_.find(name) != state_->scenes_.end();
}

// True means the request was accepted; inside a frame the scene is not loaded yet when this
// returns.
bool World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    if (state_->inFrame_) {
        state_->pendingScene_ = std::string(name);
    } else {
        // The name is copied because reloadActiveScene() passes a view of activeScene_, which the
        // load writes to.
        performSceneLoad(std::string(name));
    }
    return true;
}

// Nothing is built in the background: endOfFrame() moves the progress on, and the builder later
// runs in one go at the switch. The caller shares the returned object and sees its progress there.
std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->scene = std::string(name);
    state_->loads_.push_back(load);
    return load;
}

void World::performSceneLoad(const std::string& name) {
    std::vector<SceneObject*> roots;
    for (auto& o : objects_) {
        if (!o->parent() && !o->persistent_) roots.push_back(o.get());
    }
    for (SceneObject* r : roots)
        destroyNow(r);
    compactUpdateList();
    // Services hear of the unload after the old objects have gone and before the builder makes new
    // ones.
    state_->forEachSubsystem([&](Subsystem& s) { s.sceneUnloaded(); });
    state_->activeScene_ = name;
    auto it = state_->scenes_.find(name);
    if (it != state_->scenes_.end()) {
        SceneBuilder builder = it->second;  // a builder may register scenes
        const bool wasInFrame = state_->inFrame_;
        // Lets the builder work as if outside a frame: a destroy() or loadScene() it calls takes
        // effect at once.
        state_->inFrame_ = false;
        builder(*this);
        state_->inFrame_ = wasInFrame;
    }
    Log::debug("scene loaded: " + name);
    // Raised with inFrame_ restored, so during a frame a listener's loadScene() waits for the next
    // frame's end.
    sceneLoaded.raise(name);
}

void World::runPendingStarts() {
    // start() may create objects whose start() then runs in this same pass.
    for (std::size_t i = 0; i < state_->pendingStart_.size(); ++i) {
        Component* c = state_->pendingStart_[i];
        // An inactive component is skipped but stays in the list, and gets its start() in a later
        // pass once it is active.
        if (!c || c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    std::erase_if(state_->pendingStart_, [](Component* c) { return c->started_ || c->destroyed_; });
}

// Spends the accumulated game time in equal steps. With steps of 0.02 s, a first frame of 0.05 s
// runs two and leaves 0.01; another 0.05 makes 0.06 and runs three.
void World::fixedPhase() {
    const float step = time_.fixedDeltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from putting off a step that is due.
    while (state_->accumulator_ + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        state_->accumulator_ -= step;
        ++steps;
        time_.fixedTime += step;
        // Hooks read time_, so it shows the fixed clock during a step and gets the frame's values
        // back afterwards.
        const double frameTime = time_.time;
        const float frameDelta = time_.deltaTime;
        time_.inFixedStep = true;
        time_.time = time_.fixedTime;
        time_.deltaTime = step;
        runPendingStarts();
        const std::size_t n = state_->fixedList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // enableCalled_ is exactly "enabled, active and not destroyed".
            Component* c = state_->fixedList_[i];
            if (c && c->enableCalled_ && c->started_) c->fixedUpdate();
        }
        state_->forEachSubsystem([&](Subsystem& s) { s.fixedStep(step); });
        state_->routines_.setClock(time_.time, time_.unscaledTime);
        state_->routines_.tickFixedStep();
        time_.inFixedStep = false;
        time_.time = frameTime;
        time_.deltaTime = frameDelta;
    }
    // Drops a backlog the cap could not clear, so it doesn't burden later frames. With 0.30 s
    // owed, eight steps leave 0.14 and that is discarded; with 0.17 owed, the 0.01 left is kept.
    if (steps == kMaxFixedStepsPerFrame && state_->accumulator_ > step) state_->accumulator_ = 0.0;
}

void World::step(float realDeltaSeconds) {
    // A NaN, infinite or negative delta becomes a frame of zero length, which still runs every
    // phase.
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
    state_->inFrame_ = true;
    state_->routines_.beginFrame();
    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.unscaledTime += realDeltaSeconds;
    const float scale = std::max(0.0f, time_.timeScale);
    // The cap applies before the scale. With a maximum of 0.1 and a scale of 0.5, a 1 s hitch
    // gives 0.05 s of game time, while unscaledTime still moves by the full second.
    const float delta = std::min(realDeltaSeconds, time_.maximumDeltaTime) * scale;
    time_.deltaTime = delta;
    state_->accumulator_ += delta;
    const double frameStart = time_.time;

    fixedPhase();

    time_.time = frameStart + delta;
    ++time_.frameCount;

    state_->forEachSubsystem([&](Subsystem& s) { s.input(); });
    runPendingStarts();
    {
        // Taken before the walk, so components added by an update() wait until the next frame.
        const std::size_t n = state_->updateList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // enableCalled_ is exactly "enabled, active and not destroyed".
            Component* c = state_->updateList_[i];
            // The started_ test holds back a component that was enabled during this walk, as its
            // start() has not run yet.
            if (c && c->enableCalled_ && c->started_) c->update();
        }
    }
    // Set again because the fixed steps left the routines on the fixed clock.
    state_->routines_.setClock(time_.time, time_.unscaledTime);
    state_->routines_.tickFrame();
    state_->delayed_.run(time_.time, [this](const void* owner, Name name, const Arg& arg) {
        dispatchDelayedCall(owner, name, arg);
    });
    state_->forEachSubsystem([&](Subsystem& s) { s.animate(time_.deltaTime); });
    {
        const std::size_t n = state_->lateList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // enableCalled_ is exactly "enabled, active and not destroyed".
            Component* c = state_->lateList_[i];
            if (c && c->enableCalled_ && c->started_) c->lateUpdate();
        }
    }
    state_->forEachSubsystem([&](Subsystem& s) { s.render(); });
    endOfFrame();
    state_->inFrame_ = false;
}

void World::dispatchDelayedCall(const void* owner, Name name, const Arg& arg) {
    // The owner is still alive: destroying a component cancels its pending calls.
    auto* c = const_cast<Component*>(static_cast<const Component*>(owner));
    // Only the object's activity counts here: a disabled component on an active object still gets
    // its call.
    if (c->destroyed_ || !c->object_->activeInHierarchy()) return;
    c->callOperation(name, arg);
}

void World::endOfFrame() {
    for (auto it = state_->timedDestroys_.begin(); it != state_->timedDestroys_.end();) {
        if (!it->object) {
            it = state_->timedDestroys_.erase(it);
        } else if (it->due <= time_.time) {
            // Fetched before the erase, which destroys the Ref it comes from.
            SceneObject* o = it->object.get();
            it = state_->timedDestroys_.erase(it);
            if (!o->destroyRequested_) {
                o->destroyRequested_ = true;
                state_->destroyQueue_.push_back(o);
            }
        } else {
            ++it;
        }
    }
    // onDestroy may destroy more; keep going until the queues are empty.
    while (!state_->destroyQueue_.empty() || !state_->componentDestroyQueue_.empty()) {
        std::vector<Component*>& comps = state_->destroyingComponents_;
        comps.clear();
        // Takes the whole batch, so components queued by the hooks land in the emptied queue and
        // are handled in the next round.
        comps.swap(state_->componentDestroyQueue_);
        // Components go before queued objects, because their owner is reached through object_ and
        // must still exist.
        for (Component* c : comps) {
            SceneObject* owner = c->object_;
            destroyComponentNow(c);
            auto& list = owner->components_;
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        comps.clear();
        std::vector<SceneObject*>& objs = state_->destroyingObjects_;
        objs.clear();
        objs.swap(state_->destroyQueue_);
        std::vector<std::weak_ptr<SceneObject>>& alive = state_->destroyingAlive_;
        alive.clear();
        // All weak pointers are taken before the first teardown. If a parent and its child are
        // both queued, the child goes with the parent and its lock() then fails.
        for (SceneObject* o : objs)
            alive.push_back(o->weak_from_this());
        objs.clear();
        for (auto& w : alive) {
            if (auto o = w.lock()) destroyNow(o.get());
        }
        alive.clear();
    }
    compactUpdateList();

    for (auto& load : state_->loads_) {
        if (load->isDone) continue;
        if (load->progress < 0.9f) {
            // Adds 0.15 a frame up to 0.9. The switch comes at a later frame's end and waits while
            // allowSceneActivation is false or another scene is pending; of two loads ready
            // together, the earlier goes first.
            load->progress = std::min(0.9f, load->progress + 0.9f / kAsyncLoadFrames);
        } else if (load->allowSceneActivation && state_->pendingScene_.empty()) {
            state_->pendingScene_ = load->scene;
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
    std::erase_if(state_->loads_, [](const auto& l) { return l->isDone; });

    if (!state_->pendingScene_.empty()) {
        std::string name = std::move(state_->pendingScene_);
        // Cleared before the load, so a nested endOfFrame() doesn't load the same scene again and
        // a request made by a listener isn't wiped out.
        state_->pendingScene_.clear();
        performSceneLoad(name);
    }
    state_->forEachSubsystem([&](Subsystem& s) { s.frameEnd(); });
    // Comes last, so the frameEnd hooks run before the input state is closed for the frame.
    state_->input_.endFrame();
}

// Rounds to whole frames and runs at least one: 0.11 s in frames of 0.04 s is 2.75, so three
// frames run. frameSeconds must be above 0.
void World::advance(float seconds, float frameSeconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    runFrames(frames, frameSeconds);
}

void World::runFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i)
        step(frameSeconds);
}

// Objects go in by creation order and services by the order they were added, so two runs match
// only if they create things in the same order. Adding or reordering a value here makes digests
// from before and after the change incomparable.
std::string World::digest() const {
    Digest d;
    d.add(state_->activeScene_);
    d.add(time_.time);
    d.add(static_cast<std::int64_t>(time_.frameCount));
    for (const auto& o : objects_) {
        d.add(o->name());
        d.add(o->tag());
        d.add(static_cast<std::int64_t>(o->activeSelf()));
        glm::vec3 p = o->transform().position();
        d.add(p.x);
        d.add(p.y);
        d.add(p.z);
        glm::quat r = o->transform().rotation();
        d.add(r.w);
        d.add(r.x);
        d.add(r.y);
        d.add(r.z);
    }
    for (const Subsystem* s : state_->subsystems_)
        s->digest(d);
    return d.hex();
}

}  // namespace engine
