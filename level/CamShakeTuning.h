#pragma once
// What tunes the camera shake: the camera's shake carries it, the data file fills it.
#include "level/ShakeCurve.h"

struct CamShakeTuning {
    ShakeCurve camShakeX;
    ShakeCurve camShakeY;
    ShakeCurve camShakeZ;
    float multiplier = 1.0f;
    bool randomize = false;
    float time = 0.5f;
};
