/*
 * Keeps named calls until they are due, then dispatches them one by one, earliest first and, on a
 * tie, in the order added.
 */
#include "engine/script/DelayedCalls.h"

#include <algorithm>

namespace engine {

void DelayedCalls::add(Owner owner, Name name, double due, Arg arg, double repeatEvery) {
    calls_.push_back(Call{owner, name, due, std::move(arg), repeatEvery, nextSeq_++});
}

void DelayedCalls::cancel(Owner owner) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner; });
}

void DelayedCalls::cancel(Owner owner, Name name) {
    std::erase_if(calls_, [&](const Call& c) { return c.owner == owner && c.name == name; });
}

bool DelayedCalls::pending(Owner owner, Name name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.owner == owner && c.name == name; });
}

bool DelayedCalls::pending(Owner owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return c.owner == owner; });
}

void DelayedCalls::run(double now, const Dispatch& dispatch) {
    // Calls added during this run get a number at or past the fence and wait for the next run, so
    // one that re-adds itself cannot loop forever.
    const std::uint64_t fence = nextSeq_;
    for (;;) {
        auto next = calls_.end();
        for (auto it = calls_.begin(); it != calls_.end(); ++it) {
            if (it->seq >= fence || it->due > now) continue;
            if (next == calls_.end() || it->due < next->due ||
                (it->due == next->due && it->seq < next->seq)) {
                next = it;
            }
        }
        if (next == calls_.end()) return;
        Call call = std::move(*next);
        calls_.erase(next);
        // Queued before dispatch, so the callback can cancel its own repeat. Counting from the due
        // time avoids drift: due 1.0, every 0.5, run at 1.2 gives 1.5.
        if (call.repeatEvery > 0.0) {
            add(call.owner, call.name, call.due + call.repeatEvery, call.arg, call.repeatEvery);
        }
        dispatch(call.owner, call.name, call.arg);
    }
}

}  // namespace engine
