#pragma once
// The enemies side of an autoplay run: with --enemies N, N enemies are sent at the fighter of
// the loaded scene, and the run ends with a line saying who won and in how long.
#include <string>

#include "CommandLine.h"

namespace engine {
class World;
}

// Call once the scene is loaded. False (with the reason on stderr) when enemies were asked for
// and the scene has no fighter to send them at.
bool startEnemiesIfAsked(engine::World& world, const CommandLine& options);
// "player won against 3 enemies in 41.2 s", "enemies won in 30.1 s: 2 of 3 still standing" or
// "no winner after 60.0 s: ..."; "" when the run had no enemy fight.
std::string enemyFightLine(engine::World& world);
