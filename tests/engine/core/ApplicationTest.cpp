/*
 * Runs a table of frame-rate wishes through the application and checks the answer, the resulting
 * target and whether a refusal was logged.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

TEST(Application, FrameRateWishesOutsideWhatAWindowHonoursKeepTheLastTarget) {
    struct Case {
        int wish;
        bool taken;
        int target;
    };
    // Zero and negative wishes are accepted and give 60; 14 and 241 lie just outside the accepted
    // 15 to 240.
    const Case cases[] = {{30, true, 30},   {15, true, 15}, {240, true, 240}, {14, false, 45},
                          {241, false, 45}, {0, true, 60},  {-1, true, 60},   {100000, false, 45}};
    engine::Log::setEcho(false);
    for (const Case& c : cases) {
        engine::World world;
        engine::Application& app = engine::application(world);
        // A refused wish must leave this 45 standing.
        ASSERT_TRUE(app.setTargetFrameRate(45));
        engine::Log::clear();
        EXPECT_EQ(app.setTargetFrameRate(c.wish), c.taken) << c.wish;
        EXPECT_EQ(app.targetFrameRate(), c.target) << c.wish;
        EXPECT_EQ(engine::Log::containsSubstring("frame-rate target"), !c.taken) << c.wish;
    }
    engine::Log::setEcho(true);
}
