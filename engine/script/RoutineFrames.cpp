#include "engine/script/RoutineFrames.h"

#include <array>
#include <new>
#include <thread>

namespace engine::routineframes {
namespace {

constexpr std::size_t kClasses = kLargestKept / kGranule;

// A resting frame holds the link to the next one of its size.
struct Resting {
    Resting* next;
};

struct Keep {
    std::array<Resting*, kClasses> heads{};
    std::size_t bytes = 0;
};

// Trivially destructible, so a routine ended while statics are torn down still finds it.
Keep keep;

bool onOwnerThread() {
    static const std::thread::id owner = std::this_thread::get_id();
    return std::this_thread::get_id() == owner;
}

// The size class of a frame: 1 for up to one granule, and so on.
std::size_t classOf(std::size_t size) {
    return (size + kGranule - 1) / kGranule;
}

}  // namespace

void* take(std::size_t size) {
    const std::size_t c = classOf(size);
    if (c == 0 || c > kClasses) return ::operator new(size);
    if (onOwnerThread()) {
        if (Resting* r = keep.heads[c - 1]) {
            keep.heads[c - 1] = r->next;
            keep.bytes -= c * kGranule;
            return r;
        }
    }
    // Made at the full size of its class, so it can serve any frame of that class later.
    return ::operator new(c* kGranule);
}

void give(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    const std::size_t c = classOf(size);
    if (c == 0 || c > kClasses || !onOwnerThread() ||
        keep.bytes + c * kGranule > kMaxRestingBytes) {
        ::operator delete(frame);
        return;
    }
    auto* r = static_cast<Resting*>(frame);
    r->next = keep.heads[c - 1];
    keep.heads[c - 1] = r;
    keep.bytes += c * kGranule;
}

std::size_t restingBytes() {
    return keep.bytes;
}

}  // namespace engine::routineframes
