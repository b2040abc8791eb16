/*
 * Computes a clip's frame count and duration from its samples, and builds mono clips by sampling a
 * function of time.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::size_t AudioClip::frames() const {
    // Integer division drops an incomplete last frame: 5 stereo samples are 2 frames.
    return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
}

float AudioClip::length() const {
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(frames()) / static_cast<float>(sampleRate);
}

AudioClipPtr makeClip(std::string name, float seconds, const std::function<float(float)>& sample,
                      int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = 1;
    // 0.5 s at 44100 Hz gives 22050 frames; a negative length gives an empty clip.
    const auto count = static_cast<std::size_t>(std::max(0.0f, std::round(seconds * sampleRate)));
    clip->samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
        clip->samples[i] = std::clamp(sample(t), -1.0f, 1.0f);
    }
    return clip;
}

}  // namespace engine
