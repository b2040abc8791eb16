/*
 * Registers the renderer with the world's RenderSystem while it is enabled, and works out its
 * world box, its visibility and its ground shadow. Visibility and shadow both rest on
 * worldBounds(), which reads the object's transform at each call, so nothing here needs refreshing
 * after a move.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void MeshRenderer::onEnable() {
    world().system<RenderSystem>().add(this);
}

void MeshRenderer::onDisable() {
    if (RenderSystem* rs = world().service<RenderSystem>()) rs->remove(this);
}

Aabb MeshRenderer::worldBounds() const {
    const Transform& t = transform();
    if (!mesh || mesh->positions.empty()) {
        glm::vec3 p = t.position();
        return {p, p};
    }
    return mesh->bounds().transformed(t.localToWorld());
}

bool MeshRenderer::isVisible() const {
    // An empty mesh must be turned away here, since worldBounds() would give a point that could
    // still lie in view.
    if (!enabled() || !object().activeInHierarchy() || !mesh || mesh->positions.empty()) {
        return false;
    }
    Camera* camera = Camera::main(world());
    if (!camera) camera = Camera::current(world());
    return camera && camera->frustum().intersects(worldBounds());
}

std::optional<BlobShadow> MeshRenderer::blobShadow(const RenderSettings& settings) const {
    if (!castShadow || !enabled() || !object().activeInHierarchy() || !mesh) return std::nullopt;
    Aabb b = worldBounds();
    float height = b.min.y - settings.groundHeight;
    // The slack of 0.05 lets an object sunk slightly into the ground keep its shadow.
    if (height < -0.05f || height > settings.shadowFadeHeight) return std::nullopt;
    glm::vec3 e = b.extents();
    // The disc reaches past the footprint's corners, so a box stands inside its shadow.
    float radius = shadowRadius > 0.0f
                       ? shadowRadius
                       : glm::length(glm::vec2(e.x, e.z)) * settings.shadowRadiusScale;
    if (radius <= 0.0f) return std::nullopt;
    // With a fade height of 4 and the object's underside 1 above the ground, fade is 0.75: the
    // disc grows by 1.075 and its opacity drops to three quarters.
    float fade = 1.0f - std::max(height, 0.0f) / std::max(settings.shadowFadeHeight, 1e-3f);
    // A higher object casts a wider, fainter disc.
    glm::vec3 centre = b.center();
    centre.y = settings.groundHeight;
    return BlobShadow{centre, radius * (1.0f + 0.3f * (1.0f - fade)),
                      settings.shadowOpacity * fade};
}

}  // namespace engine
