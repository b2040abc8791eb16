#pragma once
// A unit's facing. Left faces +x and Right faces -x, so the value doubles as the sign of every
// force and hit-box offset along the facing.
#include <cstdint>

enum class DIRECTION : std::int32_t {
    Right = -1,
    Left = 1,
    Up = 2,
    Down = -2,
};

// The facing as a sign along the world's x axis (0 for a facing that was never set).
inline float facingSign(DIRECTION d) {
    return static_cast<float>(static_cast<std::int32_t>(d));
}
