#include "engine/storage/SettingsDatabase.h"

#include <strings.h>
#include <array>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

using OpenStatus = SettingsDatabase::OpenStatus;
using OpenResult = SettingsDatabase::OpenResult;

// Codes of the "type" column; they are on players' disks, so they never change.
constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

constexpr std::string_view kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "int_value INTEGER, float_value REAL, string_value TEXT)";

struct ExpectedColumn {
    const char* name;
    const char* declaredType;
    bool primaryKey;
};
constexpr std::array<ExpectedColumn, 5> kColumns{{{"key", "TEXT", true},
                                                  {"type", "INTEGER", false},
                                                  {"int_value", "INTEGER", false},
                                                  {"float_value", "REAL", false},
                                                  {"string_value", "TEXT", false}}};

OpenResult failed(OpenStatus status, std::string reason) {
    OpenResult result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// A lock held elsewhere or a lack of memory says nothing about the file's health.
OpenResult failedWith(sqlite3* db, int rc) {
    const int primary = rc & 0xff;
    const bool transient =
        primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
    return failed(transient ? OpenStatus::Unavailable : OpenStatus::Broken,
                  db ? sqliteFailure(db) : std::string(sqlite3_errstr(rc)));
}

std::string columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

std::optional<OpenResult> runPragma(sqlite3* db, std::string_view sql, std::string* firstValue) {
    SqliteStatement stmt(db, sql);
    if (!stmt) return failedWith(db, stmt.prepareResult());
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW && firstValue) *firstValue = columnText(stmt.get(), 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failedWith(db, rc);
    return std::nullopt;
}

std::optional<OpenResult> checkIntegrity(sqlite3* db) {
    std::string verdict;
    if (auto failure = runPragma(db, "PRAGMA quick_check(1)", &verdict)) return failure;
    if (verdict != "ok") {
        // The verdict spans lines; a log line must not.
        for (char& c : verdict) {
            if (c == '\n') c = ' ';
        }
        return failed(OpenStatus::Broken, "integrity check failed: " + verdict);
    }
    return std::nullopt;
}

// Finds the settings table, or none in an empty database; refuses a database that holds
// something else.
std::optional<OpenResult> checkSchema(sqlite3* db, bool& hasTable) {
    SqliteStatement objects(db,
                            "SELECT name, type FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' "
                            "ESCAPE '\\'");
    if (!objects) return failedWith(db, objects.prepareResult());
    std::string others;
    int rc;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string name = columnText(objects.get(), 0);
        if (name == "settings" && columnText(objects.get(), 1) == "table") {
            hasTable = true;
        } else {
            others += (others.empty() ? "" : ", ") + name;
        }
    }
    if (rc != SQLITE_DONE) return failedWith(db, rc);
    if (!hasTable) {
        if (!others.empty()) {
            return failed(OpenStatus::Broken, "no settings table, but other objects: " + others);
        }
        return std::nullopt;
    }

    SqliteStatement info(db, "PRAGMA table_info(settings)");
    if (!info) return failedWith(db, info.prepareResult());
    std::string found;
    bool matches = true;
    std::size_t count = 0;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        const std::string name = columnText(info.get(), 1);
        const std::string declared = columnText(info.get(), 2);
        const bool primaryKey = sqlite3_column_int(info.get(), 5) != 0;
        found += (found.empty() ? "" : ", ") + name + " " + declared;
        if (count >= kColumns.size() || name != kColumns[count].name ||
            strcasecmp(declared.c_str(), kColumns[count].declaredType) != 0 ||
            primaryKey != kColumns[count].primaryKey) {
            matches = false;
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return failedWith(db, rc);
    if (!matches || count != kColumns.size()) {
        return failed(OpenStatus::Broken, "table settings has the wrong columns: " + found);
    }
    return std::nullopt;
}

// One row into an entry, or the reason it cannot be trusted.
std::optional<std::string> readRow(sqlite3_stmt* stmt, SettingEntry& entry) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return "a row has no text key";
    entry.key = columnText(stmt, 0);
    const std::string where = "key \"" + entry.key + "\"";
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return where + " has no type";
    const std::int64_t type = sqlite3_column_int64(stmt, 1);
    entry.intValue = 0;
    entry.floatValue = 0.0f;
    entry.stringValue.clear();
    switch (type) {
        case kTypeInt: {
            const std::int64_t v = sqlite3_column_int64(stmt, 2);
            if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER ||
                v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                return where + " holds no 32-bit int value";
            }
            entry.type = SettingType::Int;
            entry.intValue = static_cast<int>(v);
            return std::nullopt;
        }
        case kTypeFloat: {
            const int storage = sqlite3_column_type(stmt, 3);
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) {
                return where + " holds no float value";
            }
            entry.type = SettingType::Float;
            entry.floatValue = static_cast<float>(sqlite3_column_double(stmt, 3));
            return std::nullopt;
        }
        case kTypeString:
            if (sqlite3_column_type(stmt, 4) != SQLITE_TEXT)
                return where + " holds no string value";
            entry.type = SettingType::String;
            entry.stringValue = columnText(stmt, 4);
            return std::nullopt;
        default:
            return where + " has unknown type " + std::to_string(type);
    }
}

