#pragma once
// The level's own panels, sized for a phone held sideways (1280x720 reference): the start
// panel with its big "TAP TO START" button, the first level's instructions, the HUD strip
// with the level's name and the level bar, and the fade to black. The HUD's own screens
// (game/hud) show how the level ended.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
class World;
}

inline constexpr const char* kPlayButtonName = "PlayButton";
inline constexpr const char* kStartPanelName = "LevelStartPanel";
inline constexpr const char* kInfoPanelName = "InfoPanel";

// The start panel over the whole screen; its button runs `start_the_game` on `starter`.
engine::SceneObject* buildLevelStartPanel(engine::World& world, engine::SceneObject* canvas,
                                          int levelNumber, engine::SceneObject* starter);
engine::SceneObject* buildInfoPanel(engine::World& world, engine::SceneObject* canvas);
// The in-game strip: "LEVEL N" and the level bar (tagged "level_bar", filled left to right).
engine::SceneObject* buildLevelHudStrip(engine::World& world, engine::SceneObject* canvas,
                                        int levelNumber);
// The walk-on hint: "GO" with arrows toward the side the next enemies come from, off until a
// wave system switches it on.
engine::SceneObject* buildHandPointer(engine::World& world, engine::SceneObject* canvas);
// A black full-screen image, off; returns its object.
engine::SceneObject* buildFadeImage(engine::World& world, engine::SceneObject* canvas,
                                    const std::string& name);
