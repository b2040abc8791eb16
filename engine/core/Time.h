#pragma once
// The engine's clocks. Game time is scaled by timeScale (0 pauses, 0.2-0.3 is slow motion);
// real time is not. A long frame counts as at most maximumDeltaTime of game time.
#include <cstdint>

namespace engine {

struct Time {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;          // game seconds of this frame (fixedDeltaTime inside a step)
    float unscaledDeltaTime = 0.0f;  // real seconds of this frame
    double time = 0.0;               // game seconds since start (fixedTime inside a step)
    double unscaledTime = 0.0;       // real seconds since start
    double fixedTime = 0.0;          // game time of the last physics step
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
