#pragma once
// A second-order filter section (the usual low-pass, high-pass and band-pass shapes), with a
// cutoff that may move while it runs.
#include "game/sounds/SoundRecipe.h"

class Biquad {
  public:
    Biquad(FilterType type, float sampleRate) : type_(type), sampleRate_(sampleRate) {}

    void setCutoff(float cutoffHz, float q);
    float process(float x);

  private:
    FilterType type_;
    float sampleRate_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};
