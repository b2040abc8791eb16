#pragma once
// A running 64-bit FNV-1a hash of a world's state, for telling two runs apart.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

class Digest {
  public:
    void add(std::string_view text) {
        for (unsigned char c : text)
            mix(c);
        mix(0xff);
    }
    void add(std::int64_t v) {
        for (int i = 0; i < 8; ++i)
            mix(static_cast<unsigned char>(v >> (8 * i)));
    }
    // Floats are rounded first so that harmless last-bit noise does not count.
    void add(double v, double resolution = 1e-4) {
        add(static_cast<std::int64_t>(std::llround(v / resolution)));
    }
    std::uint64_t value() const { return h_; }
    std::string hex() const {
        char buf[17];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h_));
        return buf;
    }

  private:
    void mix(unsigned char c) {
        h_ ^= c;
        h_ *= 1099511628211ull;
    }
    std::uint64_t h_ = 1469598103934665603ull;
};

}  // namespace engine
