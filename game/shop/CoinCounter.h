#pragma once
// The shop's coin counter: a coin picture with the stored coin count beside it.
#include <glm/glm.hpp>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace shop {

engine::SceneObject* coinCounter(engine::World& world, engine::SceneObject* parent,
                                 glm::vec2 anchor, glm::vec2 offset);

}  // namespace shop
