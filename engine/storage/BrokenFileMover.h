#pragma once
// Moves a broken data file out of the way without losing a byte of it, so a fresh one can be
// started at its path and the player (or we) can still look at the old one.
#include <filesystem>
#include <string>

namespace engine {

struct MovedAside {
    bool moved = false;
    std::filesystem::path to;  // "<name>.corrupt-YYYYMMDD-HHMMSS", "-2", "-3"... on a clash
    std::string error;
};

// Renames `file` and its SQLite companions ("-wal", "-shm", "-journal") that exist. A stale WAL
// left next to a fresh database would be replayed into it, so it goes along.
MovedAside moveAsideBrokenFile(const std::filesystem::path& file);

}  // namespace engine
