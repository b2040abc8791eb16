#pragma once
// Owns the running routines, resumes them in their frame phase, and stops them by name, by
// id or by owner. A routine that stops itself or its owner while running is torn down only
// after it has suspended, never from inside its own frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/Routine.h"
#include "engine/script/RoutineId.h"

namespace engine {

class RoutineScheduler {
  public:
    using Owner = const void*;

    // Ended routines' entries are kept for the next ones, up to this many.
    static constexpr std::size_t kMaxSpareEntries = 256;

    RoutineScheduler() { spare_.reserve(kMaxSpareEntries); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // The clock the waits are measured on; the frame loop sets it before each phase.
    void setClock(double gameTime, double realTime) {
        gameTime_ = gameTime;
        realTime_ = realTime;
    }

    // Runs the routine at once up to its first wait. Returns 0 when it finished right away.
    // The name is copied into the room an ended routine's entry left, so a long name
    // allocates only the first time.
    RoutineId start(Owner owner, std::string_view name, Routine routine);

    void stop(RoutineId id);
    void stop(Owner owner, std::string_view name);  // every routine of the owner with that name
    void stopAll(Owner owner);
    void stopEverything();

    bool isRunning(RoutineId id) const;
    bool isRunning(Owner owner, std::string_view name) const;
    std::size_t countFor(Owner owner) const;
    std::size_t size() const;

    // Where a routine that ended in an exception is reported (the frame loop logs it).
    void setErrorReporter(std::function<void(const std::string&)> report) {
        onError_ = std::move(report);
    }

    // The frame loop calls this as each frame begins; waits are counted in these frames.
    void beginFrame() { ++frame_; }
    void tickFixedStep();  // after each physics step
    void tickFrame();      // once per frame, after updates

  private:
    struct Entry {
        RoutineId id = 0;
        Owner owner = nullptr;
        std::string name;
        Routine::Handle root;
        std::vector<Routine::Handle> stack;  // root first, innermost nested routine last
        WaitKind kind = WaitKind::NextFrame;
        double due = 0.0;
        std::function<bool()> until;
        std::uint64_t armedFrame = 0;
        std::uint64_t armedFixed = 0;
        bool dead = false;
    };

    void resume(Entry& e);
    void arm(Entry& e, Routine::Wait& wait);
    bool due(const Entry& e) const;
    void purge();
    static void recycle(Entry& e);
    void report(const std::string& message);

    std::vector<std::unique_ptr<Entry>> entries_;
    std::vector<std::unique_ptr<Entry>> dead_;   // purge()'s list, kept for its capacity
    std::vector<std::unique_ptr<Entry>> spare_;  // ended entries, cleared, with their capacity
    RoutineId nextId_ = 1;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    std::uint64_t frame_ = 0;
    std::uint64_t fixed_ = 0;
    std::function<void(const std::string&)> onError_;
    int running_ = 0;  // depth of resumes in progress; purging waits until it is 0
};

}  // namespace engine
