#pragma once
// A class-wide event: handlers are added and removed by key (usually the listening
// component); removing a key that was never added does nothing. Raising works on a snapshot,
// so a handler may add or remove handlers, its own included, while the event is raised.
#include <algorithm>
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
        handlers_.push_back(Slot{key, std::make_shared<Handler>(std::move(handler))});
    }
    void remove(const void* key) {
        std::erase_if(handlers_, [&](const Slot& s) { return s.key == key; });
    }
    bool has(const void* key) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [&](const Slot& s) { return s.key == key; });
    }
    void raise(Args... args) const {
        std::vector<Slot> snapshot = handlers_;
        for (const Slot& s : snapshot) {
            // A handler removed by an earlier handler of this same raise is skipped.
            bool stillThere = std::any_of(handlers_.begin(), handlers_.end(),
                                          [&](const Slot& h) { return h.fn == s.fn; });
            if (stillThere) (*s.fn)(args...);
        }
    }
    std::size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }
    void clear() { handlers_.clear(); }

  private:
    struct Slot {
        const void* key;
        std::shared_ptr<Handler> fn;
    };
    std::vector<Slot> handlers_;
};

}  // namespace engine
