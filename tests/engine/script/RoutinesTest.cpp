/*
 * Drives coroutines started on a component through the world's frames and looks at what they did
 * and when. Each routine appends a word to its component's steps around every wait, so the list
 * shows which waits have ended. The tests advance the world by hand, in single steps or in
 * seconds, and change the time scale to tell game time from real time. Stopping, deactivation,
 * destruction and exceptions are checked through the steps and through the number of routines the
 * world still holds.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/script/RoutineScheduler.h"
#include "tests/support/Recorder.h"

using engine::Routine;
using engine::World;

namespace {
struct Runner : engine::Component {
    KE_COMPONENT(Runner, engine::Component)
  public:
    std::vector<std::string> steps;
};

// Goes through the kinds of wait one after another. The coroutine keeps only references to the
// runner and the flag, so both must outlive it.
Routine waitsOfEveryKind(Runner& r, bool& flag) {
    r.steps.push_back("begin");
    co_await engine::nextFrame();
    r.steps.push_back("frame");
    co_await engine::waitSeconds(0.5f);
    r.steps.push_back("seconds");
    co_await engine::waitRealSeconds(0.5f);
    r.steps.push_back("real");
    co_await engine::nextFixedStep();
    r.steps.push_back("fixed");
    co_await engine::waitUntil([&] { return flag; });
    r.steps.push_back("until");
}

Routine inner(Runner& r) {
    r.steps.push_back("inner.begin");
    co_await engine::waitSeconds(0.1f);
    r.steps.push_back("inner.end");
}

// Awaiting another routine holds this one until the inner one has ended, its own waits included.
Routine outer(Runner& r) {
    r.steps.push_back("outer.begin");
    co_await inner(r);
    r.steps.push_back("outer.end");
}

// The tag is taken by value so that the coroutine keeps its own string. Callers pass a literal,
// which makes a temporary that is gone by the time the routine resumes.
Routine forever(Runner& r, std::string tag) {
    for (;;) {
        r.steps.push_back(tag);
        co_await engine::nextFrame();
    }
}

Routine untilFlag(Runner& r, const bool& flag) {
    co_await engine::waitUntil([&] { return flag; });
    r.steps.push_back("until");
}

Routine once(Runner& r) {
    r.steps.push_back("once");
    co_await engine::nextFrame();
    r.steps.push_back("once.end");
}

// Throws only after a first wait, so the exception comes up while the world is running a frame and
// not inside startRoutine.
Routine throws(Runner& r) {
    r.steps.push_back("before");
    co_await engine::nextFrame();
    throw std::runtime_error("boom");
}
}  // namespace

TEST(Routines, EachWaitResumesInItsPhase) {
    World world;
    auto* r = world.createObject("o")->addComponent<Runner>();
    bool flag = false;
    // A frame of zero length gets the new component going without letting any time pass.
    world.step(0.0f);
    r->startRoutine("all", waitsOfEveryKind(*r, flag));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin"}));  // runs at once to its first wait
    world.step(0.016f);
    EXPECT_EQ(r->steps.back(), "frame");

    world.time().timeScale = 0.0f;  // game seconds do not pass while paused
    world.advance(1.0f);
    EXPECT_EQ(r->steps.back(), "frame");
    world.time().timeScale = 1.0f;
    // Slightly more than the 0.5 seconds waited for, so rounding in the split into frames does not
    // matter.
    world.advance(0.52f);
    EXPECT_EQ(r->steps.back(), "seconds");

    world.time().timeScale = 0.0f;  // real seconds do
    world.advance(0.52f);
    EXPECT_EQ(r->steps.back(), "real");
    world.time().timeScale = 1.0f;
    // One frame of 0.03 seconds, with the scale back at 1, is long enough to bring a fixed step
    // with it.
    world.step(0.03f);
    EXPECT_EQ(r->steps.back(), "fixed");
    // Five frames with the flag still false show that the condition, and not the passing of
    // frames, holds the routine.
    world.runFrames(5);
    EXPECT_EQ(r->steps.back(), "fixed");
    flag = true;
    world.step(0.016f);
    EXPECT_EQ(r->steps.back(), "until");
    EXPECT_FALSE(r->isRoutineRunning("all"));
}

TEST(Routines, NestedRoutineRunsToItsEndFirst) {
    World world;
    auto* r = world.createObject("o")->addComponent<Runner>();
    world.step(0.0f);
    r->startRoutine("outer", outer(*r));
    world.advance(0.2f);
    EXPECT_EQ(r->steps,
              (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.end"}));
}

TEST(Routines, StopByNameAllOfAComponentAndDeathOfTheComponent) {
    World world;
    auto* r = world.createObject("o")->addComponent<Runner>();
    world.step(0.0f);
    r->startRoutine("a", forever(*r, "a"));
    r->startRoutine("b", forever(*r, "b"));
    r->stopRoutine("a");
    // Both routines have already written their first step on starting. Clearing leaves only what
    // the next frame adds.
    r->steps.clear();
    world.step(0.016f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"b"}));
    r->stopAllRoutines();
    world.step(0.016f);
    // Still a single "b": the frame after stopAllRoutines added nothing.
    EXPECT_EQ(r->steps, (std::vector<std::string>{"b"}));

    r->startRoutine("c", forever(*r, "c"));
    world.destroy(&r->object());
    // Checked with no step in between, so destroying the object must drop its routines at once.
    EXPECT_EQ(world.routines().size(), 0u);
}

TEST(Routines, DeactivatingTheObjectStopsThemAndStartingOnAnInactiveOneIsRefused) {
    World world;
    auto* r = world.createObject("o")->addComponent<Runner>();
    world.step(0.0f);
    r->startRoutine("a", forever(*r, "a"));
    r->object().setActive(false);
    EXPECT_EQ(world.routines().size(), 0u);
    engine::Log::clear();
    // A refused start returns 0, which callers can tell from a running routine, and the log says
    // why.
    EXPECT_EQ(r->startRoutine("b", forever(*r, "b")), 0u);
    EXPECT_TRUE(engine::Log::containsSubstring("inactive"));
}

TEST(Routines, SelfStopFromInsideAndAnExceptionAreContained) {
    World world;
    auto* r = world.createObject("o")->addComponent<Runner>();
    world.step(0.0f);
    struct Self {
        static Routine run(Runner& r) {
            r.steps.push_back("once");
            // The routine stops itself while its body is running, before its first wait. The body
            // carries on to the co_await and is never resumed after it, so the stop must not pull
            // the running frame away.
            r.stopAllRoutines();
            co_await engine::nextFrame();
            r.steps.push_back("never");
        }
    };
    r->startRoutine("self", Self::run(*r));
    world.runFrames(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"once"}));

    engine::Log::clear();
    r->startRoutine("bad", throws(*r));
    world.runFrames(2);
    // The log gives the routine's name and the exception's text; the world carries on without the
    // routine.
    EXPECT_TRUE(engine::Log::contains("routine bad stopped: boom"));
    EXPECT_EQ(world.routines().size(), 0u);
}

TEST(Routines, OneStartedFromUpdateWaitsForTheNextFrame) {
    struct Starter : engine::Component {
        KE_COMPONENT(Starter, engine::Component)
      public:
        std::vector<std::uint64_t> frames;
        bool started = false;
        // The component is passed as a parameter, so the coroutine refers to it from its own
        // frame.
        static Routine run(Starter& s) {
            s.frames.push_back(s.world().time().frameCount);
            co_await engine::nextFrame();
            s.frames.push_back(s.world().time().frameCount);
            // A wait of zero seconds still gives up the rest of the frame: started in frame N, the
            // routine records N, N + 1 and N + 2.
            co_await engine::waitSeconds(0.0f);
            s.frames.push_back(s.world().time().frameCount);
        }
        void update() override {
            // update comes round each frame, and without this guard a new routine would start
            // every time.
            if (started) return;
            started = true;
            startRoutine("run", run(*this));
        }
    };
    World world;
    auto* s = world.createObject("o")->addComponent<Starter>();
    world.runFrames(5);
    // Stops the test here if an entry is missing, since the next lines index into the list.
    ASSERT_EQ(s->frames.size(), 3u);
    EXPECT_EQ(s->frames[1], s->frames[0] + 1);
    EXPECT_EQ(s->frames[2], s->frames[1] + 1);
}

// Ended routines leave their place to the next ones: what a stopped one waited on, how deep
// it was nested and that it was stopped must not carry over.
TEST(Routines, ARoutineStartedInTheRoomOfStoppedOnesRunsAsAFreshOne) {
    World world;
    auto* r = world.createObject("o")->addComponent<Runner>();
    world.step(0.0f);
    // Held false throughout, so a condition left over from "cond" would keep a new routine waiting
    // for good.
    const bool never = false;
    r->startRoutine("cond", untilFlag(*r, never));
    r->startRoutine("outer", outer(*r));  // stopped while its inner routine waits
    // Ends one routine waiting on a condition and one with a nested routine inside it, the two
    // kinds of state that could be left behind.
    r->stopAllRoutines();
    r->steps.clear();

    r->startRoutine("once", once(*r));
    r->startRoutine("again", once(*r));
    EXPECT_TRUE(r->isRoutineRunning("once"));
    EXPECT_FALSE(r->isRoutineRunning("outer"));
    EXPECT_FALSE(r->isRoutineRunning("cond"));
    world.runFrames(3);
    // Both routines run to their first wait on starting, then end in a later frame, in the order
    // they were started. Any leftover wait, nesting or stop mark would cost one of them its
    // "once.end".
    EXPECT_EQ(r->steps, (std::vector<std::string>{"once", "once", "once.end", "once.end"}));
    EXPECT_EQ(world.routines().size(), 0u);
}
