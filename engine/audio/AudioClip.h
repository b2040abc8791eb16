#pragma once
// A sound held in memory: interleaved float samples in -1..1. Clips are shared read-only
// between the sources that play them and the device that caches them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples;  // interleaved

    std::size_t frames() const;
    float length() const;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A clip of `seconds` made by calling `sample(t)` for each frame (t in seconds), mono.
AudioClipPtr makeClip(std::string name, float seconds, const std::function<float(float)>& sample,
                      int sampleRate = 44100);

}  // namespace engine
