// Our float clips become the mixer's 16-bit samples at the output's rate and speakers.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/audio/ClipConversion.h"

namespace platform {
namespace {

// Mono clips put one value in `samples` per frame, stereo clips two, left first.
engine::AudioClip clipOf(int rate, int channels, std::vector<float> samples) {
    engine::AudioClip clip;
    clip.name = "test";
    clip.sampleRate = rate;
    clip.channels = channels;
    clip.samples = std::move(samples);
    return clip;
}

TEST(ClipConversion, MonoAtHalfRateIsInterpolatedOntoBothSides) {
    // Each output frame moves half a source frame on, so three frames at 22050 Hz become six at
    // 44100 Hz, and two interleaved sides make 12 values. Half scale is 0.5 * 32767 = 16383.5,
    // which must round to 16384.
    const auto pcm = convertClip(clipOf(22050, 1, {0.0f, 1.0f, -1.0f}), 1.0f, 44100, 2);
    // Six output frames: 0, 0.5, 1, 0, -1, -1 (the last holds the final sample).
    ASSERT_EQ(pcm.size(), 12u);
    const std::vector<std::int16_t> left = {pcm[0], pcm[2], pcm[4], pcm[6], pcm[8], pcm[10]};
    EXPECT_EQ(left, (std::vector<std::int16_t>{0, 16384, 32767, 0, -32767, -32767}));
    for (std::size_t i = 0; i < pcm.size(); i += 2)
        EXPECT_EQ(pcm[i], pcm[i + 1]);
}

TEST(ClipConversion, StereoKeepsItsSidesAndPitchChangesTheLength) {
    const engine::AudioClip stereo =
        clipOf(44100, 2, {0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f});
    const auto same = convertClip(stereo, 1.0f, 44100, 2);
    ASSERT_EQ(same.size(), 8u);
    EXPECT_EQ(same[0], 16384);
    EXPECT_EQ(same[1], -16384);
    // Four source frames taken two at a time leave two output frames of two samples each.
    EXPECT_EQ(convertClip(stereo, 2.0f, 44100, 2).size(), 4u) << "twice as fast, half as long";
    // With one output channel, 0.5 and -0.5 cancel to 0.
    const auto mono = convertClip(stereo, 1.0f, 44100, 1);
    ASSERT_EQ(mono.size(), 4u);
    EXPECT_EQ(mono[0], 0) << "both sides mixed down";
}

TEST(ClipConversion, OutOfRangeSamplesAreClippedAndNonsenseGivesNothing) {
    // At equal rates source frame i lands at index 2 * i, so 3, -3 and the NaN are read back at 0,
    // 2 and 4.
    const auto pcm = convertClip(clipOf(44100, 1, {3.0f, -3.0f, std::nanf("")}), 1.0f, 44100, 2);
    ASSERT_EQ(pcm.size(), 6u);
    EXPECT_EQ(pcm[0], 32767);
    EXPECT_EQ(pcm[2], -32767);
    EXPECT_EQ(pcm[4], 0);
    EXPECT_TRUE(convertClip(clipOf(0, 1, {0.5f}), 1.0f, 44100, 2).empty());
    EXPECT_TRUE(convertClip(clipOf(44100, 1, {}), 1.0f, 44100, 2).empty());
}

}  // namespace
}  // namespace platform
