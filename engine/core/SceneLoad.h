#pragma once
#include <string>

namespace engine {

// A scene loading in the background: progress climbs to 0.9 and holds there until
// allowSceneActivation is set; the switch then happens at the end of that frame.
struct SceneLoad {
    std::string scene;
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

}  // namespace engine
