/*
 * Turns SQLite result codes and messages into plain answers for callers that own a connection and
 * its statements.
 */
#include "engine/storage/SqliteHandle.h"

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    prepareResult_ = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    stmt_.reset(raw);
}

bool SqliteStatement::run() {
    const int rc = sqlite3_step(stmt_.get());
    // Resetting lets the statement run again; the step's code is already saved.
    sqlite3_reset(stmt_.get());
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

std::string sqliteFailure(sqlite3* db) {
    return std::string(sqlite3_errmsg(db)) + " (code " +
           std::to_string(sqlite3_extended_errcode(db)) + ")";
}

bool isCorruption(int resultCode) {
    // Extended codes keep the primary one in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

}  // namespace engine
