#pragma once
// A named child object at a local position that draws one coloured mesh: the pieces props,
// hand-held weapons and dummies are put together from.
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class World;
class SceneObject;
class Mesh;
class MeshRenderer;

MeshRenderer* addMeshPart(World& world, SceneObject* parent, std::string name,
                          std::shared_ptr<Mesh> mesh, glm::vec3 at, glm::vec4 colour);

}  // namespace engine
