#pragma once
// The one random generator of the game. Seeding it makes a whole run repeatable.
//   range(int a, int b)     a <= n < b; never b (a when b <= a)
//   range(float a, float b) a <= x <= b; either end may come out
#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    static void seed(std::uint64_t seed);
    static std::uint64_t currentSeed();
    static int range(int a, int b);
    static float range(float a, float b);
    static float value();                   // [0, 1]
    static bool chance(float probability);  // true with that probability (0..1)
    static std::mt19937_64& generator();
};

}  // namespace engine
