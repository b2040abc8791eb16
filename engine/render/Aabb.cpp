#include "engine/render/Aabb.h"

#include <cmath>

namespace engine {

Aabb Aabb::transformed(const glm::mat4& m) const {
    // Arvo's method: the new extents are the old ones through the absolute matrix.
    glm::vec3 c = glm::vec3(m * glm::vec4(center(), 1.0f));
    glm::vec3 e = extents();
    glm::vec3 out{0.0f};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            out[row] += std::abs(m[col][row]) * e[col];
    }
    return fromCenterExtents(c, out);
}

}  // namespace engine
