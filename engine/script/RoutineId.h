#pragma once
#include <cstdint>

namespace engine {

// Names one running routine; 0 is none.
using RoutineId = std::uint64_t;

}  // namespace engine
