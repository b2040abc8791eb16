#include "engine/core/World.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {
World* g_current = nullptr;
constexpr int kAsyncLoadFrames = 6;  // frames a background load takes to reach 0.9
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

World::World() : previousCurrent_(g_current) {
    g_current = this;
    routines_.setErrorReporter([](const std::string& m) { Log::error(m); });
}

World::~World() {
    // Components see a live world in their onDestroy; services go after, newest first.
    std::vector<SceneObject*> roots;
    for (auto& o : objects_) {
        if (!o->parent()) roots.push_back(o.get());
    }
    for (SceneObject* r : roots)
        destroyNow(r);
    objects_.clear();
    routines_.stopEverything();
    subsystems_.clear();
    services_.clear();
    while (!serviceOrder_.empty())
        serviceOrder_.pop_back();
    if (g_current == this) g_current = previousCurrent_;
}

World* World::current() {
    return g_current;
}

SceneObject* World::createObject(std::string name, SceneObject* parent) {
    auto obj = std::make_shared<SceneObject>(*this, std::move(name), nextObjectId_++);
    SceneObject* raw = obj.get();
    objects_.push_back(std::move(obj));
    if (parent) raw->transform().setParent(&parent->transform(), false);
    return raw;
}

void World::componentAdded(Component* c) {
    c->hooks_ = c->frameHooks();
    if (c->hooks_ & Component::kUpdate) {
        c->updateSlot_ = updateList_.size();
        updateList_.push_back(c);
    }
    if (c->hooks_ & Component::kFixedUpdate) {
        c->fixedSlot_ = fixedList_.size();
        fixedList_.push_back(c);
    }
    if (c->hooks_ & Component::kLateUpdate) {
        c->lateSlot_ = lateList_.size();
        lateList_.push_back(c);
    }
}

void World::runAwakeAndEnable(Component* c) {
    if (c->destroyed_) return;
    // A hook may destroy its own object, which outside a frame happens at once: the object
    // and this component stay alive until the hooks here are done.
    const std::shared_ptr<SceneObject> keepObject = c->object_->shared_from_this();
    const std::shared_ptr<Component> keepComponent = c->shared_from_this();
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
        if (c->destroyed_ || !c->object_->activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->onEnable();
        if (!c->started_) pendingStart_.push_back(c);
    }
}

void World::destroy(SceneObject* object, float delay) {
    if (!object || object->destroyRequested_) return;
    if (delay > 0.0f) {
        timedDestroys_.push_back({Ref<SceneObject>(object), time_.time + delay});
        return;
    }
    object->destroyRequested_ = true;
    destroyQueue_.push_back(object);
    if (!inFrame_) endOfFrame();
}

void World::destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    componentDestroyQueue_.push_back(component);
    if (!inFrame_) endOfFrame();
}

void World::destroyImmediate(SceneObject* object) {
    if (!object) return;
    destroyNow(object);
}

void World::dontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // Only a whole tree survives: the mark goes on the root.
    Transform* root = object->transform().root();
    root->object().persistent_ = true;
}

void World::destroyComponentNow(Component* c) {
    if (c->destroyed_) return;
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        c->onDisable();
    }
    c->destroyed_ = true;
    c->destroyRequested_ = true;
    if (c->awoken_) c->onDestroy();
    routines_.stopAll(c);
    delayed_.cancel(c);
    auto unlist = [&](std::vector<Component*>& list, std::size_t slot) {
        if (slot < list.size() && list[slot] == c) {
            list[slot] = nullptr;
            updateListDirty_ = true;
        }
    };
    unlist(updateList_, c->updateSlot_);
    unlist(fixedList_, c->fixedSlot_);
    unlist(lateList_, c->lateSlot_);
    std::erase(pendingStart_, c);
}

