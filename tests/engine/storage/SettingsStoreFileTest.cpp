// A file store: what reaches the disk, when, and what happens when it cannot.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using test::RawDatabase;
using test::TempDir;

// Runs stores on real SQLite files in a temporary folder and checks what is on disk after a
// commit, a close, a failed commit and an open that cannot succeed. Values go in through the store
// and are read back either by a reopened store or by a RawDatabase, a second connection that sees
// only committed rows and can also hold a lock against the store. The retry test replaces the
// store's clock, so its waiting is done by adding to a variable. The last group checks which path
// defaultFile picks from an override and two environment variables, which its fixture puts back
// afterwards.
TEST(SettingsStoreFile, ValuesSurviveCloseAndReopenWithTheirTypes) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    // The length is given because a string built from the literal alone would stop at the NUL,
    // after "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = SettingsStore::openFile(file);
        store->setInt("total_coins", 10);
        store->setInt("min", std::numeric_limits<int>::min());
        store->setInt("max", std::numeric_limits<int>::max());
        store->setFloat("sound_value", 0.1f);
        store->setFloat("tiny", std::numeric_limits<float>::denorm_min());
        store->setFloat("negative_zero", -0.0f);
        store->setString("which_country", "Việt Nam");
        store->setString("empty", "");
        store->setString("with_nul", withNul);
        store->setInt("retyped", 5);
        store->commit();
        // The key is already on disk as an int, so the second commit has to change the stored type
        // along with the value.
        store->setString("retyped", "five");
        store->commit();
    }
    auto store = SettingsStore::openFile(file);
    EXPECT_EQ(store->getInt("total_coins"), 10);
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getFloat("sound_value"), 0.1f);
    EXPECT_EQ(store->getFloat("tiny"), std::numeric_limits<float>::denorm_min());
    // -0.0f and 0.0f compare equal, so this tells a stored zero from the 1.0f fallback, which a
    // missing key would give.
    EXPECT_EQ(store->getFloat("negative_zero", 1.0f), 0.0f);
    EXPECT_EQ(store->getString("which_country"), "Việt Nam");
    EXPECT_TRUE(store->hasKey("empty"));
    // The fallback is not empty, so an empty result must come from the stored string.
    EXPECT_EQ(store->getString("empty", "fb"), "");
    EXPECT_EQ(store->getString("with_nul"), withNul);
    // The key now holds a string, so asking for an int gives the fallback and not the old 5.
    EXPECT_EQ(store->getInt("retyped", -1), -1);
    EXPECT_EQ(store->getString("retyped"), "five");
    // Loading rows does not count as changing them.
    EXPECT_EQ(store->pendingWrites(), 0u);
}

// The key closes a quoted literal and drops the table. If it were pasted into the SQL text, the
// row or the whole table would be lost.
TEST(SettingsStoreFile, KeysAreBoundNotSpliced) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    const std::string nasty = "x'); DROP TABLE settings; --";
    {
        auto store = SettingsStore::openFile(file);
        store->setString(nasty, "still here");
        store->commit();
    }
    EXPECT_EQ(SettingsStore::openFile(file)->getString(nasty), "still here");
}

TEST(SettingsStoreFile, CommitWritesTheBatchAndNothingBefore) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    auto store = SettingsStore::openFile(file);
    // Opened after the store, so that the file and its table already exist. In WAL mode this
    // connection can read while the store stays open.
    RawDatabase other(file);
    EXPECT_EQ(other.scalar("PRAGMA journal_mode"), "wal");

    for (int i = 0; i < 50; ++i)
        store->setInt("key_" + std::to_string(i), i);
    store->setFloat("sound_value", 0.5f);
    store->setString("Music", "no");
    // 50 ints, one float and one string, each under its own key: 52.
    EXPECT_EQ(store->pendingWrites(), 52u);
    EXPECT_EQ(other.rowCount(), 0);

    store->commit();
    EXPECT_EQ(store->pendingWrites(), 0u);
    EXPECT_EQ(other.rowCount(), 52);
    EXPECT_EQ(other.scalar("SELECT int_value FROM settings WHERE key = 'key_49'"), "49");
    // The type column tells which value column counts: 1 goes with float_value and 2 with
    // string_value. 0.5 is exact in binary, so its text form is simply "0.5".
    EXPECT_EQ(other.scalar("SELECT type || ':' || float_value FROM settings "
                           "WHERE key = 'sound_value'"),
              "1:0.5");
    EXPECT_EQ(other.scalar("SELECT type || ':' || string_value FROM settings WHERE key = 'Music'"),
              "2:no");
    // Taken while the store is open, since SQLite usually removes the log when the last connection
    // closes.
    const std::string walBefore = test::readBytes(dir.file("settings.db-wal"));

    // Nothing changed since: no transaction at all, the log on disk stays as it was.
    store->commit();
    // key_3 already holds 3, so setting it again leaves nothing to write.
    store->setInt("key_3", 3);
    store->commit();
    EXPECT_EQ(test::readBytes(dir.file("settings.db-wal")), walBefore);
}

