#pragma once
#include "app/CommandLine.h"

// Plays the game in a window with sound, network and the real input devices; returns the
// process exit code. With --screenshot it renders --frames frames, writes the picture and
// exits.
int runWindowed(const CommandLine& options);
