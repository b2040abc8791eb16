#pragma once
// The synthesizer's own generator: the same seed gives the same numbers on every platform and
// standard library, so a recipe always gives the same clip. Not the game's generator, so
// making sounds never disturbs a seeded run.
#include <cstdint>

class SynthRandom {
  public:
    explicit SynthRandom(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}

    std::uint32_t next() {
        // xorshift32; a zero state would stick at zero.
        if (state_ == 0) state_ = 0x6d2b79f5u;
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
    float signedUnit() { return unit() * 2.0f - 1.0f; }                              // [-1, 1)

  private:
    std::uint32_t state_;
};
