#pragma once
// Starts a program with an argument vector, found on PATH; no shell is involved, so nothing
// in an argument is ever read as a command. The child is reaped in the background.
#include <string>
#include <vector>

namespace platform {

// False with a reason in `error` when the program could not be started.
bool spawnDetached(const std::vector<std::string>& argv, std::string& error);

}  // namespace platform
