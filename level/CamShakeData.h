#pragma once
// The camera shake's tuning, read from data/camshake.json:
//   {
//     "camShakeX": [[0, 0], [0.05, 0.3], ...],   keys of (time 0..1, offset), times rising
//     "camShakeY": [...], "camShakeZ": [...],
//     "multiplier": 1.0,                          scales every shake
//     "randomize": false,                         flip each axis by a random sign per shake
//     "time": 0.5                                 length term of the shake
//   }
// Every field must be there. A file with any fault is refused as a whole, naming the file and
// the field ("data/camshake.json: camShakeY[2]: times must rise, got 0.1 after 0.2").
#include <string_view>

#include "engine/resources/DataFile.h"
#include "level/CamShakeTuning.h"

class CamShake;

inline constexpr std::string_view kCamShakeDataFile = "camshake.json";

struct CamShakeData : CamShakeTuning {
    void applyTo(CamShake& shake) const;
};

// Throws engine::DataError when the file is missing, malformed or has a bad field.
CamShakeData readCamShakeData(const engine::DataFile& file);
CamShakeData readCamShakeData(std::string_view dataFileName = kCamShakeDataFile);
