#pragma once
// An axis-aligned box by its corners, the shape visibility and blob shadows reason about.
// (Colliders report theirs as engine::Bounds, centre and extents, in engine/physics.)
#include <glm/glm.hpp>

namespace engine {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    static Aabb fromCenterExtents(const glm::vec3& center, const glm::vec3& extents) {
        return {center - extents, center + extents};
    }
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool contains(const glm::vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
    void encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The box that holds this one after `m` moved, turned and scaled it.
    Aabb transformed(const glm::mat4& m) const;
};

}  // namespace engine
