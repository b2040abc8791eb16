#pragma once
// Pours many shapes into one mesh, each with its own colour per vertex, so a scenery's whole
// dressing (shop fronts, a crowd, crates) draws in one call instead of one call per piece.
// Shapes are placed by their centre, like the ready-made shapes of MeshShapes.h.
#include <cstddef>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
  public:
    // Any mesh, moved by `at` (normals turned with it), in one colour.
    void add(const Mesh& shape, const glm::mat4& at, const glm::vec4& colour);

    void box(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour,
             float yawDegrees = 0.0f);
    // A box that stands against a wall behind it (towards -z) and is too short at its ends to
    // be seen there: its front, top and underside only, half a box's triangles. Window sills,
    // ledges.
    void ledge(const glm::vec3& centre, const glm::vec3& size, const glm::vec4& colour);
    void cylinder(const glm::vec3& centre, float radius, float height, const glm::vec4& colour,
                  int segments = 12);
    void sphere(const glm::vec3& centre, float radius, const glm::vec4& colour, int segments = 10);
    void capsule(const glm::vec3& centre, float radius, float height, const glm::vec4& colour,
                 int segments = 10, int rings = 4);
    // An upright quad facing +z, shaded from `bottom` to `top`: skies, light falls, screens.
    void panel(const glm::vec3& centre, const glm::vec2& size, const glm::vec4& bottom,
               const glm::vec4& top);

    bool empty() const { return mesh_->positions.empty(); }
    std::size_t vertexCount() const { return mesh_->positions.size(); }

    // Hands the mesh over (bounds computed once) and starts an empty one.
    std::shared_ptr<Mesh> build(std::string name);

  private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace engine
