#pragma once
// The six planes of a camera's view volume, for culling and "is it on screen" questions.
#include <array>

#include <glm/glm.hpp>

#include "engine/render/Aabb.h"

namespace engine {

struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // points into the volume
    float distance = 0.0f;
    float signedDistance(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
};

class Frustum {
  public:
    // From a projection * view matrix with OpenGL's clip volume (-w <= x, y, z <= w).
    static Frustum fromMatrix(const glm::mat4& viewProjection);

    bool contains(const glm::vec3& point) const;
    // True when the box touches the volume. Boxes near a corner outside it may pass too,
    // which only costs a draw.
    bool intersects(const Aabb& box) const;
    const std::array<Plane, 6>& planes() const { return planes_; }

  private:
    std::array<Plane, 6> planes_{};  // left, right, bottom, top, near, far
};

}  // namespace engine
