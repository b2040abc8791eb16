#include "engine/storage/SettingsDatabase.h"

#include <strings.h>
#include <array>
#include <system_error>

#include "engine/storage/SettingRows.h"
#include "engine/storage/SettingsRescue.h"

namespace engine {
namespace {

using OpenStatus = SettingsDatabase::OpenStatus;
using OpenResult = SettingsDatabase::OpenResult;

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

// What a step of opening found: nothing wrong, a broken file, or the machine's trouble.
struct Finding {
    enum Kind { Fine, Broken, Trouble } kind = Fine;
    std::string reason;
    int code = SQLITE_OK;

    explicit operator bool() const { return kind != Fine; }
};

Finding failureOf(sqlite3* db, int rc) {
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    return {isCorruption(rc) || isCorruption(code) ? Finding::Broken : Finding::Trouble,
            db ? sqliteFailure(db) : std::string(sqlite3_errstr(rc)), code};
}

Finding broken(std::string reason) {
    return {Finding::Broken, std::move(reason), SQLITE_CORRUPT};
}

Finding runPragma(sqlite3* db, std::string_view sql, std::string* firstValue) {
    SqliteStatement stmt(db, sql);
    if (!stmt) return failureOf(db, stmt.prepareResult());
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW && firstValue) *firstValue = sqliteColumnText(stmt.get(), 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return failureOf(db, rc);
    return {};
}

Finding checkIntegrity(sqlite3* db) {
    std::string verdict;
    if (Finding failure = runPragma(db, "PRAGMA quick_check(1)", &verdict)) return failure;
    if (verdict != "ok") {
        // The verdict spans lines; a log line must not.
        for (char& c : verdict) {
            if (c == '\n') c = ' ';
        }
        return broken("integrity check failed: " + verdict);
    }
    return {};
}

// Finds the settings table, or none in an empty database; refuses a database that holds
// something else.
Finding checkSchema(sqlite3* db, bool& hasTable) {
    SqliteStatement objects(db,
                            "SELECT name, type FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' "
                            "ESCAPE '\\'");
    if (!objects) return failureOf(db, objects.prepareResult());
    std::string others;
    int rc;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        const std::string name = sqliteColumnText(objects.get(), 0);
        if (name == "settings" && sqliteColumnText(objects.get(), 1) == "table") {
            hasTable = true;
        } else {
            others += (others.empty() ? "" : ", ") + name;
        }
    }
    if (rc != SQLITE_DONE) return failureOf(db, rc);
    if (!hasTable) {
        if (!others.empty()) return broken("no settings table, but other objects: " + others);
        return {};
    }

    SqliteStatement info(db, "PRAGMA table_info(settings)");
    if (!info) return failureOf(db, info.prepareResult());
    std::string found;
    bool matches = true;
    std::size_t count = 0;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        const std::string name = sqliteColumnText(info.get(), 1);
        const std::string declared = sqliteColumnText(info.get(), 2);
        const bool primaryKey = sqlite3_column_int(info.get(), 5) != 0;
        found += (found.empty() ? "" : ", ") + name + " " + declared;
        if (count >= kColumns.size() || name != kColumns[count].name ||
            strcasecmp(declared.c_str(), kColumns[count].declaredType) != 0 ||
            primaryKey != kColumns[count].primaryKey) {
            matches = false;
        }
        ++count;
    }
    if (rc != SQLITE_DONE) return failureOf(db, rc);
    if (!matches || count != kColumns.size()) {
        return broken("table settings has the wrong columns: " + found);
    }
    return {};
}

// Every row that can be trusted; one that cannot is left out alone, with a line naming its key.
Finding loadRows(sqlite3* db, OpenResult& result) {
    SqliteStatement select(
        db, "SELECT key, type, int_value, float_value, string_value FROM settings ORDER BY key");
    if (!select) return failureOf(db, select.prepareResult());
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        SettingEntry entry;
        if (auto problem = readSettingRow(select.get(), 0, entry)) {
            result.droppedRows.push_back(std::move(*problem));
            continue;
        }
        result.rows.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) {
        result.rows.clear();
        result.droppedRows.clear();
        return failureOf(db, rc);
    }
    return {};
}