// The store is a temporary that is destroyed at the end of its statement. No commit is called, so
// the value can reach the file only through the closing store.
TEST(SettingsStoreFile, ClosingCommitsWhatIsPending) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    SettingsStore::openFile(file)->setInt("tut", 4);
    EXPECT_EQ(SettingsStore::openFile(file)->getInt("tut"), 4);
}

// Walks through a whole outage: a foreign lock, two seconds of failing frames, the release, one
// commit that comes too early, and one that is due. The store must answer reads with the new
// values throughout.
TEST(SettingsStoreFile, FailedCommitKeepsTheWritesAndTriesAgainLater) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    auto store = SettingsStore::openFile(file);
    auto now = std::chrono::steady_clock::time_point{};
    store->setClock([&now] { return now; });
    store->setInt("total_coins", 10);
    store->commit();

    Log::clear();
    RawDatabase other(file);
    other.exec("BEGIN IMMEDIATE");  // another writer holds the lock: our commit cannot land
    store->setInt("total_coins", 25);
    store->setString("Sound", "yes");
    // 120 frames of 16 ms move the fake clock by 1920 ms without any sleeping.
    for (int frame = 0; frame < 120; ++frame) {
        store->commit();
        now += std::chrono::milliseconds(16);
    }
    // The repeated commits neither drop nor duplicate changes: total_coins and Sound, one entry
    // each.
    EXPECT_EQ(store->pendingWrites(), 2u);
    EXPECT_TRUE(store->savingHeldBack());
    EXPECT_EQ(store->getInt("total_coins"), 25);
    EXPECT_TRUE(Log::containsSubstring("Settings: could not save 2 changes to \"" + file.string() +
                                       "\" ("));
    EXPECT_TRUE(Log::containsSubstring("changes cannot be saved right now"));
    // Retried while the frames go on, reported once.
    std::size_t errors = 0;
    for (const auto& line : Log::lines())
        errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 1u);
    other.exec("ROLLBACK");

    // Not before the next try is due ...
    store->setInt("Butt_Kicks", 2);
    store->commit();
    // The lock is gone but the clock has not moved since, so the store does not try yet and the
    // new change just joins the other two.
    EXPECT_EQ(store->pendingWrites(), 3u);
    // ... and then all of it.
    now += SettingsStore::kLongestRetryDelay;
    // The clock has gone forward by the longest delay between tries, so a try is due however far
    // the delay had grown.
    store->commit();
    EXPECT_EQ(store->pendingWrites(), 0u);
    EXPECT_FALSE(store->savingHeldBack());
    EXPECT_TRUE(
        Log::containsSubstring("works again; the 3 changes kept meanwhile are saved and "
                               "nothing was lost"));
    EXPECT_EQ(other.scalar("SELECT int_value FROM settings WHERE key = 'total_coins'"), "25");
    EXPECT_EQ(other.scalar("SELECT string_value FROM settings WHERE key = 'Sound'"), "yes");
    EXPECT_EQ(other.rowCount(), 3);
}

// Neither "a" nor "b" exists. The check on the file itself rules out a store that quietly went on
// in memory.
TEST(SettingsStoreFile, MissingFoldersAreCreated) {
    TempDir dir;
    const auto file = dir.path() / "a" / "b" / "settings.db";
    SettingsStore::openFile(file)->setInt("info", 1);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(SettingsStore::openFile(file)->getInt("info"), 1);
}

