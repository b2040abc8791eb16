/*
 * Hands out effect objects by name and reuses finished ones instead of building more.
 * registerPooled ties a name to a template that calls take(), so each spawn through the resources
 * goes through the pool. take() prefers a resting copy, builds a new one while there is room, and
 * otherwise restarts one that is still playing.
 */
#include "game/effects/EffectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/effects/PooledBurst.h"

EffectPool::EffectPool(engine::World& world) : world_(world) {}

// Registering a name again replaces its builder but keeps the existing copies in use. The template
// holds pointers to this pool and to the kind, so both must stay in place for as long as it can be
// called.
void EffectPool::registerPooled(engine::Resources& resources, std::string_view name, Build build) {
    auto it =
        std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) { return k.name == name; });
    if (it == kinds_.end()) it = kinds_.insert(kinds_.end(), Kind{std::string(name), {}, {}, 0});
    it->build = std::move(build);
    // Two pointers: small enough for the template to hold without an allocation of its own,
    // so copying it at each spawn allocates nothing either.
    Kind* kind = &*it;
    resources.registerTemplate(std::string(name),
                               [this, kind](engine::World&) { return take(*kind); });
}

// Counts only copies that still exist, since dead references stay listed until the next take(). An
// unknown name gives 0.
std::size_t EffectPool::copies(std::string_view name) const {
    for (const Kind& k : kinds_) {
        if (k.name == name) {
            return static_cast<std::size_t>(std::count_if(
                k.copies.begin(), k.copies.end(), [](const Copy& c) { return bool(c.burst); }));
        }
    }
    return 0;
}

engine::SceneObject* EffectPool::take(Kind& kind) {
    // Copies go with the scene that held them.
    std::erase_if(kind.copies, [](const Copy& c) { return !c.burst; });
    PooledBurst* chosen = nullptr;
    for (const Copy& c : kind.copies) {
        if (c.burst->resting()) {
            chosen = c.burst.get();
            break;
        }
    }
    if (!chosen && kind.copies.size() >= kMostCopies) {
        // Restarts take turns through the list: with 4 copies, a counter at 6 picks index 2 and
        // the next restart picks index 3.
        chosen = kind.copies[kind.nextToRestart % kind.copies.size()].burst.get();
        ++kind.nextToRestart;
    }
    if (chosen) {
        engine::SceneObject& o = chosen->object();
        // Where a fresh copy would be: at the origin, on its own.
        if (o.transform().parent()) o.transform().setParent(nullptr, false);
        o.transform().setPosition(glm::vec3(0.0f));
        o.transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        chosen->wake();
        return &o;
    }
    engine::SceneObject* made = kind.build ? kind.build(world_) : nullptr;
    PooledBurst* burst = made ? made->getComponent<PooledBurst>() : nullptr;
    // The object is still returned, but it is not recorded, so it is never reused or counted. A
    // missing builder also ends here, with null.
    if (!burst) {
        engine::Log::error("effect \"" + kind.name + "\" was built without a PooledBurst");
        return made;
    }
    kind.copies.push_back({engine::Ref<PooledBurst>(burst)});
    return made;
}
