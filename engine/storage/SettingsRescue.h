#pragma once
// Reads every row that can still be read out of a settings table that failed its integrity
// check, so the fresh store that replaces it starts with the player's progress, not without it.
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/storage/SettingsStore.h"

namespace engine {

// Rows found by a table scan that steps over damaged stretches, then by key through the index
// for whatever the scan missed. Each key once; rows that cannot be trusted go to `dropped`.
std::vector<SettingEntry> rescueSettingRows(sqlite3* db, std::vector<std::string>& dropped);

}  // namespace engine
