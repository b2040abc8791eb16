#pragma once
// What an enemy does about its target: close in and attack, or hover at a distance.
#include <cstdint>

enum class ENEMYTACTIC : std::int32_t {
    ENGAGE = 0,
    KEEPCLOSEDISTANCE = 1,
    KEEPMEDIUMDISTANCE = 2,
    KEEPFARDISTANCE = 3,
    STANDSTILL = 4,
};
