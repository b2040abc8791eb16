#pragma once
// Turns a float clip into the device's 16-bit interleaved samples: resampled to the output
// rate (and sped up or slowed down by the pitch) with linear interpolation, and spread
// over the output's speakers.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace platform {

std::vector<std::int16_t> convertClip(const engine::AudioClip& clip, float pitch, int outputRate,
                                      int outputChannels);

}  // namespace platform
