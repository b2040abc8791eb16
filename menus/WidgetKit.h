#pragma once
// The pieces the menu and shop panels are made of, in one look: centred or anchored widgets,
// pictures (sliced when given a border), labels that shrink a long translation to fit, a
// full-screen shade, and buttons on a plate picture with their caption (child "Text").
#include <array>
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

namespace WidgetKit {

inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kGoldText{1.0f, 0.84f, 0.3f, 1.0f};
inline const glm::vec4 kInk{0.16f, 0.08f, 0.02f, 1.0f};  // dark text on light plates
inline const glm::vec4 kSoft{0.82f, 0.84f, 0.92f, 1.0f};
inline const glm::vec4 kShade{0.02f, 0.01f, 0.06f, 0.72f};

// How a set of plate pictures carries a caption: the corner size the plates are sliced by,
// how far the caption keeps from a plate's sides, and the plates light enough for dark text.
struct PlateSet {
    float border = 0.0f;
    glm::vec2 captionInset{0.0f};
    std::array<const char*, 2> light{};

    bool isLight(const std::string& plate) const;
};

// A widget of `size` whose centre sits `centre` away from its parent's centre.
engine::SceneObject* widget(engine::World& world, const std::string& name,
                            engine::SceneObject* parent, glm::vec2 centre, glm::vec2 size);
// Anchored to a side or corner of the parent: `anchor` 0..1 on each axis.
engine::SceneObject* anchored(engine::World& world, const std::string& name,
                              engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size);
// A full-parent widget.
engine::SceneObject* fill(engine::World& world, const std::string& name,
                          engine::SceneObject* parent);
// A picture (sliced when `border` is set) that lets touches through.
engine::Image& picture(engine::SceneObject& widget, const std::string& sprite, float border = 0.0f);
// A full-screen dimmer that swallows touches behind a prompt.
engine::SceneObject* shade(engine::World& world, const std::string& name,
                           engine::SceneObject* parent);
// A label centred at `centre` in its parent; a long translation shrinks to fit.
engine::Label& text(engine::World& world, engine::SceneObject* parent, const std::string& name,
                    glm::vec2 centre, glm::vec2 size, std::string words, int fontSize,
                    glm::vec4 colour, bool bold = true);
// A button on `plate`, one of `plates`, with its caption; the caption label is the child "Text".
engine::Button& button(engine::World& world, engine::SceneObject* parent, const std::string& name,
                       glm::vec2 centre, glm::vec2 size, const PlateSet& plates,
                       const std::string& plate, std::string caption, int fontSize);
// The caption of a button: its child "Text", or "Caption" for an icon button.
engine::Label& caption(engine::SceneObject& button);

// Binds `label` to a word of the translation tables, authored in English first, so a player
// who has not chosen a language yet reads English too.
engine::Label& word(engine::Label& label, Word_is word);
// Binds `label` to the language files' key, its English text.
engine::Label& key(engine::Label& label, std::string englishKey);

}  // namespace WidgetKit
