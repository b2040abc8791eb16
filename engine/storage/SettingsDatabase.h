#pragma once
// The SQLite file behind a SettingsStore: one row per key in the table "settings", the type in
// its own column. Opening checks the file before trusting it; writing is one transaction.
//
// Trouble of the machine (the file cannot be opened, is read-only, the disk is full or failing,
// another process holds the lock) is never taken for a broken file: only a failed integrity
// check, a file that is not a database or a database that holds something else is "broken".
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
        Ok,          // loaded and writable
        ReadOnly,    // loaded, but it cannot be written right now (read-only, full, locked)
        Unreadable,  // the file may be fine, but it cannot be read right now; nothing loaded
        Broken,      // not a sound settings database; `rows` holds what could still be read
    };
    struct OpenResult {
        OpenStatus status = OpenStatus::Ok;
        std::string reason;  // why not Ok; for Ok a remark worth a warning, or empty
        std::unique_ptr<SettingsDatabase> database;  // only when Ok
        std::vector<SettingEntry> rows;
        // One line per stored row that could not be trusted and was left out, naming its key.
        std::vector<std::string> droppedRows;
    };

    // Opens or creates `file`, sets WAL and synchronous=FULL, verifies it and loads every row.
    static OpenResult open(const std::filesystem::path& file);
    // A writable connection to a file that opened as ReadOnly before; the rows are not read
    // again (the store already holds them). The reason when it still cannot be written.
    struct Reopened {
        std::unique_ptr<SettingsDatabase> database;
        std::string reason;
    };
    static Reopened reopenForWriting(const std::filesystem::path& file);

    struct WriteFailure {
        int code;  // SQLite's extended result code
        std::string reason;
    };
    // All rows in one transaction; on failure nothing is written. Never waits for a lock held
    // elsewhere: the frame goes on and the store tries again later.
    std::optional<WriteFailure> write(std::span<const SettingRow> rows);

    const std::filesystem::path& file() const { return file_; }

    // How long opening (once, at start) waits for another connection's lock.
    static constexpr int kOpenBusyTimeoutMs = 250;

  private:
    SettingsDatabase(std::filesystem::path file, SqliteConnection connection);
    bool prepareStatements();

    std::filesystem::path file_;
    SqliteConnection connection_;
    SqliteStatement begin_;
    SqliteStatement insert_;
    SqliteStatement commit_;
    SqliteStatement rollback_;
};

}  // namespace engine
