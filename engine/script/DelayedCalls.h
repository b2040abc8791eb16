#pragma once
// Delayed calls by operation name, in game time: invoke("Ready", 0.4f). A component can cancel
// all of its pending calls at once, which many hit reactions rely on.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/script/Arg.h"
#include "engine/script/Name.h"

namespace engine {

class DelayedCalls {
  public:
    using Owner = const void*;
    using Dispatch = std::function<void(Owner, Name, const Arg&)>;

    // repeatEvery > 0 calls again every that many seconds until cancelled.
    void add(Owner owner, Name name, double due, Arg arg = {}, double repeatEvery = 0.0);
    void cancel(Owner owner);
    void cancel(Owner owner, Name name);
    bool pending(Owner owner, Name name) const;
    bool pending(Owner owner) const;
    std::size_t size() const { return calls_.size(); }

    // Makes every call due at `now`, earliest first (ties in the order they were made).
    // Calls made while running wait for the next run even when already due.
    void run(double now, const Dispatch& dispatch);

  private:
    struct Call {
        Owner owner;
        Name name;
        double due;
        Arg arg;
        double repeatEvery;
        std::uint64_t seq;
    };
    std::vector<Call> calls_;
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
