#pragma once
#include "app/CommandLine.h"

// Runs the game loop with null devices; returns the process exit code.
int runHeadless(const CommandLine& options);
