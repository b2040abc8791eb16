#pragma once
// Sets a world up the way the game runs: its stored settings, data and scenes.
#include <memory>

#include "CommandLine.h"
#include "engine/core/World.h"

// In-memory settings for scripted runs unless a data folder was given, so a scenario
// starts from a fresh install every time.
void setUpWorld(engine::World& world, const CommandLine& options);
