#pragma once
// A class-wide event: handlers are added and removed by key (usually the listening
// component); removing a key that was never added does nothing. Raising works on a snapshot,
// so a handler may add or remove handlers, its own included, while the event is raised: a
// handler removed during a raise is not called later in it, one added during a raise is
// first called by the next raise. Raising allocates nothing.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    void add(const void* key, Handler handler) {
        handlers_.push_back(Slot{key, std::make_shared<Handler>(std::move(handler)), false});
    }
    void remove(const void* key) {
        if (raising_ == 0) {
            std::erase_if(handlers_, [&](const Slot& s) { return s.key == key; });
            return;
        }
        // A running handler may be the one removed: it stays alive until the raise ends.
        for (Slot& s : handlers_) {
            if (s.key == key && !s.removed) {
                s.removed = true;
                removedDuringRaise_ = true;
            }
        }
    }
    bool has(const void* key) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [&](const Slot& s) { return s.key == key && !s.removed; });
    }
    void raise(Args... args) const {
        RaiseScope scope(*this);
        // Handlers added during this raise sit past `count`; the slots before it never move
        // their handler, so a handler removed while it runs is still there to finish.
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].removed) continue;
            Handler* h = handlers_[i].fn.get();
            (*h)(args...);
        }
    }
    std::size_t size() const {
        return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                                      [](const Slot& s) { return !s.removed; }));
    }
    bool empty() const { return size() == 0; }
    void clear() {
        if (raising_ == 0) {
            handlers_.clear();
            return;
        }
        for (Slot& s : handlers_)
            s.removed = true;
        removedDuringRaise_ = !handlers_.empty();
    }

  private:
    struct Slot {
        const void* key;
        std::shared_ptr<Handler> fn;
        bool removed;
    };
    // Counts nested raises; the outermost one drops what was removed meanwhile.
    struct RaiseScope {
        explicit RaiseScope(const Event& e) : event(e) { ++event.raising_; }
        ~RaiseScope() {
            if (--event.raising_ == 0 && event.removedDuringRaise_) {
                event.removedDuringRaise_ = false;
                std::erase_if(event.handlers_, [](const Slot& s) { return s.removed; });
            }
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;
        const Event& event;
    };
    // Mutable because raising is a const act that may end with dropping removed slots.
    mutable std::vector<Slot> handlers_;
    mutable int raising_ = 0;
    mutable bool removedDuringRaise_ = false;
};

}  // namespace engine
