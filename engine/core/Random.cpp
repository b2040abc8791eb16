#include "engine/core/Random.h"

namespace engine {
namespace {
struct RandomState {
    std::uint64_t seed = 20261223;
    std::mt19937_64 gen{20261223};
};
RandomState& state() {
    static RandomState s;
    return s;
}
}  // namespace

void Random::seed(std::uint64_t seed) {
    state().seed = seed;
    state().gen.seed(seed);
}

std::uint64_t Random::currentSeed() {
    return state().seed;
}
std::mt19937_64& Random::generator() {
    return state().gen;
}

int Random::range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = state().gen();
    } while (r >= limit);
    return static_cast<int>(a + static_cast<std::int64_t>(r % span));
}

float Random::value() {
    // 24 bits: every float in [0, 1] that can come out is exact, and 1 can come out.
    const std::uint64_t r = state().gen() >> 40;
    return static_cast<float>(r) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float a, float b) {
    return a + (b - a) * value();
}

bool Random::chance(float probability) {
    return value() < probability;
}

}  // namespace engine
