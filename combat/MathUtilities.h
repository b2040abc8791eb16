#pragma once
// Easing helpers: each is a linear interpolation from start to end whose factor is eased and
// clamped to 0..1.
struct MathUtilities {
    static constexpr float pi = 3.1415927f;

    static float Sinerp(float start, float end, float value);     // eases out
    static float Coserp(float start, float end, float value);     // eases in
    static float CoSinLerp(float start, float end, float value);  // smooth step
};
