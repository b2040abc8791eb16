#include "engine/render/MeshDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {
// The screen the switch is judged on, and how far a facet may stray on it.
constexpr float kReferenceLines = 720.0f;
constexpr float kStrayPixels = 1.5f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

DetailView DetailView::of(const Camera& camera) {
    const float fov = glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f));
    return {camera.transform().position(), camera.transform().forward(),
            1.0f / std::tan(fov * 0.5f)};
}

float coarseBelowShare(int segments) {
    // A polygon of n sides strays r (1 - cos(pi / n)) from its circle; r is half the share
    // times the lines.
    const float stray = 1.0f - std::cos(kPi / static_cast<float>(std::max(segments, 3)));
    return 2.0f * kStrayPixels / (kReferenceLines * stray);
}

const std::shared_ptr<Mesh>& meshAtDetail(const std::shared_ptr<Mesh>& mesh, const glm::mat4& model,
                                          const DetailView& view) {
    if (!mesh || !mesh->coarse) return mesh;
    const glm::vec3 size = mesh->bounds().size();
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    const float thinnest = std::min({size.x, size.y, size.z}) * scale;
    const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh->bounds().center(), 1.0f));
    const float depth = glm::dot(centre - view.eye, view.forward);
    if (depth <= 0.0f) return mesh;  // beside or behind the eye: never judged small
    const float share = thinnest * view.focal / depth;
    // A stand-in may carry a coarser one of its own for smaller still.
    const std::shared_ptr<Mesh>* drawn = &mesh;
    while ((*drawn)->coarse && share < (*drawn)->coarseBelow)
        drawn = &(*drawn)->coarse;
    return *drawn;
}

}  // namespace engine
