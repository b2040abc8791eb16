#pragma once
// The level's waves in the level scene: the wave system on the object tagged "wavesystem",
// off until the level's start switches it on, fed with the wave table of data/levels.json
// and wired to the level's sounds, bar, stick, camera and controller.
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {
class AudioSource;
class World;
}  // namespace engine
class GameManager;

struct LevelWavesParts {
    engine::AudioSource* vocals = nullptr;    // the bell and the applause at the win
    engine::AudioSource* applause = nullptr;  // the long applause over the win pose
    GameManager* controller = nullptr;
    engine::SceneObject* levelBar = nullptr;
    engine::SceneObject* joyStick = nullptr;
    engine::SceneObject* hud = nullptr;
    engine::SceneObject* cameraRig = nullptr;
    std::vector<engine::SceneObject*> offOnWin;  // the controls go when the fight is won
};

// Throws engine::DataError when data/levels.json or data/enemies.json is refused.
engine::SceneObject* buildLevelWaves(engine::World& world, const LevelWavesParts& parts);
