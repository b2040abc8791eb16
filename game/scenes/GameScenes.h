#pragma once
// Registers every scene the game can load, by name, with the world.
#include <string>

namespace engine {
class World;
}

void registerGameScenes(engine::World& world);
// Reads every data file the scenes build from, so a refused one stops the game as it starts
// (naming the file and the field) instead of when a player first opens a level. Throws
// engine::DataError.
void checkGameDataFiles();
// The scene a run starts in when none is asked for.
std::string defaultSceneName();
