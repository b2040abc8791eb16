#pragma once
// Shorthands for building interfaces in code (scene builders, templates, tests).
#include <string>

#include <glm/glm.hpp>

namespace engine {

class SceneObject;
class World;
class RectTransform;

// A root canvas covering the screen, scaled from the 1280x720 reference.
SceneObject* createCanvas(World& world, std::string name, int sortOrder = 0);
// An object with a RectTransform under `parent`.
SceneObject* createWidget(World& world, std::string name, SceneObject* parent);
// A widget of `size` centred `offset` away from the point `anchor` of its parent (0..1 each
// way: {0.5, 0.5} the middle, {0, 1} the upper left corner).
SceneObject* createAnchoredWidget(World& world, std::string name, SceneObject* parent,
                                  glm::vec2 anchor, glm::vec2 offset, glm::vec2 size);
// A widget over the whole of its parent.
SceneObject* createFillingWidget(World& world, std::string name, SceneObject* parent);
// Sets all five layout values of a widget at once.
RectTransform& layOut(SceneObject& widget, glm::vec2 anchorMin, glm::vec2 anchorMax,
                      glm::vec2 pivot, glm::vec2 anchoredPosition, glm::vec2 sizeDelta);

}  // namespace engine
