/*
 * Checks the numbers behind a frame: how real time turns into game time and fixed steps, what
 * seeded random draws return, and when two worlds have equal digests. The clock tests pass chosen
 * durations to step and read the world's time fields afterwards. The random source is shared by
 * the whole process, so each test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "tests/support/Recorder.h"

using engine::World;

TEST(Time, FixedStepsComeFromTheAccumulatorAndStopWhilePaused) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    auto* r = world.createObject("o")->addComponent<Recorder>(j, "r");
    r->logUpdates = true;
    // An empty frame gets the component's first calls over with, and the take after it drops their
    // lines from the count.
    world.step(0.0f);
    j.take();
    auto countFixed = [&] {
        int n = 0;
        for (auto& l : j.take())
            n += (l == "r.fixed");
        return n;
    };
    world.step(0.05f);  // 2.5 steps: two now, the half waits
    EXPECT_EQ(countFixed(), 2);
    // The 0.01 left over plus this 0.01 makes one full step of 0.02.
    world.step(0.01f);
    EXPECT_EQ(countFixed(), 1);
    world.time().timeScale = 0.0f;
    world.step(0.1f);
    EXPECT_EQ(countFixed(), 0);
    EXPECT_DOUBLE_EQ(world.time().deltaTime, 0.0);
}

TEST(Time, GameTimeIsScaledAndCappedRealTimeIsNot) {
    World world;
    world.time().timeScale = 0.2f;
    world.step(0.1f);
    // 0.1 s of real time at scale 0.2 is 0.02 s of game time.
    EXPECT_NEAR(world.time().time, 0.02, 1e-6);
    EXPECT_NEAR(world.time().unscaledTime, 0.1, 1e-6);
    world.time().timeScale = 1.0f;
    world.step(5.0f);  // a long hitch counts as at most maximumDeltaTime
    EXPECT_NEAR(world.time().deltaTime, world.time().maximumDeltaTime, 1e-6);
    EXPECT_EQ(world.time().frameCount, 2u);
}

TEST(Random, IntRangesNeverReturnTheUpperEndFloatRangesMayReturnBoth) {
    engine::Random::seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(engine::Random::range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(engine::Random::range(5, 5), 5);
    EXPECT_EQ(engine::Random::range(5, 2), 5);
    for (int i = 0; i < 2000; ++i) {
        float f = engine::Random::range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
}

TEST(Random, ASeedRepeatsTheSequence) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(engine::Random::range(0, 1000));
        return v;
    };
    engine::Random::seed(42);
    auto first = draw();
    engine::Random::seed(42);
    EXPECT_EQ(draw(), first);
}

TEST(Digest, SameStateSameDigestAnyChangeDiffers) {
    auto build = [](float x) {
        auto w = std::make_unique<World>();
        w->createObject("a")->transform().setPosition({x, 0, 0});
        w->runFrames(3);
        return w->digest();
    };
    EXPECT_EQ(build(1.0f), build(1.0f));
    EXPECT_NE(build(1.0f), build(1.5f));
}
