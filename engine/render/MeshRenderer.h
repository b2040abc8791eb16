#pragma once
// Draws a mesh at its object's transform in one colour (times the mesh's vertex colours and
// picture, if any). Hiding a renderer is setEnabled(false).
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Aabb.h"
#include "engine/render/Mesh.h"

namespace engine {

class RenderSettings;

// A dark soft disc on the ground under an object.
struct BlobShadow {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
    float opacity = 0.0f;
};

class MeshRenderer : public Component {
    KE_COMPONENT(MeshRenderer, Component)
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Mesh> m, const glm::vec4& c = glm::vec4(1.0f))
        : mesh(std::move(m)), colour(c) {}

    std::shared_ptr<Mesh> mesh;
    glm::vec4 colour{1.0f};
    glm::vec3 emissive{0.0f};  // added after lighting; glows in the dark
    // 0 is lit by the scene; 1 shows its own colours whatever the light, so one mesh of lit
    // windows, neon and lamps glows in all its colours in a single draw.
    float glow = 0.0f;
    std::string texture;        // picture by name; empty for none
    bool castShadow = false;    // a blob shadow under the object
    float shadowRadius = 0.0f;  // 0 takes it from the object's footprint

    // Where the mesh is in the world; an empty box at the object without a mesh.
    Aabb worldBounds() const;
    // On the screen: enabled, active in the hierarchy, and inside the view of the main camera
    // (or of the camera that is showing when no main camera is on).
    bool isVisible() const;
    // The shadow disc, or nothing when it casts none, is hidden, or is too high above the
    // ground (or below it) for one.
    std::optional<BlobShadow> blobShadow(const RenderSettings& settings) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