// A regular file stands where the folder should be, so the folder cannot be made whoever runs the
// test, root included.
TEST(SettingsStoreFile, AnUnusableFolderGivesAWorkingStoreInMemoryAndAnError) {
    TempDir dir;
    test::writeBytes(dir.file("blocker"), "a file where the folder should be");
    const auto file = dir.path() / "blocker" / "settings.db";

    Log::clear();
    auto store = SettingsStore::openFile(file);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(Log::containsSubstring("Settings: cannot create the folder \"" +
                                       (dir.path() / "blocker").string() + "\""));
    EXPECT_TRUE(Log::containsSubstring("settings will not be saved this run"));
    store->setInt("total_coins", 10);
    store->commit();
    EXPECT_EQ(store->getInt("total_coins"), 10);
    // In memory a commit still empties the list of pending writes, although nothing reaches the
    // disk.
    EXPECT_EQ(store->pendingWrites(), 0u);
    EXPECT_EQ(test::readBytes(dir.file("blocker")), "a file where the folder should be");
}

// A lock held by someone else says nothing against the file, so it must be neither moved nor
// written.
TEST(SettingsStoreFile, ALockedFileIsLeftAloneAndTheRunGoesOnInMemory) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    RawDatabase other(file);
    other.exec(
        "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER, int_value INTEGER, "
        "float_value REAL, string_value TEXT);"
        "INSERT INTO settings VALUES ('total_coins', 0, 500, NULL, NULL);");
    // In SQLite's default rollback-journal mode an exclusive transaction keeps readers out too, so
    // the store cannot even load the rows.
    other.exec("BEGIN EXCLUSIVE");

    Log::clear();
    auto store = SettingsStore::openFile(file);
    EXPECT_TRUE(Log::containsSubstring("Settings: cannot use \"" + file.string() + "\" right now"));
    store->setInt("total_coins", 1);
    store->commit();
    EXPECT_EQ(store->getInt("total_coins"), 1);
    // Ends the transaction before the checks; the 500 below shows that the store's 1 stayed in
    // memory.
    other.exec("COMMIT");

    EXPECT_EQ(other.scalar("SELECT int_value FROM settings WHERE key = 'total_coins'"), "500");
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
    }
}

// The two variables as the test sets them. An empty string is a case of its own: the variable is
// set, but to nothing.
struct DefaultFileCase {
    const char* name;
    const char* xdg;  // nullptr: unset
    const char* home;
    bool withOverride;
    const char* expected;
};

// The environment belongs to the whole process, so both variables are saved before each test and
// put back after it, also when the test fails.
class SettingsStoreDefaultFile : public ::testing::TestWithParam<DefaultFileCase> {
  protected:
    void SetUp() override {
        // Kept as a std::string copy, because a later setenv may invalidate the pointer that
        // getenv returned.
        if (const char* v = std::getenv("XDG_DATA_HOME")) savedXdg_ = v;
        if (const char* v = std::getenv("HOME")) savedHome_ = v;
    }
    void TearDown() override {
        restore("XDG_DATA_HOME", savedXdg_);
        restore("HOME", savedHome_);
    }
    // An empty optional means the variable was not set, and it is then removed, not set to "". The
    // test body uses this same function to set up its case.
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

  private:
    std::optional<std::string> savedXdg_, savedHome_;
};

TEST_P(SettingsStoreDefaultFile, PicksTheDataFolder) {
    const DefaultFileCase& c = GetParam();
    restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
    restore("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
    const auto dataDir =
        c.withOverride ? std::optional<std::filesystem::path>("/data/game") : std::nullopt;
    EXPECT_EQ(SettingsStore::defaultFile(dataDir), std::filesystem::path(c.expected));
}

// The override wins over an XDG_DATA_HOME that is also set. An absolute XDG_DATA_HOME comes next,
// and when it is unset, empty or relative the path falls back to .local/share under HOME. The
// override is a game folder already, so "kestrava" is not added to it.
INSTANTIATE_TEST_SUITE_P(
    Folders, SettingsStoreDefaultFile,
    ::testing::Values(DefaultFileCase{"Override", "/xdg", "/home/p", true,
                                      "/data/game/settings.db"},
                      DefaultFileCase{"Xdg", "/xdg", "/home/p", false, "/xdg/kestrava/settings.db"},
                      DefaultFileCase{"NoXdg", nullptr, "/home/p", false,
                                      "/home/p/.local/share/kestrava/settings.db"},
                      DefaultFileCase{"EmptyXdg", "", "/home/p", false,
                                      "/home/p/.local/share/kestrava/settings.db"},
                      DefaultFileCase{"RelativeXdgIgnored", "rel/dir", "/home/p", false,
                                      "/home/p/.local/share/kestrava/settings.db"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
