#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/script/RoutineFrames.h"

namespace rf = engine::routineframes;

TEST(RoutineFrames, AnEndedFrameServesTheNextOfItsSizeAndNoFrameIsHandedOutTwice) {
    const std::size_t before = rf::restingBytes();
    void* a = rf::take(100);
    void* b = rf::take(100);
    EXPECT_NE(a, b);
    rf::give(a, 100);
    EXPECT_EQ(rf::restingBytes(), before + 128);
    void* c = rf::take(120);  // the same size class
    EXPECT_EQ(c, a);
    void* d = rf::take(100);  // none rests now: another frame, in use by nobody
    EXPECT_NE(d, b);
    EXPECT_NE(d, c);
    // Every frame holds all of what it was asked for, reused or not.
    std::memset(c, 1, 120);
    std::memset(d, 2, 100);
    std::memset(b, 3, 100);
    EXPECT_EQ(static_cast<unsigned char*>(c)[119], 1);
    rf::give(b, 100);
    rf::give(c, 120);
    rf::give(d, 100);
    EXPECT_EQ(rf::restingBytes(), before + 3 * 128);

    void* large = rf::take(rf::kLargestKept + 1);  // too large to keep: back to the heap
    std::memset(large, 4, rf::kLargestKept + 1);
    rf::give(large, rf::kLargestKept + 1);
    EXPECT_EQ(rf::restingBytes(), before + 3 * 128);
}

TEST(RoutineFrames, NoMoreThanTheirCapRestAtOnce) {
    std::vector<void*> frames;
    const std::size_t count = rf::kMaxRestingBytes / rf::kLargestKept + 8;
    for (std::size_t i = 0; i < count; ++i)
        frames.push_back(rf::take(rf::kLargestKept));
    for (void* f : frames)
        rf::give(f, rf::kLargestKept);
    EXPECT_LE(rf::restingBytes(), rf::kMaxRestingBytes);
    EXPECT_GT(rf::restingBytes(), rf::kMaxRestingBytes - rf::kLargestKept);
}
