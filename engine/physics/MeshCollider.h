#pragma once
// A triangle mesh for scenery: vertices in object space and three indices per triangle.
// A static mesh collides exactly; one carried by a moving Rigidbody, or marked convex, is
// replaced by the convex hull of its vertices (a moving body cannot carry a concave mesh).
#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
    KE_COMPONENT(MeshCollider, Collider)

  public:
    // A mesh whose index count is not a multiple of 3 or that points past its vertices is
    // refused with an error; the collider keeps its previous mesh.
    bool setMesh(std::vector<glm::vec3> vertices, std::vector<std::uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    bool convex() const { return convex_; }
    void setConvex(bool convex);

  protected:
    std::shared_ptr<ColliderShape> buildShape(const glm::vec3& scale, bool forBody) const override;

  private:
    std::vector<glm::vec3> vertices_;
    std::vector<std::uint32_t> indices_;
    bool convex_ = false;
};

}  // namespace engine
