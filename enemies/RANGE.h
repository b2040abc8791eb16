#pragma once
// How far the target is, as the enemy's decisions see it.
#include <cstdint>

enum class RANGE : std::int32_t {
    ATTACKRANGE = 0,
    CLOSERANGE = 1,
    MIDRANGE = 2,
    FARRANGE = 3,
    MOVEBACK = 4,
};
