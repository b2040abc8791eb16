#pragma once
// The SQLite file behind a SettingsStore: one row per key in the table "settings", the type in
// its own column. Opening checks the file before trusting it; writing is one transaction.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SettingsStore.h"
#include "engine/storage/SqliteHandle.h"

namespace engine {

// A row to write, borrowing the store's strings until the write returns.
struct SettingRow {
    std::string_view key;
    SettingType type;
    int intValue;
    float floatValue;
    std::string_view stringValue;
};

class SettingsDatabase {
  public:
    enum class OpenStatus {
        Ok,
        Broken,       // the file is not a sound settings database (or cannot be opened at all)
        Unavailable,  // the file may be fine but cannot be used right now (locked, no memory)
    };
    struct OpenResult {
        OpenStatus status = OpenStatus::Ok;
        std::string reason;
        std::unique_ptr<SettingsDatabase> database;
        std::vector<SettingEntry> rows;
    };

    // Opens or creates `file`, sets WAL and synchronous=FULL, verifies it and loads every row.
    static OpenResult open(const std::filesystem::path& file);

    // All rows in one transaction; on failure nothing is written and the reason is returned.
    std::optional<std::string> write(std::span<const SettingRow> rows);

    const std::filesystem::path& file() const { return file_; }
    bool readOnly() const { return readOnly_; }

    // How long a write waits for another connection's lock before it gives up for this frame.
    static constexpr int kBusyTimeoutMs = 100;

  private:
    SettingsDatabase(std::filesystem::path file, SqliteConnection connection, bool readOnly);
    bool prepareStatements();

    std::filesystem::path file_;
    SqliteConnection connection_;
    bool readOnly_ = false;
    SqliteStatement begin_;
    SqliteStatement insert_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
};

}  // namespace engine
