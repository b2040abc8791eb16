/*
 * Drives coroutines through the frame loop: start() runs one up to its first timed wait, arm()
 * records that wait against the current clock and counters, and the tick functions resume the
 * entries whose wait is over. Stopping only marks an entry dead. purge() destroys the frames and
 * keeps their entries for reuse; it is called only while running_ is 0, so a routine that stops
 * itself does not have its frame destroyed under it.
 */
#include "engine/script/RoutineScheduler.h"

#include <algorithm>
#include <exception>

namespace engine {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e->root) e->root.destroy();
    }
}

RoutineId RoutineScheduler::start(Owner owner, std::string_view name, Routine routine) {
    if (!routine.valid()) return 0;
    std::unique_ptr<Entry> entry;
    if (spare_.empty()) {
        entry = std::make_unique<Entry>();
    } else {
        entry = std::move(spare_.back());
        spare_.pop_back();
    }
    entry->id = nextId_++;
    entry->owner = owner;
    entry->name.assign(name);
    // Takes the frame over; otherwise the parameter's destructor would destroy it on return.
    entry->root = routine.release();
    entry->stack.push_back(entry->root);
    // Refers to the heap entry, not the vector slot, so it stays good when the routine starts
    // others and entries_ grows.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    resume(e);
    // Read before purge(), which may recycle this entry and reset its id.
    RoutineId id = e.dead ? 0 : e.id;
    if (running_ == 0) purge();
    return id;
}

// Steps the innermost frame until it meets a timed wait or the stack is empty. With root awaiting
// a child, the stack is [root, child]; when the child ends it is popped and root goes on within
// the same call.
void RoutineScheduler::resume(Entry& e) {
    while (!e.dead) {
        Routine::Handle h = e.stack.back();
        ++running_;
        h.resume();
        --running_;
        if (e.dead) return;
        // An error in a nested routine ends the whole stack; the awaiting routine does not get to
        // catch it.
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& ex) {
                report("routine " + e.name + " stopped: " + ex.what());
            } catch (...) {
                report("routine " + e.name + " stopped by an unknown error");
            }
            e.dead = true;
            return;
        }
        if (h.done()) {
            e.stack.pop_back();
            if (e.stack.empty()) {
                e.dead = true;
                return;
            }
            continue;  // the awaiting routine goes on at once
        }
        Routine::Wait& wait = h.promise().wait;
        if (wait.kind == WaitKind::Nested) {
            e.stack.push_back(wait.nested);
            continue;  // a nested routine starts at once
        }
        arm(e, wait);
        return;
    }
}

void RoutineScheduler::recycle(Entry& e) {
    // A fresh entry's fields, keeping the room of the name and the stack.
    std::string name = std::move(e.name);
    std::vector<Routine::Handle> stack = std::move(e.stack);
    // Also clears dead, without which a reused entry would never resume, and drops the old
    // condition with its captures.
    e = Entry{};
    name.clear();
    stack.clear();
    e.name = std::move(name);
    e.stack = std::move(stack);
}

void RoutineScheduler::report(const std::string& message) {
    if (onError_) onError_(message);
}

void RoutineScheduler::arm(Entry& e, Routine::Wait& wait) {
    e.kind = wait.kind;
    e.armedFrame = frame_;
    e.armedFixed = fixed_;
    e.until = std::move(wait.until);
    switch (wait.kind) {
        case WaitKind::GameSeconds:
            // Counted from the clock last set: a wait of 0.5 armed at 10.0 is due at 10.5, and
            // resumes in the first frame at or past that.
            e.due = gameTime_ + wait.seconds;
            break;
        case WaitKind::RealSeconds:
            e.due = realTime_ + wait.seconds;
            break;
        default:
            e.due = 0.0;
            break;
    }
}

bool RoutineScheduler::due(const Entry& e) const {
    if (frame_ <= e.armedFrame) return false;  // nothing resumes in the frame it waited in
    switch (e.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return gameTime_ >= e.due;
        case WaitKind::RealSeconds:
            return realTime_ >= e.due;
        case WaitKind::Until:
            // An empty condition counts as met.
            return !e.until || e.until();
        default:
            // Fixed-step waits end up here; tickFixedStep() resumes those itself.
            return false;
    }
}

void RoutineScheduler::tickFixedStep() {
    ++fixed_;
    // Routines started during the pass lie past n; start() has already run them to their first
    // wait.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        // A wait armed at step 5 resumes at step 6, not again in the same step.
        if (!e.dead && e.kind == WaitKind::FixedStep && fixed_ > e.armedFixed) resume(e);
    }
    if (running_ == 0) purge();
}

void RoutineScheduler::tickFrame() {
    // A routine that waited during this frame (its update, or this very pass) goes on in
    // the next frame, not this one: see beginFrame().
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.dead && e.kind != WaitKind::FixedStep && due(e)) resume(e);
    }
    if (running_ == 0) purge();
}

// When called from inside a routine, this only marks the entry; the outermost start or tick purges
// it afterwards.
void RoutineScheduler::stop(RoutineId id) {
    for (auto& e : entries_) {
        if (e->id == id) e->dead = true;
    }
    if (running_ == 0) purge();
}

void RoutineScheduler::stop(Owner owner, std::string_view name) {
    for (auto& e : entries_) {
        if (e->owner == owner && e->name == name) e->dead = true;
    }
    if (running_ == 0) purge();
}

void RoutineScheduler::stopAll(Owner owner) {
    for (auto& e : entries_) {
        if (e->owner == owner) e->dead = true;
    }
    if (running_ == 0) purge();
}

void RoutineScheduler::stopEverything() {
    for (auto& e : entries_)
        e->dead = true;
    if (running_ == 0) purge();
}

bool RoutineScheduler::isRunning(RoutineId id) const {
    // An entry marked dead but not yet purged no longer counts as running.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->id == id && !e->dead; });
}

bool RoutineScheduler::isRunning(Owner owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
        return e->owner == owner && e->name == name && !e->dead;
    });
}

std::size_t RoutineScheduler::countFor(Owner owner) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const auto& e) { return e->owner == owner && !e->dead; }));
}

std::size_t RoutineScheduler::size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

void RoutineScheduler::purge() {
    // Destroying a frame runs destructors that may stop further routines: collect first,
    // into a list kept from frame to frame so a steady frame allocates nothing.
    auto live = entries_.begin();
    // Live entries slide forward in their old order, so routines keep resuming in the order they
    // were started.
    for (auto& e : entries_) {
        if (e->dead) {
            dead_.push_back(std::move(e));
        } else {
            if (&*live != &e) *live = std::move(e);
            ++live;
        }
    }
    if (dead_.empty()) return;
    entries_.erase(live, entries_.end());
    // Keeps a stop() made by a frame's destructor from purging again while dead_ is being walked;
    // what it marks waits for the next purge.
    ++running_;
    for (auto& e : dead_) {
        if (e->root) e->root.destroy();  // nested frames are owned by the frames awaiting them
    }
    for (auto& e : dead_) {
        // Entries past the limit are freed by the clear below.
        if (spare_.size() >= kMaxSpareEntries) break;
        recycle(*e);
        spare_.push_back(std::move(e));
    }
    dead_.clear();
    --running_;
}

}  // namespace engine
