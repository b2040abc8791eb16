/*
 * Filters a stream of samples through one second-order section. setCutoff turns a cutoff and q
 * into coefficients, and process applies them one sample at a time, keeping the last two inputs
 * and outputs. A new cutoff leaves that history alone, so it can sweep in the middle of a sound.
 */
#include "game/sounds/Biquad.h"

#include <algorithm>
#include <cmath>

void Biquad::setCutoff(float cutoffHz, float q) {
    if (type_ == FilterType::None) return;
    const float nyquist = sampleRate_ * 0.5f;
    // At a rate of 8000 this caps the cutoff at 3800 Hz, which keeps w below pi and alpha above
    // zero.
    const float f = std::clamp(cutoffHz, 10.0f, nyquist * 0.95f);
    const float w = 2.0f * 3.14159265f * f / sampleRate_;
    const float cw = std::cos(w);
    const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    float b0 = 0, b1 = 0, b2 = 0;
    switch (type_) {
        case FilterType::LowPass:
            b0 = (1 - cw) * 0.5f;
            b1 = 1 - cw;
            b2 = b0;
            break;
        case FilterType::HighPass:
            b0 = (1 + cw) * 0.5f;
            b1 = -(1 + cw);
            b2 = b0;
            break;
        case FilterType::BandPass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        case FilterType::None:
            return;
    }
    const float a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
    if (type_ == FilterType::None) return x;
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}