// Checks the file and loads its rows, changing nothing in it.
Finding readVerified(sqlite3* db, OpenResult& result, bool& hasTable) {
    // A file that is not a database first fails here, on the first read of its header.
    if (Finding failure = checkIntegrity(db)) return failure;
    if (Finding failure = checkSchema(db, hasTable)) return failure;
    if (hasTable) return loadRows(db, result);
    return {};
}

SqliteConnection connect(const std::string& name, int flags, int& rc) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    SqliteConnection connection(raw);
    if (rc != SQLITE_OK) return nullptr;
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, SettingsDatabase::kOpenBusyTimeoutMs);
    // Until the file has passed every check nothing may change it: a file that gets moved aside
    // keeps its exact bytes, and closing must not fold its WAL into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return connection;
}

// Reading and writing, the file created when there is none yet; `existed` says which it was.
SqliteConnection connectReadWrite(const std::filesystem::path& file, bool& existed, int& rc) {
    std::error_code ec;
    existed = std::filesystem::exists(file, ec);
    return connect(file.string(), SQLITE_OPEN_READWRITE | (existed ? 0 : SQLITE_OPEN_CREATE), rc);
}

// A read-only look that needs no lock and no "-shm" file, for a file in a folder that cannot
// be written. It does not see a log left by a crash, so it serves only when nothing else can.
SqliteConnection connectImmutable(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    int rc = SQLITE_OK;
    return connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rc);
}

