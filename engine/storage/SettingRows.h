#pragma once
// How one row of the table "settings" is read and checked, shared by the normal load and by the
// rescue of a damaged file.
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "engine/storage/SettingsStore.h"

namespace engine {

// Codes of the "type" column; they are on players' disks, so they never change.
inline constexpr int kSettingTypeInt = 0;
inline constexpr int kSettingTypeFloat = 1;
inline constexpr int kSettingTypeString = 2;

inline constexpr std::string_view kCreateSettingsTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, float_value REAL, string_value TEXT)";

// Reads the columns key, type, int_value, float_value, string_value starting at `first`; the
// reason the row cannot be trusted (naming its key) when it cannot.
std::optional<std::string> readSettingRow(sqlite3_stmt* stmt, int first, SettingEntry& entry);

std::string sqliteColumnText(sqlite3_stmt* stmt, int column);

}  // namespace engine
