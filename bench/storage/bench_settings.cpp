// A frame that changes 1,000 settings and commits them, against the same 1,000 rows written by a
// bare SQLite loop on an equal table with the same pragmas. The store's cost over raw SQLite is
// its map and queue; the commit itself should cost what SQLite costs.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/support/BestTime.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

constexpr int kWrites = 1000;

const std::filesystem::path& benchDir() {
    static const std::filesystem::path dir = [] {
        std::random_device seed;
        auto path = std::filesystem::temp_directory_path() /
                    ("kestrava-bench-storage-" + std::to_string(seed()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

const std::vector<std::string>& keys() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kWrites; ++i)
            k.push_back("weapon_" + std::to_string(i) + "_clipsize");
        return k;
    }();
    return all;
}

void storeRound(engine::SettingsStore& store, int round) {
    for (int i = 0; i < kWrites; ++i)
        store.setInt(keys()[i], round * kWrites + i);
    store.commit();
}

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bench: %s failed: %s\n", sql, sqlite3_errmsg(db));
    }
}

// The same table, pragmas and statement as the store, driven by hand.
class BareTable {
  public:
    explicit BareTable(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        exec(db_, "PRAGMA journal_mode=WAL");
        exec(db_, "PRAGMA synchronous=FULL");
        exec(db_,
             "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER "
             "NOT NULL, int_value INTEGER, float_value REAL, string_value TEXT)");
        sqlite3_prepare_v2(db_,
                           "INSERT OR REPLACE INTO settings "
                           "(key, type, int_value, float_value, string_value) "
                           "VALUES (?1, ?2, ?3, ?4, ?5)",
                           -1, &insert_, nullptr);
    }
    ~BareTable() {
        sqlite3_finalize(insert_);
        sqlite3_close(db_);
    }

    void round(int round) {
        exec(db_, "BEGIN IMMEDIATE");
        for (int i = 0; i < kWrites; ++i) {
            const std::string& key = keys()[i];
            sqlite3_bind_text(insert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(insert_, 2, 0);
            sqlite3_bind_int(insert_, 3, round * kWrites + i);
            sqlite3_bind_null(insert_, 4);
            sqlite3_bind_null(insert_, 5);
            sqlite3_step(insert_);
            sqlite3_reset(insert_);
        }
        exec(db_, "COMMIT");
    }

  private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

void settingsCommit1000(benchmark::State& state) {
    auto store = engine::SettingsStore::openFile(benchDir() / "store.db");
    int round = 0;
    for (auto _ : state)
        storeRound(*store, ++round);
    if (store->pendingWrites() != 0) state.SkipWithError("commit left writes pending");
}

void bareSqliteCommit1000(benchmark::State& state) {
    BareTable bare(benchDir() / "bare.db");
    int round = 0;
    for (auto _ : state)
        bare.round(++round);
}

// Both side by side in each iteration, in alternating order: the machine's load changes over
// seconds (other builds, flushes), so only rounds measured together are compared.
void pairedCommit1000(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto store = engine::SettingsStore::openFile(benchDir() / "paired-store.db");
    BareTable bare(benchDir() / "paired-bare.db");
    std::vector<double> ratios;
    int round = 0;
    for (auto _ : state) {
        ++round;
        Clock::duration storeTime, bareTime;
        if (round % 2) {
            const auto t0 = Clock::now();
            storeRound(*store, round);
            const auto t1 = Clock::now();
            bare.round(round);
            storeTime = t1 - t0;
            bareTime = Clock::now() - t1;
        } else {
            const auto t0 = Clock::now();
            bare.round(round);
            const auto t1 = Clock::now();
            storeRound(*store, round);
            bareTime = t1 - t0;
            storeTime = Clock::now() - t1;
        }
        ratios.push_back(std::chrono::duration<double>(storeTime).count() /
                         std::chrono::duration<double>(bareTime).count());
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}

BENCHMARK(settingsCommit1000)->Name("settings_commit_1000")->UseRealTime()->MinTime(0.5);
BENCHMARK(bareSqliteCommit1000)->Name("bare_sqlite_commit_1000")->UseRealTime()->MinTime(0.5);
BENCHMARK(pairedCommit1000)->Name("paired_commit_1000")->UseRealTime()->MinTime(2.0);

// A frame's change and commit while another process holds the file's write lock, against the
// same frame with the file free. The locked frame must not wait for the lock: its changes are
// kept and tried again later, so it costs less than a frame that really writes.
double lockedFrameRatio() {
    const auto file = benchDir() / "locked.db";
    auto store = engine::SettingsStore::openFile(file);
    int n = 0;
    auto frame = [&] {
        store->setInt("total_coins", ++n);
        store->commit();
    };
    const double free = bestSeconds(frame, 60, 5);
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    exec(other, "BEGIN IMMEDIATE");
    const double locked = bestSeconds(frame, 60, 5);
    exec(other, "ROLLBACK");
    sqlite3_close(other);
    return locked / free;
}

// Keeps the paired benchmark's median ratio for the last line.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    // No colour: the report script reads this output.
    RecordingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const auto ratio = run.counters.find("ratio");
            if (!run.error_occurred && ratio != run.counters.end()) this->ratio = ratio->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double ratio = 0.0;
};

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEcho(false);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double locked = lockedFrameRatio();
    std::error_code ec;
    std::filesystem::remove_all(benchDir(), ec);

    if (reporter.ratio <= 0.0) {
        std::printf("RATIO settings_commit_1000 n/a target<=1.5\n");
        return 1;
    }
    std::printf("RATIO settings_commit_1000 %.3f target<=1.5\n", reporter.ratio);
    std::printf("RATIO settings_frame_while_locked %.4f target<=1.0\n", locked);
    return 0;
}
