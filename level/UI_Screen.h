#pragma once
// One screen the screen manager can show by name: a panel and whether the touch controls
// stay up while it shows.
#include <string>

#include "engine/core/SceneObject.h"

struct UI_Screen {
    std::string UI_Name;  // "GameOver", "LevelComplete", "TouchScreenControls", ...
    engine::ObjectRef UI_Gameobject;
    bool showTouchControls = false;
};
