/*
 * Runs idleFrameCap over a table of states: a pause brings the idle pace even right after input,
 * while a menu gets it once the time since input reaches kMenuIdleSeconds, that very value
 * included.
 */
#include "platform/window/FrameCap.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FrameCap, PausedOrAnUntouchedMenuIsHeldToTheIdlePace) {
    const struct {
        const char* what;
        bool paused, inMenu;
        double sinceInput;
        int cap;
    } cases[] = {
        {"a fight in play", false, false, 60.0, 0},
        {"a paused fight", true, false, 0.0, kIdleFramesPerSecond},
        {"a menu just touched", false, true, 0.5, 0},
        {"a menu left alone", false, true, kMenuIdleSeconds, kIdleFramesPerSecond},
        {"a paused menu", true, true, 0.0, kIdleFramesPerSecond},
    };
    for (const auto& c : cases)
        EXPECT_EQ(idleFrameCap(c.paused, c.inMenu, c.sinceInput), c.cap) << c.what;
}

}  // namespace
}  // namespace platform
