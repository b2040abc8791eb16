#pragma once
// How one scene asks for the next: the scene names the game moves between and the messages
// a scene's loading panel takes, declared once for the level's screens and the menus alike.
#include "engine/script/Name.h"

namespace SceneFlow {

inline constexpr const char* kMainMenuScene = "main_menu";
inline constexpr const char* kLevelScene = "1";

// To a loading panel: load the named scene / load the open scene again.
struct Op {
    KE_NAME(start_loading);
    KE_NAME(start_loading_loaded);
};

// Set by the level's home and next buttons, read by the main menu: it then opens on level
// selection instead of its front page.
inline bool coming_from_inner_scene = false;

}  // namespace SceneFlow
