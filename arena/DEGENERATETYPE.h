#pragma once
// What wears a carried weapon down: each use, or each hit it lands.
#include <cstdint>

enum class DEGENERATETYPE : std::int32_t {
    DEGENERATEONUSE = 0,
    DEGENERATEONHIT = 1,
};
