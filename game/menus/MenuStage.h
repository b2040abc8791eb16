#pragma once
// What both menu scenes stand on: the main camera with the click and menu sounds and the
// listener, the canvas over the whole screen with the night-street backdrop, and the title.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

// The camera object tagged "MainCamera": playFX and the audio listener.
engine::SceneObject* buildMenuCamera(engine::World& world);
// The looping menu music, muted while the music switch is off.
engine::SceneObject* buildMenuMusic(engine::World& world);
// A screen canvas with the backdrop picture filling it.
engine::SceneObject* buildMenuCanvas(engine::World& world, const char* name);
// The game's name in big gold letters with its line under it, centred at `y`.
engine::SceneObject* buildTitle(engine::World& world, engine::SceneObject* parent, float y,
                                float scale);