void World::destroyNow(SceneObject* object) {
    // Keep the object alive while its components and children are torn down.
    std::shared_ptr<SceneObject> keep = object->shared_from_this();
    object->destroyRequested_ = true;
    std::vector<Transform*> kids = object->transform().children();
    for (Transform* k : kids)
        destroyNow(&k->object());
    for (auto& c : object->components_)
        destroyComponentNow(c.get());
    if (Transform* p = object->transform().parent()) p->detachChild(&object->transform());
    object->transform().parent_ = nullptr;
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == object; });
    if (it != objects_.end()) objects_.erase(it);
    // Components drop with the object; Refs to them read null from here on.
    object->components_.clear();
}

void World::compactUpdateList() {
    if (!updateListDirty_) return;
    std::erase(updateList_, nullptr);
    std::erase(fixedList_, nullptr);
    std::erase(lateList_, nullptr);
    for (std::size_t i = 0; i < updateList_.size(); ++i)
        updateList_[i]->updateSlot_ = i;
    for (std::size_t i = 0; i < fixedList_.size(); ++i)
        fixedList_[i]->fixedSlot_ = i;
    for (std::size_t i = 0; i < lateList_.size(); ++i)
        lateList_[i]->lateSlot_ = i;
    updateListDirty_ = false;
}

SceneObject* World::find(std::string_view name) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && !o->destroyRequested_ && o->name() == name) return o.get();
    }
    return nullptr;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag() == tag) return o.get();
    }
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (o->activeInHierarchy() && !o->destroyRequested_ && o->tag() == tag) {
            out.push_back(o.get());
        }
    }
    return out;
}

std::vector<SceneObject*> World::objects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_) {
        if (includeInactive || o->activeInHierarchy()) out.push_back(o.get());
    }
    return out;
}

void World::registerScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

bool World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    if (inFrame_) {
        pendingScene_ = std::string(name);
    } else {
        performSceneLoad(std::string(name));
    }
    return true;
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
    if (!hasScene(name)) {
        Log::error("Scene '" + std::string(name) +
                   "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->scene = std::string(name);
    loads_.push_back(load);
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
    forEachSubsystem([&](Subsystem& s) { s.sceneUnloaded(); });
    activeScene_ = name;
    auto it = scenes_.find(name);
    if (it != scenes_.end()) {
        SceneBuilder builder = it->second;  // a builder may register scenes
        const bool wasInFrame = inFrame_;
        inFrame_ = false;
        builder(*this);
        inFrame_ = wasInFrame;
    }
    Log::debug("scene loaded: " + name);
    sceneLoaded.raise(name);
}

void World::runPendingStarts() {
    // start() may create objects whose start() then runs in this same pass.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        c->start();
    }
    std::erase_if(pendingStart_, [](Component* c) { return c->started_ || c->destroyed_; });
}

void World::fixedPhase() {
    const float step = time_.fixedDeltaTime;
    int steps = 0;
    while (accumulator_ + 1e-9 >= step && steps < kMaxFixedStepsPerFrame) {
        accumulator_ -= step;
        ++steps;
        time_.fixedTime += step;
        const double frameTime = time_.time;
        const float frameDelta = time_.deltaTime;
        time_.inFixedStep = true;
        time_.time = time_.fixedTime;
        time_.deltaTime = step;
        runPendingStarts();
        const std::size_t n = fixedList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // enableCalled_ is exactly "enabled, active and not destroyed".
            Component* c = fixedList_[i];
            if (c && c->enableCalled_ && c->started_) c->fixedUpdate();
        }
        forEachSubsystem([&](Subsystem& s) { s.fixedStep(step); });
        routines_.setClock(time_.time, time_.unscaledTime);
        routines_.tickFixedStep();
        time_.inFixedStep = false;
        time_.time = frameTime;
        time_.deltaTime = frameDelta;
    }
    if (steps == kMaxFixedStepsPerFrame && accumulator_ > step) accumulator_ = 0.0;
}

