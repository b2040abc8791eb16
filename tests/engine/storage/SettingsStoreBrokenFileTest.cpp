// A settings file that cannot be trusted is reported and moved aside whole, never wiped.
#include <functional>
#include <regex>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using test::RawDatabase;
using test::TempDir;

// Hands openFile a file whose contents fail one of the store's checks, then looks at the folder
// and the log to see how the store dealt with it. A case's maker leaves the broken file, its bytes
// are kept for comparison, the open runs, and movedAside finds the copy by the shape of its name.
// The companion tests do the same when a write-ahead log lies next to the file, or when two files
// break in quick succession. The log is shared by the whole process, so the parameterized test
// empties it right before the open it is about to judge.
constexpr const char* kGoodTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER, int_value INTEGER, "
    "float_value REAL, string_value TEXT);";

// One way to break the file. make gets the path in a new TempDir and has to leave the finished
// file there, as the test reads its bytes straight afterwards.
struct BrokenFileCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reasonPart;  // what the log line must say about why
};

// The text begins at byte 0, where SQLite looks for its own header string, so the file fails as
// not being a database at all rather than as a damaged one.
void writeGarbage(const std::filesystem::path& file) {
    std::string bytes;
    for (int i = 0; i < 600; ++i)
        bytes += "not a database, just bytes " + std::to_string(i) + "\n";
    test::writeBytes(file, bytes);
}

// The connection is a local, so it is gone before the caller takes its copy of the file's bytes.
void writeWithTable(const std::filesystem::path& file, const std::string& sql) {
    RawDatabase db(file);
    db.exec(sql);
}

