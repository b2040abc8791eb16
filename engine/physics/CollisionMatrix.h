#pragma once
// Which pairs of layers meet: 32 rows of 32 bits, symmetric, every pair on by default.
#include <array>
#include <cstdint>

#include "engine/physics/Layers.h"

namespace engine {

class CollisionMatrix {
  public:
    CollisionMatrix() { rows_.fill(0xffffffffu); }

    bool collides(int a, int b) const {
        if (!Layers::isValid(a) || !Layers::isValid(b)) return true;
        return ((rows_[a] >> b) & 1u) != 0;
    }
    void set(int a, int b, bool collide) {
        if (!Layers::isValid(a) || !Layers::isValid(b)) return;
        if (collide) {
            rows_[a] |= 1u << b;
            rows_[b] |= 1u << a;
        } else {
            rows_[a] &= ~(1u << b);
            rows_[b] &= ~(1u << a);
        }
    }

  private:
    std::array<std::uint32_t, Layers::kCount> rows_;
};

}  // namespace engine
