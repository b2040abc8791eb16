#pragma once
// Registers every scene the game can load, by name, with the world.
#include <string>

namespace engine {
class World;
}

void registerGameScenes(engine::World& world);
// The scene a run starts in when none is asked for.
std::string defaultSceneName();
