#pragma once
// Level of detail for round meshes: a mesh may carry a coarser stand-in (`Mesh::coarse`),
// drawn instead of it while the mesh is small on the screen. A dozen sides round a limb that is
// ten pixels wide only cost triangles; six look the same there. The stand-in serves below the
// share of the screen's height at which its facets stray about a pixel and a half from the
// smooth outline on a 720-line screen, so the switch does not show.
#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class Camera;

// Where a camera looks from, for judging how big things are on its screen.
struct DetailView {
    glm::vec3 eye{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float focal = 1.0f;  // screen heights per unit of size at unit depth, halved (cot(fov / 2))

    static DetailView of(const Camera& camera);
};

// The share of the screen's height below which a stand-in going round in `segments` sides
// looks like the smooth shape.
float coarseBelowShare(int segments);

// The mesh to draw for a copy placed by `model`: the stand-in while the mesh's thinnest side
// covers less of the screen than the stand-in's share, the mesh itself otherwise; and the
// stand-in's own stand-in in turn, by its share.
const std::shared_ptr<Mesh>& meshAtDetail(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model,
                                          const DetailView& view);

}  // namespace engine
