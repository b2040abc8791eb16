#include "engine/storage/SettingsRescue.h"

#include <cstdint>
#include <limits>
#include <map>
#include <set>

#include "engine/storage/SettingRows.h"
#include "engine/storage/SqliteHandle.h"

namespace engine {
namespace {

// Bounds the work on a badly damaged file: each stretch skipped is one more try.
constexpr int kMaxTableResumes = 64;

using Found = std::map<std::string, SettingEntry, std::less<>>;

void keep(sqlite3_stmt* stmt, int first, Found& found, std::set<std::string>& droppedKeys,
          std::vector<std::string>& dropped) {
    SettingEntry entry;
    if (auto problem = readSettingRow(stmt, first, entry)) {
        if (droppedKeys.insert(entry.key).second) dropped.push_back(*problem);
        return;
    }
    if (!found.contains(entry.key)) found.emplace(entry.key, std::move(entry));
}

// Rows in rowid order; after a damaged stretch the scan starts again further on, each time
// jumping twice as far, until it has passed the damage or given up.
void scanTable(sqlite3* db, Found& found, std::set<std::string>& droppedKeys,
               std::vector<std::string>& dropped) {
    SqliteStatement scan(db,
                         "SELECT rowid, key, type, int_value, float_value, string_value "
                         "FROM settings NOT INDEXED WHERE rowid >= ?1 ORDER BY rowid");
    if (!scan) return;
    std::int64_t from = std::numeric_limits<std::int64_t>::min();
    std::int64_t jump = 1;
    for (int attempt = 0; attempt < kMaxTableResumes; ++attempt) {
        sqlite3_bind_int64(scan.get(), 1, from);
        std::int64_t last = from;
        bool progressed = false;
        int rc;
        while ((rc = sqlite3_step(scan.get())) == SQLITE_ROW) {
            last = sqlite3_column_int64(scan.get(), 0);
            progressed = true;
            keep(scan.get(), 1, found, droppedKeys, dropped);
        }
        sqlite3_reset(scan.get());
        if (rc == SQLITE_DONE) return;
        if (progressed) jump = 1;
        if (last > std::numeric_limits<std::int64_t>::max() - jump) return;
        from = (last == std::numeric_limits<std::int64_t>::min() ? 0 : last) + jump;
        jump = jump > std::numeric_limits<std::int64_t>::max() / 2 ? jump : jump * 2;
    }
}

// The keys through the index alone (from each end, so damage in its middle hides only what
// lies between), then each missing row looked up by its key.
void scanIndex(sqlite3* db, Found& found, std::set<std::string>& droppedKeys,
               std::vector<std::string>& dropped) {
    std::set<std::string> missing;
    for (const char* sql :
         {"SELECT key FROM settings ORDER BY key", "SELECT key FROM settings ORDER BY key DESC"}) {
        SqliteStatement keys(db, sql);
        if (!keys) return;
        while (sqlite3_step(keys.get()) == SQLITE_ROW) {
            std::string key = sqliteColumnText(keys.get(), 0);
            if (!found.contains(key) && !droppedKeys.contains(key)) missing.insert(std::move(key));
        }
    }

    SqliteStatement row(db,
                        "SELECT key, type, int_value, float_value, string_value FROM settings "
                        "WHERE key = ?1");
    if (!row) return;
    for (const std::string& key : missing) {
        sqlite3_bind_text(row.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (sqlite3_step(row.get()) == SQLITE_ROW) keep(row.get(), 0, found, droppedKeys, dropped);
        sqlite3_reset(row.get());
    }
    sqlite3_clear_bindings(row.get());
}

}  // namespace

std::vector<SettingEntry> rescueSettingRows(sqlite3* db, std::vector<std::string>& dropped) {
    Found found;
    std::set<std::string> droppedKeys;
    scanTable(db, found, droppedKeys, dropped);
    scanIndex(db, found, droppedKeys, dropped);
    std::vector<SettingEntry> rows;
    rows.reserve(found.size());
    for (auto& [key, entry] : found)
        rows.push_back(std::move(entry));
    return rows;
}

}  // namespace engine
