#pragma once
// The building blocks of the level's screens, in one look: dark cards with a gold rule, big
// rounded buttons a thumb finds, labels bound to the language files. Sizes are reference
// units of the 1280x720 canvas; a text of 30 units reads at arm's length on a phone.
#include <string>

#include <glm/glm.hpp>

#include "engine/script/Arg.h"
#include "engine/script/Name.h"
#include "menus/KitPictures.h"

namespace engine {
class Label;
class SceneObject;
class World;
}  // namespace engine

namespace hud {

inline const glm::vec4 kGold{1.0f, 0.78f, 0.2f, 1.0f};
inline const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const glm::vec4 kSoftWhite{0.86f, 0.88f, 0.93f, 1.0f};
inline const glm::vec4 kShade{0.02f, 0.02f, 0.05f, 0.7f};
inline const glm::vec4 kCard{0.08f, 0.08f, 0.12f, 0.96f};
inline const glm::vec4 kRed{0.88f, 0.2f, 0.16f, 1.0f};
inline const glm::vec4 kGreen{0.2f, 0.7f, 0.32f, 1.0f};
inline const glm::vec4 kBlue{0.18f, 0.45f, 0.88f, 1.0f};
inline const glm::vec4 kSlate{0.28f, 0.31f, 0.38f, 1.0f};
inline const glm::vec4 kDarkText{0.12f, 0.08f, 0.02f, 1.0f};

// Pictures drawn in code, registered once per run.
inline constexpr const char* kDisc = "hud-disc";
inline constexpr const char* kRound = "hud-rounded";  // a rounded rectangle, sliced
inline constexpr const char* kHealthFill = "hud-health-fill";
inline constexpr const char* kCoin = KitPictures::kCoin;  // the coin the menus show
inline constexpr const char* kMedicIcon = "hud-medic";
inline constexpr const char* kBootIcon = "hud-boot";
inline constexpr const char* kPowerIcon = "hud-power";
inline constexpr const char* kPauseIcon = "hud-pause";
void registerHudPictures(engine::World& world);

// A coloured (optionally pictured) rectangle that lets touches through.
engine::SceneObject* panelBox(engine::World& world, const std::string& name,
                              engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                              glm::vec2 size, glm::vec4 colour, const char* sprite = nullptr);
// A label; `key` true binds it to the language files (its text is the key).
engine::Label& label(engine::World& world, const std::string& name, engine::SceneObject* parent,
                     glm::vec2 offset, glm::vec2 size, const std::string& text, int fontSize,
                     glm::vec4 colour, bool key = true, bool bold = true);
// The label keeps to its box, shrinking down to half its size when a translation is longer.
engine::Label& shrinkToBox(engine::Label& label);
// A rounded button with a bound label, running `operation` on `target`.
engine::SceneObject* button(engine::World& world, const std::string& name,
                            engine::SceneObject* parent, glm::vec2 anchor, glm::vec2 offset,
                            glm::vec2 size, const std::string& text, glm::vec4 colour,
                            engine::SceneObject* target, engine::Name operation,
                            engine::Arg argument = {});
// A full-screen shade with a card in the middle, off; returns the shade (the panel).
engine::SceneObject* modal(engine::World& world, const std::string& name,
                           engine::SceneObject* parent, glm::vec2 cardSize,
                           const std::string& title, glm::vec4 titleColour,
                           engine::SceneObject** card);

}  // namespace hud
