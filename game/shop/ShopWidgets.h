#pragma once
// The pieces the shop's panels are made of: centred widgets, sliced plates, shadowed labels
// bound to the chosen language, and buttons with a caption (child "Text").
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

namespace ShopWidgets {

inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kGoldText{1.0f, 0.84f, 0.3f, 1.0f};
inline const glm::vec4 kInk{0.16f, 0.08f, 0.02f, 1.0f};

engine::SceneObject* widget(engine::World& world, const std::string& name,
                            engine::SceneObject* parent, glm::vec2 centre, glm::vec2 size);
// Anchored to a side or corner of the parent: `anchor` 0..1 on each axis.
engine::SceneObject* anchored(engine::World& world, const std::string& name,
                              engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size);
engine::Image& picture(engine::SceneObject& widget, const std::string& sprite, bool sliced = false);
engine::Label& text(engine::World& world, engine::SceneObject* parent, const std::string& name,
                    glm::vec2 centre, glm::vec2 size, std::string words, int fontSize,
                    glm::vec4 colour);
engine::Button& button(engine::World& world, engine::SceneObject* parent, const std::string& name,
                       glm::vec2 centre, glm::vec2 size, const std::string& plate,
                       std::string caption, int fontSize);
engine::Label& caption(engine::SceneObject& button);
// A word of the translation tables, English until a language is chosen.
engine::Label& word(engine::Label& label, Word_is word);
// A key of the language files: its English text.
engine::Label& key(engine::Label& label, std::string englishKey);
// A coin picture with the stored coin count beside it.
engine::SceneObject* coinCounter(engine::World& world, engine::SceneObject* parent,
                                 glm::vec2 anchor, glm::vec2 offset);

}  // namespace ShopWidgets
