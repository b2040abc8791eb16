/*
 * Checks the sound synthesiser by its output alone: each test builds a recipe in code, renders it
 * and measures the samples by peak, summed squares or sign changes. punch() is the recipe shared
 * by the determinism and clip tests, while the other tests set up just the layer or track they are
 * about, so a failure points at one feature. Rendered levels are expected to peak at 0.9 whatever
 * the recipe, except for silence, which stays at zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/sounds/SoundSynth.h"

namespace {

SoundRecipe punch() {
    SoundRecipe r;
    r.name = "PunchHit";
    r.duration = 0.3f;
    r.seed = 7;
    SoundLayer thump;
    thump.wave = Wave::Sine;
    thump.frequency = 180.0f;
    thump.frequencyEnd = 60.0f;
    thump.decay = 0.06f;
    SoundLayer crack;
    crack.wave = Wave::Noise;
    crack.decay = 0.02f;
    crack.filter = {FilterType::LowPass, 3000.0f, 800.0f, 0.7f};
    r.layers = {thump, crack};
    return r;
}

float peakOf(const std::vector<float>& s) {
    float p = 0;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

// Sums squares over the half-open range [from, to) and stops at the end of the samples, so a
// window that reaches too far is measured short. It is a sum and not a mean: a longer window
// gathers more, which matters when two windows differ in length.
float energy(const std::vector<float>& s, std::size_t from, std::size_t to) {
    float e = 0;
    for (std::size_t i = from; i < to && i < s.size(); ++i)
        e += s[i] * s[i];
    return e;
}

TEST(SoundSynth, SameRecipeGivesTheSameSamples) {
    const std::vector<float> a = renderSamples(punch());
    const std::vector<float> b = renderSamples(punch());
    EXPECT_EQ(a, b);
    SoundRecipe other = punch();
    other.seed = 8;
    EXPECT_NE(renderSamples(other), a) << "the seed drives the noise";
}

TEST(SoundSynth, ClipHasItsLengthAndPeakAndEndsQuietly) {
    const engine::AudioClipPtr clip = synthesize(punch());
    EXPECT_EQ(clip->name, "PunchHit");
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->sampleRate, kSynthSampleRate);
    EXPECT_NEAR(clip->length(), 0.3f, 1e-3f);
    EXPECT_NEAR(peakOf(clip->samples), 0.9f, 1e-4f);
    EXPECT_EQ(clip->samples.back(), 0.0f);
    // An impact: most of its energy is in the first tenth of a second.
    const std::size_t tenth = kSynthSampleRate / 10;
    // The first window is 0.1 s and the second 0.2 s, so the tail has twice the samples and must
    // still hold less than a tenth of the energy.
    EXPECT_GT(energy(clip->samples, 0, tenth),
              10.0f * energy(clip->samples, tenth, clip->samples.size()));
}

TEST(SoundSynth, PitchSweepsDownward) {
    SoundRecipe r;
    r.duration = 1.0f;
    SoundLayer l;
    l.wave = Wave::Sine;
    l.frequency = 800.0f;
    l.frequencyEnd = 100.0f;
    // Full level for the whole second, without attack or decay, keeps the tone sounding in the
    // last quarter, where its crossings are counted.
    l.attack = 0.0f;
    l.hold = 1.0f;
    l.decay = 0.0f;
    l.length = 1.0f;
    r.layers = {l};
    const std::vector<float> s = renderSamples(r);
    // Counts sign changes between neighbours, starting at from + 1 because each step looks one
    // sample back. A sine changes sign twice a cycle, so a quarter second at 400 Hz gives about
    // 200.
    auto crossings = [&](std::size_t from, std::size_t to) {
        int n = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            n += (s[i - 1] < 0) != (s[i] < 0);
        return n;
    };
    const std::size_t q = s.size() / 4;
    // With a straight sweep the first quarter averages about 712 Hz and the last about 188 Hz,
    // well over the factor of two asked for.
    EXPECT_GT(crossings(0, q), 2 * crossings(3 * q, 4 * q));
}

TEST(SoundSynth, RepeatedLayerMakesSeparateBursts) {
    SoundRecipe r;
    r.duration = 1.0f;
    SoundLayer clap;
    clap.wave = Wave::Noise;
    clap.decay = 0.01f;
    clap.repeat.count = 4;
    clap.repeat.interval = 0.25f;
    r.layers = {clap};
    const std::vector<float> s = renderSamples(r);
    const std::size_t quarter = s.size() / 4;
    for (int burst = 0; burst < 4; ++burst) {
        const std::size_t at = quarter * static_cast<std::size_t>(burst);
        // The quiet window is eight times as long as the burst window and must still hold under a
        // hundredth of its energy. It has to end before the next burst, so a quarter second must
        // be longer than 8000 samples.
        EXPECT_GT(energy(s, at, at + 500), 100.0f * energy(s, at + 4000, at + 8000)) << burst;
    }
}

TEST(SoundSynth, MusicLoopsSeamlesslyWithBeatAndBass) {
    SoundRecipe r;
    r.name = "Music";
    r.music = true;
    // At 120 beats a minute a beat lasts 0.5 s, so one bar of four beats gives the 2 s expected
    // below. Sixteen steps make four per beat: the kicks on steps 0, 4, 8 and 12 fall on the
    // beats, the hats on 2, 6, 10 and 14 halfway between.
    r.musicTrack.bpm = 120.0f;
    r.musicTrack.bars = 1;
    r.musicTrack.kick = "x...x...x...x...";
    r.musicTrack.hat = "..x...x...x...x.";
    r.musicTrack.bassNotes = {36, -1, 36, -1, 43, -1, 41, -1};
    const std::vector<float> s = renderSamples(r);
    EXPECT_NEAR(static_cast<float>(s.size()) / kSynthSampleRate, 2.0f, 1e-3f);
    EXPECT_NEAR(peakOf(s), 0.9f, 1e-4f);
    // The kick's tail at the loop's end wraps into its start, so the seam has no jump.
    EXPECT_LT(std::abs(s.front() - s.back()), 0.1f);
    // Each beat starts with a kick, louder than the off-beat around it.
    const std::size_t beat = s.size() / 4;
    for (int b = 0; b < 4; ++b) {
        const std::size_t at = beat * static_cast<std::size_t>(b);
        // The second window opens 2000 samples after the half beat, which leaves out the onset of
        // the hat that sounds there.
        EXPECT_GT(energy(s, at, at + 2000), energy(s, at + beat / 2 + 2000, at + beat / 2 + 4000))
            << b;
    }
}

TEST(SoundSynth, EmptyOrSilentRecipesStaySilentWithoutDividingByZero) {
    SoundRecipe r;
    r.duration = 0.1f;
    const std::vector<float> s = renderSamples(r);
    EXPECT_EQ(s.size(), static_cast<std::size_t>(0.1f * kSynthSampleRate));
    // Silence has a peak of zero, so scaling it to a fixed peak would give NaN. NaN compares
    // unequal to zero, so this check would catch it.
    EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return v == 0.0f; }));
    r.duration = 0.0f;
    EXPECT_TRUE(renderSamples(r).empty());
}

}  // namespace
