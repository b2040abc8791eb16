#pragma once
// Thin owners of a SQLite connection and of a prepared statement, so every early return
// closes and finalizes what it opened.
#include <memory>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace engine {

struct SqliteCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteConnection = std::unique_ptr<sqlite3, SqliteCloser>;

class SqliteStatement {
  public:
    SqliteStatement() = default;
    // Prepares `sql` on `db`; on failure the statement is empty and the code is kept.
    SqliteStatement(sqlite3* db, std::string_view sql);

    explicit operator bool() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_.get(); }
    int prepareResult() const { return prepareResult_; }

    // Runs a statement that returns no rows; true when it finished.
    bool run();

  private:
    struct Finalizer {
        void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> stmt_;
    int prepareResult_ = SQLITE_OK;
};

// "<sqlite's message> (code N)" for the connection's last failure.
std::string sqliteFailure(sqlite3* db);

// A file that is not a database, or whose pages contradict each other. Every other failure
// (cannot open, read-only, I/O error, disk full, locked, no memory) is the machine's trouble
// and says nothing about the file.
bool isCorruption(int resultCode);

}  // namespace engine