std::optional<OpenResult> loadRows(sqlite3* db, std::vector<SettingEntry>& rows) {
    SqliteStatement select(
        db, "SELECT key, type, int_value, float_value, string_value FROM settings ORDER BY key");
    if (!select) return failedWith(db, select.prepareResult());
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        SettingEntry entry;
        if (auto problem = readRow(select.get(), entry)) {
            return failed(OpenStatus::Broken, *problem);
        }
        rows.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) return failedWith(db, rc);
    return std::nullopt;
}

}  // namespace

SettingsDatabase::SettingsDatabase(std::filesystem::path file, SqliteConnection connection,
                                   bool readOnly)
    : file_(std::move(file)), connection_(std::move(connection)), readOnly_(readOnly) {}

OpenResult SettingsDatabase::open(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteConnection connection(raw);
    if (rc != SQLITE_OK) return failedWith(raw, rc);
    sqlite3* db = connection.get();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file has passed every check nothing may change it: a file that gets moved aside
    // keeps its exact bytes, and closing must not fold its WAL into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    const bool readOnly = sqlite3_db_readonly(db, "main") == 1;

    // A file that is not a database first fails here, on the first read of its header.
    if (auto failure = checkIntegrity(db)) return std::move(*failure);
    bool hasTable = false;
    if (auto failure = checkSchema(db, hasTable)) return std::move(*failure);
    OpenResult result;
    if (hasTable) {
        if (auto failure = loadRows(db, result.rows)) return std::move(*failure);
    }

    std::string journalMode;
    if (!readOnly) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        if (auto failure = runPragma(db, "PRAGMA journal_mode=WAL", &journalMode)) {
            return std::move(*failure);
        }
        if (auto failure = runPragma(db, "PRAGMA synchronous=FULL", nullptr)) {
            return std::move(*failure);
        }
        if (!hasTable) {
            SqliteStatement create(db, kCreateTable);
            if (!create) return failedWith(db, create.prepareResult());
            if (!create.run()) return failedWith(db, sqlite3_errcode(db));
        }
    } else if (!hasTable) {
        return failed(OpenStatus::Broken, "empty and read-only");
    }

    result.database.reset(new SettingsDatabase(file, std::move(connection), readOnly));
    if (!result.database->prepareStatements()) {
        return failedWith(result.database->connection_.get(),
                          sqlite3_errcode(result.database->connection_.get()));
    }
    if (!readOnly && journalMode != "wal") {
        result.reason = "journal mode is " + journalMode + ", not wal";
    }
    return result;
}

bool SettingsDatabase::prepareStatements() {
    sqlite3* db = connection_.get();
    begin_ = SqliteStatement(db, "BEGIN IMMEDIATE");
    insert_ = SqliteStatement(db,
                              "INSERT OR REPLACE INTO settings "
                              "(key, type, int_value, float_value, string_value) "
                              "VALUES (?1, ?2, ?3, ?4, ?5)");
    commit_ = SqliteStatement(db, "COMMIT");
    rollback_ = SqliteStatement(db, "ROLLBACK");
    return begin_ && insert_ && commit_ && rollback_;
}

std::optional<std::string> SettingsDatabase::write(std::span<const SettingRow> rows) {
    sqlite3* db = connection_.get();
    if (!begin_.run()) return sqliteFailure(db);

    std::optional<std::string> failure;
    sqlite3_stmt* insert = insert_.get();
    for (const SettingRow& row : rows) {
        sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()),
                          SQLITE_STATIC);
        sqlite3_bind_null(insert, 3);
        sqlite3_bind_null(insert, 4);
        sqlite3_bind_null(insert, 5);
        switch (row.type) {
            case SettingType::Int:
                sqlite3_bind_int(insert, 2, kTypeInt);
                sqlite3_bind_int(insert, 3, row.intValue);
                break;
            case SettingType::Float:
                sqlite3_bind_int(insert, 2, kTypeFloat);
                sqlite3_bind_double(insert, 4, row.floatValue);
                break;
            case SettingType::String:
                sqlite3_bind_int(insert, 2, kTypeString);
                sqlite3_bind_text(insert, 5, row.stringValue.data(),
                                  static_cast<int>(row.stringValue.size()), SQLITE_STATIC);
                break;
        }
        if (!insert_.run()) {
            failure = sqliteFailure(db);
            break;
        }
    }
    // The borrowed strings must not outlive this call inside the statement.
    sqlite3_clear_bindings(insert);

    if (!failure && !commit_.run()) failure = sqliteFailure(db);
    if (failure && !sqlite3_get_autocommit(db)) rollback_.run();
    return failure;
}

}  // namespace engine
