#pragma once
// The templates a level's bootstrap spawns by name besides the sound player and the camera:
// "InputManager" (the input manager with the desktop keys) and "UI" (the screens that live
// across scene loads: the fade overlay, "GameOver" and "LevelComplete").
namespace engine {
class World;
}

void registerLevelTemplates(engine::World& world);
