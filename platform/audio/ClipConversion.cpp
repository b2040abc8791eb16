/*
 * Resamples a clip by walking the output frames and reading the source at fractional positions.
 * Input that cannot be converted gives an empty vector, which the caller must treat as nothing to
 * play.
 */
#include "platform/audio/ClipConversion.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// NaN would pass through the clamp, so it is caught first. Scaling by 32767 keeps both ends within
// 16 bits: -1 becomes -32767 and 0.5 becomes 16384.
std::int16_t toPcm(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

std::vector<std::int16_t> convertClip(const engine::AudioClip& clip, float pitch, int outputRate,
                                      int outputChannels) {
    const std::size_t frames = clip.frames();
    if (frames == 0 || clip.sampleRate <= 0 || outputRate <= 0 || outputChannels <= 0) return {};
    // An unusable pitch falls back to normal speed, which also keeps step above zero for the
    // division below.
    if (!std::isfinite(pitch) || pitch <= 0.0f) pitch = 1.0f;
    const int inChannels = clip.channels;
    // Source frames per output frame.
    const double step = static_cast<double>(clip.sampleRate) * pitch / outputRate;
    // A 100-frame clip at 22050 Hz played at 44100 Hz has a step of 0.5 and yields 200 frames; at
    // pitch 2 the step is 1 and it yields 100.
    const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames) / step));
    std::vector<std::int16_t> out(outFrames * static_cast<std::size_t>(outputChannels), 0);

    // A broken sample is silence, and must not spoil its neighbours through interpolation.
    auto sample = [&](std::size_t frame, int channel) {
        const float v = clip.samples[frame * static_cast<std::size_t>(inChannels) +
                                     static_cast<std::size_t>(std::min(channel, inChannels - 1))];
        return std::isfinite(v) ? v : 0.0f;
    };
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto a = static_cast<std::size_t>(at);
        // The last source frame has no successor, so it blends with itself instead of reading past
        // the end.
        const std::size_t b = std::min(a + 1, frames - 1);
        const auto t = static_cast<float>(at - static_cast<double>(a));
        auto value = [&](int channel) {
            return sample(a, channel) + (sample(b, channel) - sample(a, channel)) * t;
        };
        std::int16_t* dst = &out[i * static_cast<std::size_t>(outputChannels)];
        if (outputChannels == 1) {
            // Averaging the two sides, rather than adding them, keeps full-level stereo in range.
            dst[0] = toPcm(inChannels >= 2 ? 0.5f * (value(0) + value(1)) : value(0));
            continue;
        }
        // Mono goes to both front speakers, stereo keeps its sides; further speakers stay silent.
        dst[0] = toPcm(value(0));
        dst[1] = toPcm(value(inChannels >= 2 ? 1 : 0));
    }
    return out;
}

}  // namespace platform
