#pragma once
// The menu's own composite pieces, made of the widget kit and the menu pictures: the round
// icon button, the popup card with its ribbon, and the loading bar.
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Image;
class SceneObject;
class World;
}  // namespace engine

namespace MenuPieces {

// A round icon button: the icon glyph in the plate, its caption under it (child "Caption").
engine::Button& roundButton(engine::World& world, engine::SceneObject* parent,
                            const std::string& name, glm::vec2 centre, std::string glyph,
                            std::string caption);
// A popup card of `size` centred on the screen, its title on a ribbon ("Ribbon/Title").
engine::SceneObject* card(engine::World& world, engine::SceneObject* parent,
                          const std::string& name, glm::vec2 size, std::string title);
// The loading bar's gold fill in its track, centred in `strip` at height `trackY`.
engine::Image& loadingBar(engine::World& world, engine::SceneObject* strip, float trackY);

}  // namespace MenuPieces
