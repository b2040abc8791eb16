/*
 * Turns Bullet's contact manifolds into enter and exit calls on components. After a step,
 * collect() gathers the touching collider pairs into current_, compares them with previous_ and
 * queues the differences in events_; report() then delivers each event to both sides. Pairs are
 * ordered by creation order, so the same two colliders give the same key whichever way round
 * Bullet lists them. Handlers run only inside report(), where they may destroy colliders, so
 * forget() blanks queued events instead of removing them.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsEntry.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Bullet keeps a contact point from a couple of centimetres apart, and its solver already
// slows a body over that gap: counting those points as touching reports the impact at the
// speed it came in with, and keeps resting contacts from flickering.
const btScalar kTouchDistance = gContactBreakingThreshold;

// A dynamic body gives the velocity saved as the step began, because by the time contacts are read
// the solver has already changed the current one. A static collider counts as still unless game
// code has moved it, and a collider without an entry gives zero.
glm::vec3 velocityOf(const PhysicsEntry* e) {
    if (!e) return glm::vec3(0.0f);
    switch (e->kind) {
        case PhysicsEntry::Kind::Dynamic:
            return e->stepVelocity;
        case PhysicsEntry::Kind::Static:
            if (!e->movedStatic) return glm::vec3(0.0f);
            [[fallthrough]];
        default:
            return toGlm(e->object->getLinearVelocity());
    }
}

// Orders by the first key, then by the second: (3, 5) comes before (3, 9), and both come before
// (4, 1).
bool keyLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

// A collider carried by a body is reported as the body's object, so a hit on a child part names
// the object that moves.
SceneObject* reportedObject(Collider* c) {
    Rigidbody* body = c->attachedRigidbody();
    return body ? &body->object() : &c->object();
}

}  // namespace

// Fills current_ in manifold order, unsorted, because collect() compares that order with the last
// step's. Point, normal and velocities stay unset until describe().
void ContactTracker::gather(btDispatcher& dispatcher) {
    current_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        const PhysicsEntry* ea = PhysicsEntry::of(manifold->getBody0());
        const PhysicsEntry* eb = PhysicsEntry::of(manifold->getBody1());
        if (!ea || !eb) continue;
        // A pair is keyed by its two colliders' creation orders, which no other collider
        // shares: two bodies touching the same collider are two pairs, each reported.
        auto add = [&](Collider* ca, Collider* cb) {
            // With orders 7 and 3 the pair is swapped: a becomes the collider with key 3 and b the
            // one with key 7. The flag lets describe() match the colliders to the manifold's
            // bodies again.
            const std::uint64_t ka = ca->creationOrder();
            const std::uint64_t kb = cb->creationOrder();
            Pair p;
            p.manifold = manifold;
            p.trigger = ea->trigger || eb->trigger;
            p.swapped = ka > kb;
            p.a = p.swapped ? cb : ca;
            p.b = p.swapped ? ca : cb;
            p.keyA = p.swapped ? kb : ka;
            p.keyB = p.swapped ? ka : kb;
            current_.push_back(p);
        };
        if (!ea->compound && !eb->compound) {
            // One collider on each side: one pair at most.
            Collider* ca = ea->partAt(0);
            Collider* cb = eb->partAt(0);
            if (!ca || !cb) continue;
            for (int i = 0; i < count; ++i) {
                if (manifold->getContactPoint(i).getDistance() <= kTouchDistance) {
                    add(ca, cb);
                    break;
                }
            }
            continue;
        }
        // A compound's contact points can belong to different children, so one manifold may yield
        // several pairs. Duplicates are searched for only from this index on, among the pairs this
        // manifold added.
        const std::size_t first = current_.size();
        for (int i = 0; i < count; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (pt.getDistance() > kTouchDistance) continue;
            Collider* ca = ea->partAt(pt.m_index0);
            Collider* cb = eb->partAt(pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            const bool seen =
                std::any_of(current_.begin() + first, current_.end(), [&](const Pair& p) {
                    return (p.a == ca && p.b == cb) || (p.a == cb && p.b == ca);
                });
            if (!seen) add(ca, cb);
        }
    }
}

// Averages the touching points that belong to this pair, skipping those of other children in the
// same manifold. It reads the manifold, so it must run in the step that gathered the pair.
void ContactTracker::describe(Pair& p) {
    const btPersistentManifold& m = *p.manifold;
    const PhysicsEntry* e0 = PhysicsEntry::of(m.getBody0());
    const PhysicsEntry* e1 = PhysicsEntry::of(m.getBody1());
    Collider* first = p.swapped ? p.b : p.a;  // the collider on the manifold's first body
    Collider* second = p.swapped ? p.a : p.b;
    int points = 0;
    glm::vec3 point(0.0f), normal(0.0f);
    for (int i = 0; i < m.getNumContacts(); ++i) {
        const btManifoldPoint& pt = m.getContactPoint(i);
        if (pt.getDistance() > kTouchDistance) continue;
        if (e0->partAt(pt.m_index0) != first || e1->partAt(pt.m_index1) != second) continue;
        ++points;
        point += toGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
        normal += toGlm(pt.m_normalWorldOnB);
    }
    // Normals that cancel out or are missing have no direction to normalise; straight up stands in
    // for them and avoids a division by zero.
    p.point = points > 0 ? point / static_cast<float>(points) : point;
    const float len = glm::length(normal);
    // Bullet's normal points from the second body to the first.
    p.normal = len > 0.0f ? normal / len : glm::vec3(0, 1, 0);
    if (p.swapped) p.normal = -p.normal;
    p.velocityA = velocityOf(p.a->entry_);
    p.velocityB = velocityOf(p.b->entry_);
}

void ContactTracker::collect(btDispatcher& dispatcher) {
    gather(dispatcher);
    // Cleared before the early return below, so a step without changes leaves report() nothing to
    // send.
    events_.clear();
    // Manifolds keep their order from step to step: the same pairs in the same order means
    // nothing began or ended, and the sort can wait for a step where something did.
    if (current_.size() == lastKeys_.size() &&
        std::equal(current_.begin(), current_.end(), lastKeys_.begin(),
                   [](const Pair& p, const Keys& k) { return p.keyA == k.a && p.keyB == k.b; })) {
        return;
    }
    // Saved before the sort, since the comparison above needs manifold order.
    lastKeys_.clear();
    for (const Pair& p : current_)
        lastKeys_.push_back({p.keyA, p.keyB});

    std::sort(current_.begin(), current_.end(),
              [](const Pair& x, const Pair& y) { return keyLess(x.keyA, x.keyB, y.keyA, y.keyB); });
    // Merges two lists sorted by key; previous_ is sorted because it was an earlier step's
    // current_. With previous (1,2), (3,7) and current (1,2), (2,5), the first pair matches, (2,5)
    // is queued as an enter and (3,7) as an exit.
    std::size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() ||
            (i < previous_.size() &&
             keyLess(previous_[i].keyA, previous_[i].keyB, current_[j].keyA, current_[j].keyB))) {
            events_.push_back({previous_[i++], false});
        } else if (i == previous_.size() || keyLess(current_[j].keyA, current_[j].keyB,
                                                    previous_[i].keyA, previous_[i].keyB)) {
            describe(current_[j]);
            events_.push_back({current_[j++], true});
        } else {
            // The pair is in both lists, so it neither began nor ended.
            ++i;
            ++j;
        }
    }
    // An exit tells where the contact was when it began, with the velocities now.
    for (Event& e : events_) {
        if (e.enter) continue;
        e.pair.velocityA = velocityOf(e.pair.a->entry_);
        e.pair.velocityB = velocityOf(e.pair.b->entry_);
    }
    previous_.swap(current_);
}

void ContactTracker::report() {
    for (std::size_t k = 0; k < events_.size(); ++k) {
        deliver(k, true);
        deliver(k, false);
    }
    events_.clear();
}

// Calls the hooks for one side of an event, on the collider's own object and then on its body's
// object if that is another one. The event is looked up by index again before each call, as a
// handler may have led to forget() blanking it.
void ContactTracker::deliver(std::size_t k, bool toA) {
    auto alive = [this, k] { return events_[k].pair.a && events_[k].pair.b; };
    if (!alive()) return;
    Collider* self = toA ? events_[k].pair.a : events_[k].pair.b;
    SceneObject* targets[2] = {&self->object(), nullptr};
    if (Rigidbody* body = self->attachedRigidbody(); body && &body->object() != targets[0]) {
        targets[1] = &body->object();
    }
    // Handlers may destroy things: hold the objects, check the pair before every call.
    std::shared_ptr<SceneObject> keep[2];
    for (int t = 0; t < 2; ++t) {
        if (targets[t]) keep[t] = targets[t]->shared_from_this();
    }
    for (SceneObject* target : targets) {
        if (!target) continue;
        // The size is read again on each turn because a handler may add or remove components; the
        // shared pointer keeps the current one alive through its own call.
        for (std::size_t i = 0; i < target->components().size(); ++i) {
            if (!alive()) return;
            std::shared_ptr<Component> c = target->components()[i];
            if (!c->isActiveAndEnabled()) continue;
            const Event& ev = events_[k];
            Collider* other = toA ? ev.pair.b : ev.pair.a;
            if (ev.pair.trigger) {
                if (ev.enter) {
                    c->onTriggerEnter(*other);
                } else {
                    c->onTriggerExit(*other);
                }
                continue;
            }
            Collision collision;
            collision.collider = other;
            collision.object = reportedObject(other);
            collision.point = ev.pair.point;
            // Each side gets the normal pointing towards itself and the other's velocity minus its
            // own. If a falls at (0,-5,0) onto a resting b, a receives (0,5,0) and b receives
            // (0,-5,0).
            collision.normal = toA ? ev.pair.normal : -ev.pair.normal;
            collision.relativeVelocity =
                toA ? ev.pair.velocityB - ev.pair.velocityA : ev.pair.velocityA - ev.pair.velocityB;
            if (ev.enter) {
                c->onCollisionEnter(collision);
            } else {
                c->onCollisionExit(collision);
            }
        }
    }
}

void ContactTracker::forget(const Collider* c) {
    // Without this, a collider that leaves and returns to the same contacts before the next
    // collect() would look unchanged and get no new enter.
    lastKeys_.clear();
    std::erase_if(previous_, [c](const Pair& p) { return p.a == c || p.b == c; });
    // Blanked in place, because report() may be walking this list by index and erasing would shift
    // the events still to come.
    for (Event& e : events_) {
        if (e.pair.a == c || e.pair.b == c) {
            e.pair.a = nullptr;
            e.pair.b = nullptr;
        }
    }
}

// Drops everything without exits; pairs still touching at the next collect() are reported as
// beginning.
void ContactTracker::clear() {
    lastKeys_.clear();
    previous_.clear();
    current_.clear();
    events_.clear();
}

}  // namespace engine
