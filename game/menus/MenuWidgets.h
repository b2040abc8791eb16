#pragma once
// The pieces every menu panel is made of, in the menu's one look: centred boxes, plates and
// cards from the menu pictures, labels with a drop shadow, buttons with a caption.
#include <string>

#include <glm/glm.hpp>

#include "localization/Word_is.h"

namespace engine {
class Button;
class Image;
class Label;
class SceneObject;
class World;
}  // namespace engine

namespace MenuWidgets {

inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kGoldText{1.0f, 0.84f, 0.3f, 1.0f};
inline const glm::vec4 kInk{0.16f, 0.08f, 0.02f, 1.0f};  // dark text on gold plates
inline const glm::vec4 kSoft{0.82f, 0.84f, 0.92f, 1.0f};
inline const glm::vec4 kShade{0.02f, 0.01f, 0.06f, 0.72f};

// A widget of `size` whose centre sits `centre` away from its parent's centre.
engine::SceneObject* widget(engine::World& world, const std::string& name,
                            engine::SceneObject* parent, glm::vec2 centre, glm::vec2 size);
// A full-parent widget.
engine::SceneObject* fill(engine::World& world, const std::string& name,
                          engine::SceneObject* parent);
// A picture (sliced when `border` is set) that lets touches through.
engine::Image& picture(engine::SceneObject& widget, const std::string& sprite, float border = 0.0f);
// A full-screen dimmer that swallows touches behind a prompt.
engine::SceneObject* shade(engine::World& world, const std::string& name,
                           engine::SceneObject* parent);
// A label centred at `centre` in its parent; a long translation shrinks to fit.
// The loading bar's gold fill in its track, centred in `strip` at height `trackY`.
engine::Image& loadingBar(engine::World& world, engine::SceneObject* strip, float trackY);

engine::Label& text(engine::World& world, engine::SceneObject* parent, const std::string& name,
                    glm::vec2 centre, glm::vec2 size, std::string words, int fontSize,
                    glm::vec4 colour, bool bold = true);
// A button on a plate picture with its caption; the caption label is the child "Text".
engine::Button& button(engine::World& world, engine::SceneObject* parent, const std::string& name,
                       glm::vec2 centre, glm::vec2 size, const std::string& plate,
                       std::string caption, int fontSize);
// A round icon button: the icon glyph in the plate, its caption under it (child "Caption").
engine::Button& roundButton(engine::World& world, engine::SceneObject* parent,
                            const std::string& name, glm::vec2 centre, std::string glyph,
                            std::string caption);
// A popup card of `size` centred on the screen, its title on a ribbon ("Ribbon/Title").
engine::SceneObject* card(engine::World& world, engine::SceneObject* parent,
                          const std::string& name, glm::vec2 size, std::string title);
engine::Label& caption(engine::SceneObject& button);

// Binds `label` to a word of the translation tables, authored in English first, so a player
// who has not chosen a language yet reads English too.
engine::Label& word(engine::Label& label, Word_is word);
// Binds `label` to the language files' key, its English text.
engine::Label& key(engine::Label& label, std::string englishKey);

}  // namespace MenuWidgets
