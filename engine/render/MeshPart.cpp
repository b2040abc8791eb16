/*
 * Creates a child object under the given parent, places it in the parent's space, and returns its
 * renderer so the caller can adjust it further.
 */
#include "engine/render/MeshPart.h"

#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer* addMeshPart(World& world, SceneObject* parent, std::string name,
                          std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 colour) {
    SceneObject* o = world.createObject(std::move(name), parent);
    o->transform().setLocalPosition(at);
    return o->addComponent<MeshRenderer>(std::move(mesh), colour);
}

}  // namespace engine
