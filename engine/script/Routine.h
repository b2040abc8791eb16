#pragma once
// Timed routines as C++20 coroutines. A routine suspends on one of the waits below and the
// scheduler resumes it in the matching phase of the frame loop:
//   co_await waitSeconds(0.4f);      game seconds (stretched by slow motion, frozen by pause)
//   co_await waitRealSeconds(1.0f);  real seconds (runs through pause and slow motion)
//   co_await nextFrame();            the next frame's routine phase
//   co_await nextFixedStep();        right after the next physics step
//   co_await waitUntil([&] { ... }); the first frame the condition holds
//   co_await otherRoutine();         runs a nested routine to its end
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/script/RoutineFrames.h"

namespace engine {

enum class WaitKind { NextFrame, GameSeconds, RealSeconds, FixedStep, Until, Nested };

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Wait {
        WaitKind kind = WaitKind::NextFrame;
        double seconds = 0.0;
        std::function<bool()> until;
        Handle nested;
    };

    struct promise_type {
        Wait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames are kept for reuse (RoutineFrames.h).
        static void* operator new(std::size_t size) { return routineframes::take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            routineframes::give(frame, size);
        }
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it nested: the awaiting routine resumes when it ends. The
    // awaiting frame keeps ownership, so stopping the outer routine also ends the inner one.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        void await_suspend(Handle parent) noexcept {
            parent.promise().wait = Wait{WaitKind::Nested, 0.0, {}, child};
        }
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & { return NestedAwaiter{handle_}; }
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct WaitAwaiter {
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

inline WaitAwaiter waitSeconds(float seconds) {
    return WaitAwaiter{{WaitKind::GameSeconds, seconds, {}, {}}};
}
inline WaitAwaiter waitRealSeconds(float seconds) {
    return WaitAwaiter{{WaitKind::RealSeconds, seconds, {}, {}}};
}
inline WaitAwaiter nextFrame() {
    return WaitAwaiter{{WaitKind::NextFrame, 0.0, {}, {}}};
}
inline WaitAwaiter nextFixedStep() {
    return WaitAwaiter{{WaitKind::FixedStep, 0.0, {}, {}}};
}
inline WaitAwaiter waitUntil(std::function<bool()> condition) {
    return WaitAwaiter{{WaitKind::Until, 0.0, std::move(condition), {}}};
}

}  // namespace engine