// WAL, full syncs and the table: what writing needs. Nothing of the rows changes.
Finding makeWritable(sqlite3* db, std::string& journalMode) {
    if (sqlite3_db_readonly(db, "main") == 1) {
        return {Finding::Trouble, "the file is read-only", SQLITE_READONLY};
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (Finding failure = runPragma(db, "PRAGMA journal_mode=WAL", &journalMode)) return failure;
    if (Finding failure = runPragma(db, "PRAGMA synchronous=FULL", nullptr)) return failure;
    const std::string create =
        "CREATE TABLE IF NOT EXISTS" +
        std::string(kCreateSettingsTable.substr(std::size("CREATE TABLE") - 1));
    SqliteStatement table(db, create);
    if (!table) return failureOf(db, table.prepareResult());
    if (!table.run()) return failureOf(db, sqlite3_errcode(db));
    return {};
}

OpenResult withStatus(OpenResult result, OpenStatus status, std::string reason) {
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

}  // namespace

SettingsDatabase::SettingsDatabase(std::filesystem::path file, SqliteConnection connection)
    : file_(std::move(file)), connection_(std::move(connection)) {}

OpenResult SettingsDatabase::open(const std::filesystem::path& file) {
    OpenResult result;
    bool existed = false;
    int rc = SQLITE_OK;
    SqliteConnection connection = connectReadWrite(file, existed, rc);
    if (!connection && existed) connection = connect(file.string(), SQLITE_OPEN_READONLY, rc);
    if (!connection) {
        return withStatus(
            std::move(result), OpenStatus::Unreadable,
            existed ? std::string(sqlite3_errstr(rc)) + " (code " + std::to_string(rc) + ")"
                    : "cannot create it: " + std::string(sqlite3_errstr(rc)));
    }

    bool hasTable = false;
    Finding found = readVerified(connection.get(), result, hasTable);
    if (found.kind == Finding::Broken) {
        result.rows = rescueSettingRows(connection.get(), result.droppedRows);
        return withStatus(std::move(result), OpenStatus::Broken, found.reason);
    }
    if (found.kind == Finding::Trouble) {
        // A lock held elsewhere passes; anything else may be a folder we cannot write in.
        const int primary = found.code & 0xff;
        SqliteConnection look = primary == SQLITE_BUSY || primary == SQLITE_LOCKED || !existed
                                    ? nullptr
                                    : connectImmutable(file);
        hasTable = false;
        if (!look || readVerified(look.get(), result, hasTable)) {
            result.rows.clear();
            result.droppedRows.clear();
            return withStatus(std::move(result), OpenStatus::Unreadable, found.reason);
        }
        return withStatus(std::move(result), OpenStatus::ReadOnly, found.reason);
    }

    std::string journalMode;
    if (Finding failure = makeWritable(connection.get(), journalMode)) {
        return withStatus(std::move(result), OpenStatus::ReadOnly, failure.reason);
    }
    result.database.reset(new SettingsDatabase(file, std::move(connection)));
    sqlite3* db = result.database->connection_.get();
    if (!result.database->prepareStatements()) {
        result.database.reset();
        return withStatus(std::move(result), OpenStatus::ReadOnly, sqliteFailure(db));
    }
    if (journalMode != "wal") result.reason = "journal mode is " + journalMode + ", not wal";
    return result;
}

SettingsDatabase::Reopened SettingsDatabase::reopenForWriting(const std::filesystem::path& file) {
    Reopened reopened;
    bool existed = false;
    int rc = SQLITE_OK;
    SqliteConnection connection = connectReadWrite(file, existed, rc);
    if (!connection) {
        reopened.reason = std::string(sqlite3_errstr(rc)) + " (code " + std::to_string(rc) + ")";
        return reopened;
    }
    // Tried from a frame: a lock held elsewhere fails it at once, never holds the frame.
    sqlite3_busy_timeout(connection.get(), 0);
    std::string journalMode;
    if (Finding failure = makeWritable(connection.get(), journalMode)) {
        reopened.reason = failure.reason;
        return reopened;
    }
    std::unique_ptr<SettingsDatabase> database(new SettingsDatabase(file, std::move(connection)));
    if (!database->prepareStatements()) {
        reopened.reason = sqliteFailure(database->connection_.get());
        return reopened;
    }
    reopened.database = std::move(database);
    return reopened;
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
    // From here on a lock held elsewhere fails a write at once; the store tries again later.
    sqlite3_busy_timeout(db, 0);
    return begin_ && insert_ && commit_ && rollback_;
}

std::optional<SettingsDatabase::WriteFailure> SettingsDatabase::write(
    std::span<const SettingRow> rows) {
    sqlite3* db = connection_.get();
    const auto failure = [db] {
        return WriteFailure{sqlite3_extended_errcode(db), sqliteFailure(db)};
    };
    if (!begin_.run()) return failure();

    std::optional<WriteFailure> failed;
    sqlite3_stmt* insert = insert_.get();
    for (const SettingRow& row : rows) {
        sqlite3_bind_text(insert, 1, row.key.data(), static_cast<int>(row.key.size()),
                          SQLITE_STATIC);
        sqlite3_bind_null(insert, 3);
        sqlite3_bind_null(insert, 4);
        sqlite3_bind_null(insert, 5);
        switch (row.type) {
            case SettingType::Int:
                sqlite3_bind_int(insert, 2, kSettingTypeInt);
                sqlite3_bind_int(insert, 3, row.intValue);
                break;
            case SettingType::Float:
                sqlite3_bind_int(insert, 2, kSettingTypeFloat);
                sqlite3_bind_double(insert, 4, row.floatValue);
                break;
            case SettingType::String:
                sqlite3_bind_int(insert, 2, kSettingTypeString);
                sqlite3_bind_text(insert, 5, row.stringValue.data(),
                                  static_cast<int>(row.stringValue.size()), SQLITE_STATIC);
                break;
        }
        if (!insert_.run()) {
            failed = failure();
            break;
        }
    }
    // The borrowed strings must not outlive this call inside the statement.
    sqlite3_clear_bindings(insert);

    if (!failed && !commit_.run()) failed = failure();
    if (failed && !sqlite3_get_autocommit(db)) rollback_.run();
    return failed;
}

}  // namespace engine