void World::step(float realDeltaSeconds) {
    if (!std::isfinite(realDeltaSeconds) || realDeltaSeconds < 0.0f) realDeltaSeconds = 0.0f;
    inFrame_ = true;
    routines_.beginFrame();
    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.unscaledTime += realDeltaSeconds;
    const float scale = std::max(0.0f, time_.timeScale);
    const float delta = std::min(realDeltaSeconds, time_.maximumDeltaTime) * scale;
    time_.deltaTime = delta;
    accumulator_ += delta;
    const double frameStart = time_.time;

    fixedPhase();

    time_.time = frameStart + delta;
    ++time_.frameCount;

    forEachSubsystem([&](Subsystem& s) { s.input(); });
    runPendingStarts();
    {
        const std::size_t n = updateList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // enableCalled_ is exactly "enabled, active and not destroyed".
            Component* c = updateList_[i];
            if (c && c->enableCalled_ && c->started_) c->update();
        }
    }
    routines_.setClock(time_.time, time_.unscaledTime);
    routines_.tickFrame();
    delayed_.run(time_.time, [this](const void* owner, Name name, const Arg& arg) {
        dispatchDelayedCall(owner, name, arg);
    });
    forEachSubsystem([&](Subsystem& s) { s.animate(time_.deltaTime); });
    {
        const std::size_t n = lateList_.size();
        for (std::size_t i = 0; i < n; ++i) {
            // enableCalled_ is exactly "enabled, active and not destroyed".
            Component* c = lateList_[i];
            if (c && c->enableCalled_ && c->started_) c->lateUpdate();
        }
    }
    forEachSubsystem([&](Subsystem& s) { s.render(); });
    endOfFrame();
    inFrame_ = false;
}

void World::dispatchDelayedCall(const void* owner, Name name, const Arg& arg) {
    // The owner is still alive: destroying a component cancels its pending calls.
    auto* c = const_cast<Component*>(static_cast<const Component*>(owner));
    if (c->destroyed_ || !c->object_->activeInHierarchy()) return;
    c->callOperation(name, arg);
}

void World::endOfFrame() {
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (!it->object) {
            it = timedDestroys_.erase(it);
        } else if (it->due <= time_.time) {
            SceneObject* o = it->object.get();
            it = timedDestroys_.erase(it);
            if (!o->destroyRequested_) {
                o->destroyRequested_ = true;
                destroyQueue_.push_back(o);
            }
        } else {
            ++it;
        }
    }
    // onDestroy may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentDestroyQueue_);
        for (Component* c : comps) {
            SceneObject* owner = c->object_;
            destroyComponentNow(c);
            auto& list = owner->components_;
            std::erase_if(list, [c](const auto& p) { return p.get() == c; });
        }
        std::vector<SceneObject*> objs;
        objs.swap(destroyQueue_);
        std::vector<std::weak_ptr<SceneObject>> alive;
        for (SceneObject* o : objs)
            alive.push_back(o->weak_from_this());
        for (auto& w : alive) {
            if (auto o = w.lock()) destroyNow(o.get());
        }
    }
    compactUpdateList();

    for (auto& load : loads_) {
        if (load->isDone) continue;
        if (load->progress < 0.9f) {
            load->progress = std::min(0.9f, load->progress + 0.9f / kAsyncLoadFrames);
        } else if (load->allowSceneActivation && pendingScene_.empty()) {
            pendingScene_ = load->scene;
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
    std::erase_if(loads_, [](const auto& l) { return l->isDone; });

    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        performSceneLoad(name);
    }
    forEachSubsystem([&](Subsystem& s) { s.frameEnd(); });
    input_.endFrame();
}

void World::advance(float seconds, float frameSeconds) {
    const int frames = std::max(1, static_cast<int>(std::lround(seconds / frameSeconds)));
    runFrames(frames, frameSeconds);
}

void World::runFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i)
        step(frameSeconds);
}

std::string World::digest() const {
    Digest d;
    d.add(activeScene_);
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
    for (const Subsystem* s : subsystems_)
        s->digest(d);
    return d.hex();
}

}  // namespace engine
