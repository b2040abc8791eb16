#include "engine/render/Frustum.h"

namespace engine {

Frustum Frustum::fromMatrix(const glm::mat4& m) {
    // Gribb and Hartmann: each plane is the last row of the matrix plus or minus another row.
    auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const glm::vec4 w = row(3);
    const glm::vec4 rows[6] = {w + row(0), w - row(0), w + row(1),
                               w - row(1), w + row(2), w - row(2)};
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        glm::vec3 n(rows[i]);
        float len = glm::length(n);
        if (len < 1e-12f) len = 1.0f;
        f.planes_[static_cast<std::size_t>(i)] = Plane{n / len, rows[i].w / len};
    }
    return f;
}

bool Frustum::contains(const glm::vec3& point) const {
    for (const Plane& p : planes_) {
        if (p.signedDistance(point) < 0.0f) return false;
    }
    return true;
}

bool Frustum::intersects(const Aabb& box) const {
    for (const Plane& p : planes_) {
        // The corner farthest along the plane's normal; if even it is outside, all are.
        glm::vec3 far(p.normal.x >= 0.0f ? box.max.x : box.min.x,
                      p.normal.y >= 0.0f ? box.max.y : box.min.y,
                      p.normal.z >= 0.0f ? box.max.z : box.min.z);
        if (p.signedDistance(far) < 0.0f) return false;
    }
    return true;
}

}  // namespace engine
