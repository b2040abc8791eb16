#pragma once
// The best of several timed rounds of `reps` calls, in seconds per call: the round least
// disturbed by the rest of the machine.
#include <algorithm>
#include <chrono>

template <class F>
double bestSeconds(F&& f, int reps, int rounds = 15) {
    double best = 1e30;
    for (int r = 0; r < rounds; ++r) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < reps; ++i)
            f();
        auto t1 = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double>(t1 - t0).count());
    }
    return best / reps;
}
