#pragma once
// The rigs' part meshes, one of each shape and size per world: every fighter of a build
// shares them, so the renderer draws a whole crowd's heads, arms and legs as a few instanced
// runs instead of a draw call per part. Nobody edits a rig's mesh (colours are the
// renderer's), which is what makes sharing them safe.
#include <map>
#include <memory>
#include <tuple>

#include <glm/vec3.hpp>

#include "engine/core/WorldFwd.h"
#include "engine/render/Mesh.h"

class RigMeshes {
  public:
    explicit RigMeshes(engine::World&) {}

    static RigMeshes& of(engine::World& world);

    // A rig's parts are a hand's width on a phone: a dozen or so sides keep them round under
    // smooth shading at a third of the triangles of a finer lathe (a crowd of ten is then
    // about 30,000 triangles, which a software renderer can afford).
    std::shared_ptr<engine::Mesh> box(const glm::vec3& size);
    std::shared_ptr<engine::Mesh> sphere(float radius, int segments = 16, int rings = 10);
    std::shared_ptr<engine::Mesh> capsule(float radius, float height, int segments = 12,
                                          int rings = 4);
    std::shared_ptr<engine::Mesh> cylinder(float radius, float height, int segments = 12);

    std::size_t size() const { return meshes_.size(); }

  private:
    enum class Shape { Box, Sphere, Capsule, Cylinder };
    using Key = std::tuple<Shape, float, float, float, int, int>;
    template <class Make>
    std::shared_ptr<engine::Mesh> shared(const Key& key, Make&& make);

    std::map<Key, std::shared_ptr<engine::Mesh>> meshes_;
};