// A real store file whose pages after the first were overwritten, as a bad disk would.
void writeDamagedStore(const std::filesystem::path& file) {
    {
        // No commit is called here: the store saves what is pending when it is destroyed, and the
        // inner block ends its life before the bytes are read back.
        auto store = SettingsStore::openFile(file);
        for (int i = 0; i < 400; ++i)
            store->setString("key_" + std::to_string(i), "value");
    }
    std::string bytes = test::readBytes(file);
    // Guarantees more than two 4096-byte pages, so that the loop below has whole pages to ruin.
    // ASSERT leaves only this helper, which is why the helper returns void.
    ASSERT_GT(bytes.size(), 8192u);
    // The first 4096 bytes stay as they were, so the header and the schema still read and the
    // damage first shows in the integrity check. The pattern repeats every 256 bytes: 4096 * 7 =
    // 28672 is a multiple of 256, so an overwritten page starts with byte 0, which is no b-tree
    // page kind.
    for (std::size_t i = 4096; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    test::writeBytes(file, bytes);
}

// The first two cases fail as files; the last two are sound SQLite databases that fail on their
// schema alone. The text after "integrity check failed: " is left open because it depends on what
// the check finds.
const BrokenFileCase kBrokenFiles[] = {
    {"Garbage", writeGarbage, "file is not a database"},
    {"DamagedPages", writeDamagedStore, "integrity check failed: "},
    {"WrongColumns",
     [](const auto& f) {
         // The table has the expected name, so only a comparison of its columns can turn this file
         // down. The expected reason repeats the columns found, with their types.
         writeWithTable(f,
                        "CREATE TABLE settings (name TEXT, value BLOB);"
                        "INSERT INTO settings VALUES ('total_coins', x'10');");
     },
     "table settings has the wrong columns: name TEXT, value BLOB"},
    {"SomeoneElsesDatabase",
     [](const auto& f) {
         writeWithTable(f,
                        "CREATE TABLE scores (who TEXT, points INTEGER);"
                        "INSERT INTO scores VALUES ('p', 3);");
     },
     "no settings table, but other objects: scores"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenFileCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const BrokenFileCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsStoreBrokenFile : public ::testing::TestWithParam<BrokenFileCase> {};

// regex_match needs the whole file name to fit, so "settings.db.corrupt-20250102-030405" counts,
// while the same name with "-wal" or a further suffix does not.
std::vector<std::filesystem::path> movedAside(const TempDir& dir) {
    static const std::regex pattern(R"(settings\.db\.corrupt-\d{8}-\d{6})");
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (std::regex_match(entry.path().filename().string(), pattern)) {
            found.push_back(entry.path());
        }
    }
    return found;
}

TEST_P(SettingsStoreBrokenFile, IsReportedMovedAsideWholeAndAFreshStoreWorks) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    GetParam().make(file);
    // With a log next to it, the main file alone would not be the whole database, and the byte
    // comparison below would prove less.
    ASSERT_FALSE(std::filesystem::exists(dir.file("settings.db-wal")));
    const std::string original = test::readBytes(file);

    Log::clear();
    auto store = SettingsStore::openFile(file);

    const auto aside = movedAside(dir);
    // Stops the test here if the count is off, because aside[0] is read below.
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not two binary
    // strings.
    EXPECT_TRUE(test::readBytes(aside[0]) == original)
        << "the moved file differs from the original";
    const std::string expectedStart = "Settings: \"" + file.string() + "\" is broken (";
    const std::string expectedEnd =
        "); moved it aside as \"" + aside[0].string() + "\" and started a fresh one";
    bool reported = false;
    for (const auto& line : Log::lines()) {
        // One and the same line has to carry the level, the start, the end and the reason; pieces
        // spread over several lines do not count.
        if (line.level == LogLevel::Error && line.text.starts_with(expectedStart) &&
            line.text.ends_with(expectedEnd) &&
            line.text.find(GetParam().reasonPart) != std::string::npos) {
            reported = true;
        }
    }
    EXPECT_TRUE(reported) << "expected an error line like: " << expectedStart << "..."
                          << GetParam().reasonPart << "..." << expectedEnd;

    // Holds for DamagedPages too: with each page after the first overwritten, no row is left to
    // carry over.
    EXPECT_TRUE(store->entries().empty());
    store->setInt("total_coins", 10);
    store->commit();
    // Closes the store first, so that the next open reads the value from disk.
    store.reset();
    Log::clear();
    EXPECT_EQ(SettingsStore::openFile(file)->getInt("total_coins"), 10);
    EXPECT_FALSE(Log::containsSubstring("broken"));
    // Still the one copy from the first open: the fresh file was accepted and not moved in its
    // turn.
    EXPECT_EQ(movedAside(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsStoreBrokenFile, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// SQLite pairs a log with its database by file name, so a "-wal" left behind would sit next to the
// fresh settings.db as if it belonged to it.
TEST(SettingsStoreBrokenFileCompanions, ALeftoverLogMovesAlongSoTheFreshFileDoesNotReplayIt) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    writeGarbage(file);
    test::writeBytes(dir.file("settings.db-wal"), "old log bytes");

    auto store = SettingsStore::openFile(file);
    const auto aside = movedAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(test::readBytes(aside[0].string() + "-wal"), "old log bytes");
    store->setString("Music", "yes");
    store->commit();
    EXPECT_EQ(store->getString("Music"), "yes");
}

// A checkpoint copies pages from the log into the main file, so it would change the evidence. The
// schema is wrong on purpose, and both files must come through byte for byte.
TEST(SettingsStoreBrokenFileCompanions, ABrokenFileInWalModeIsNotCheckpointedBeforeItMoves) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    {
        RawDatabase crashed(file);
        crashed.exec(
            "PRAGMA journal_mode=WAL;"
            "CREATE TABLE settings (name TEXT, value BLOB);"
            "INSERT INTO settings VALUES ('total_coins', x'10');");
        // SQLite normally checkpoints and deletes the log when the last connection closes; keeping
        // it leaves the folder as a crash would.
        crashed.keepWalOnClose();
    }
    const std::string mainBytes = test::readBytes(file);
    const std::string walBytes = test::readBytes(dir.file("settings.db-wal"));
    ASSERT_FALSE(walBytes.empty());

    SettingsStore::openFile(file).reset();
    const auto aside = movedAside(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(test::readBytes(aside[0]) == mainBytes);
    EXPECT_TRUE(test::readBytes(aside[0].string() + "-wal") == walBytes);
}

// The time in the copy's name goes down to seconds, so two quick breakages can ask for the same
// name. If the clock ticks over between them the names differ anyway and the test still holds.
TEST(SettingsStoreBrokenFileCompanions, ASecondBreakageInTheSameSecondKeepsBothCopies) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    writeGarbage(file);
    SettingsStore::openFile(file).reset();
    test::writeBytes(file, "broken again");
    SettingsStore::openFile(file).reset();

    std::size_t copies = 0;
    bool foundSecond = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        // Looks for the marker anywhere in the name instead of using movedAside, whose strict
        // pattern would miss a copy with an extra suffix. Companion files are passed over so that
        // only main files are counted.
        if (name.find(".corrupt-") == std::string::npos || name.ends_with("-wal") ||
            name.ends_with("-shm")) {
            continue;
        }
        ++copies;
        // Directory order is unspecified, so the result is gathered over the whole loop.
        foundSecond = foundSecond || test::readBytes(entry.path()) == "broken again";
    }
    EXPECT_EQ(copies, 2u);
    EXPECT_TRUE(foundSecond);
}

}  // namespace
}  // namespace engine
