// The machine's trouble (a file that cannot be opened or read, a read-only file or folder, a full
// disk) is never taken for a broken file: the file stays where it is, what can be read is
// loaded, and the changes are kept until they can be saved. One untrustworthy row costs only
// that row, and a damaged file gives up every row that can still be read.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/FaultyDisk.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using test::DiskTrouble;
using test::FaultyDisk;
using test::RawDatabase;
using test::TempDir;

// Opens good stores on a failing machine, and damaged ones on a healthy machine, and checks that
// the two are not confused. For the first kind, writeProgress saves known values, FaultyDisk or
// real file modes then get in the way, and expectProgress and anythingMovedAside judge the outcome
// during and after the trouble. For the second kind, a raw connection or a direct edit of the
// bytes spoils one row or one page, and the tests count what the store still delivers. Changes
// made during an outage are followed until the clock passes the retry delay and a reopened store
// shows what was kept.
constexpr const char* kGoodTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER, int_value INTEGER, "
    "float_value REAL, string_value TEXT);";

// A player's store: coins, a fighter and a language, saved by the game itself.
void writeProgress(const std::filesystem::path& file) {
    // Without a commit call, the four values are saved when the store is destroyed on return, so
    // callers find a closed file.
    auto store = SettingsStore::openFile(file);
    store->setInt("total_coins", 5000);
    store->setInt("characters_unlocked_2", 1);
    store->setString("Music", "yes");
    store->setFloat("sound_value", 0.25f);
}

// Expects exactly the values of writeProgress; the two must be changed together. 0.25f is exact in
// binary, so it can be compared for equality.
void expectProgress(SettingsStore& store) {
    EXPECT_EQ(store.getInt("total_coins"), 5000);
    EXPECT_EQ(store.getInt("characters_unlocked_2"), 1);
    EXPECT_EQ(store.getString("Music"), "yes");
    EXPECT_EQ(store.getFloat("sound_value"), 0.25f);
}

// Any name with "corrupt" in it counts, companions and suffixed copies included. That is wide on
// purpose, since most callers want to show that there is none.
bool anythingMovedAside(const TempDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        if (entry.path().filename().string().find("corrupt") != std::string::npos) return true;
    }
    return false;
}

struct TroubleCase {
    const char* name;
    DiskTrouble trouble;
    // Also decides what happens to new changes: they are kept for saving if the values were
    // loaded, and stay in memory if they were not.
    bool loads;  // the saved values can still be read while the trouble lasts
};

void PrintTo(const TroubleCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case sets one member and leaves the others at their defaults. With spaceLeft at 0 a write
// inside a file's present size still goes through, and one that would make it grow gets
// SQLITE_FULL.
const TroubleCase kTrouble[] = {
    {"CannotOpen", {.refuseOpen = true}, false},
    {"ReadsFail", {.failReads = true}, false},
    {"ReadOnlyFile", {.readOnlyFile = true}, true},
    {"ReadOnlyFolder", {.readOnlyFolder = true}, true},
    {"DiskFull", {.spaceLeft = 0}, true},
};

class SettingsStoreTrouble : public ::testing::TestWithParam<TroubleCase> {};

// Takes a store through an outage and out again: open, one changed value, half a second of frames,
// recovery, reopen. The saved file must be untouched until the trouble ends.
TEST_P(SettingsStoreTrouble, NeverCostsTheSavedProgress) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    writeProgress(file);
    const std::string before = test::readBytes(file);

    // Made after writeProgress, so the good file is written through the real layer, and before the
    // store, since a connection takes its file layer when it opens. Being declared first it is
    // also destroyed after the store, whose open files point back to it.
    FaultyDisk disk(dir.path());
    disk.trouble = GetParam().trouble;
    Log::clear();
    auto store = SettingsStore::openFile(file);
    auto now = std::chrono::steady_clock::time_point{};
    store->setClock([&now] { return now; });

    EXPECT_FALSE(anythingMovedAside(dir));
    EXPECT_FALSE(Log::containsSubstring("broken"));
    if (GetParam().loads) {
        expectProgress(*store);
    } else {
        // The store starts empty when the file cannot be read.
        EXPECT_FALSE(store->hasKey("total_coins"));
        EXPECT_TRUE(
            Log::containsSubstring("Settings: cannot use \"" + file.string() + "\" right now ("));
        EXPECT_TRUE(Log::containsSubstring("it is left as it is"));
    }

    // The game plays on: a purchase spends coins.
    store->setInt("total_coins", 4200);
    // 30 frames of 16 ms are 480 ms on the fake clock, time in which the store may try to save
    // again and fail.
    for (int frame = 0; frame < 30; ++frame) {
        store->commit();
        now += std::chrono::milliseconds(16);
    }
    EXPECT_EQ(store->getInt("total_coins"), 4200);
    EXPECT_EQ(test::readBytes(file), before) << "the file changed while it was in trouble";
    if (GetParam().loads) {
        EXPECT_TRUE(store->savingHeldBack());
        // Only total_coins was changed; loaded values are not pending.
        EXPECT_EQ(store->pendingWrites(), 1u);
        EXPECT_TRUE(Log::containsSubstring("cannot be written right now") ||
                    Log::containsSubstring("changes cannot be saved right now"));
    }

    // Files that are already open notice this at once for reads and for space, which are checked
    // on each call. A file opened read-only stays so, because that is settled in open, so saving
    // there needs a new open.
    disk.trouble = {};
    now += SettingsStore::kLongestRetryDelay;
    Log::clear();
    store->commit();
    // Closes the store before the file is read again, so the checks below see what is on disk and
    // not its memory.
    store.reset();
    auto reopened = SettingsStore::openFile(file);
    if (GetParam().loads) {
        EXPECT_TRUE(Log::containsSubstring("nothing was lost"));
        // The purchase was made on top of loaded values, so it is saved late but whole.
        EXPECT_EQ(reopened->getInt("total_coins"), 4200);
    } else {
        // Changes made without the file's values are never written over them.
        EXPECT_EQ(reopened->getInt("total_coins"), 5000);
    }
    EXPECT_EQ(reopened->getString("Music"), "yes");
    EXPECT_FALSE(anythingMovedAside(dir));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsStoreTrouble, ::testing::ValuesIn(kTrouble),
                         [](const auto& info) { return std::string(info.param.name); });

// The same two cases through real file modes, where they stop the process (not as root).
struct ModeCase {
    const char* name;
    // Called once the good file is written and closed, so the modes hinder only the store under
    // test.
    std::function<void(const TempDir&)> restrict;
    bool loads;
};

TEST(SettingsStoreFileModes, AnUnreadableFileOrReadOnlyFolderIsLeftAlone) {
    // The effective user decides, as that is the one file permissions are checked against.
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, where file modes do not stop reads or writes; the "
                        "FaultyDisk cases cover the same trouble";
    }
    const ModeCase cases[] = {
        {"unreadable file",
         [](const TempDir& d) {
             std::filesystem::permissions(d.file("settings.db"), std::filesystem::perms::none);
         },
         false},
        {"read-only folder",
         [](const TempDir& d) {
             // Read and execute without write: existing files can be listed and opened, but none
             // can be created or removed, which includes SQLite's side files.
             std::filesystem::permissions(
                 d.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
         },
         true},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const auto file = dir.file("settings.db");
        writeProgress(file);
        c.restrict(dir);
        {
            // The inner block closes the store while the modes are still in force, so its last
            // attempt to save meets the trouble too.
            Log::clear();
            auto store = SettingsStore::openFile(file);
            if (c.loads) {
                expectProgress(*store);
            } else {
                EXPECT_FALSE(store->hasKey("total_coins"));
            }
            store->setInt("total_coins", 1);
        }
        EXPECT_FALSE(Log::containsSubstring("broken"));
        // Gives the rights back so that the folder can be listed and the file opened again, and so
        // that the folder can be cleaned up. Both calls run in both cases; one of them simply
        // changes nothing important.
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
        std::filesystem::permissions(
            file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        EXPECT_FALSE(anythingMovedAside(dir));
        // total_coins is 5000 again, so the 1 set during the trouble did not reach the file in
        // either case.
        expectProgress(*SettingsStore::openFile(file));
    }
}

// One change can never fit while the others can. If the store only ever saved its changes as one
// batch, the big string would keep the coins off the disk for as long as the space is short.
TEST(SettingsStoreTroubleDiskFull, AChangeTooBigForTheSpaceLeftDoesNotHoldBackSmallOnes) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    writeProgress(file);
    FaultyDisk disk(dir.path());
    auto store = SettingsStore::openFile(file);
    auto now = std::chrono::steady_clock::time_point{};
    store->setClock([&now] { return now; });

    // Set after the open, so opening is not limited. The budget is shared by all files in the
    // folder, the log included: 64 KiB against a string of 512 KiB, eight times as much.
    disk.trouble.spaceLeft = 64 * 1024;
    store->setString("which_country", std::string(512 * 1024, 'x'));
    store->setInt("total_coins", 4200);
    store->commit();
    now += SettingsStore::kLongestRetryDelay;
    store->setInt("Butt_Kicks", 2);
    // The second try, once the longest delay has passed. Whether the coins were saved by this one
    // or the first is left open; by now they have to be on disk.
    store->commit();

    // What remains is which_country alone.
    EXPECT_EQ(store->pendingWrites(), 1u);
    {
        RawDatabase look(file);
        EXPECT_EQ(look.scalar("SELECT int_value FROM settings WHERE key = 'total_coins'"), "4200");
        EXPECT_EQ(look.scalar("SELECT int_value FROM settings WHERE key = 'Butt_Kicks'"), "2");
        // The big string must be absent altogether, not cut short.
        EXPECT_EQ(look.scalar("SELECT count(*) FROM settings WHERE key = 'which_country'"), "0");
    }

    disk.trouble = {};
    now += SettingsStore::kLongestRetryDelay;
    store->commit();
    EXPECT_EQ(store->pendingWrites(), 0u);
    store.reset();
    // Its full 524288 characters arrive once there is room.
    EXPECT_EQ(SettingsStore::openFile(file)->getString("which_country").size(), 512u * 1024u);
}

struct BadRowCase {
    const char* name;
    const char* insert;
    const char* line;  // what the log says, naming the key
};

// Type 0 means int, 1 float and 2 string, so 7 is unknown. 9999999999 is above the int limit of
// 2147483647, and 1e300 is far above the largest float, about 3.4e38. 'ten' stays text in an
// INTEGER column because SQLite converts only text that looks like a number.
const BadRowCase kBadRows[] = {
    {"UnknownType", "INSERT INTO settings VALUES ('evil', 7, 1, NULL, NULL);",
     "key \"evil\" has unknown type 7"},
    {"IntAbove32Bits", "INSERT INTO settings VALUES ('evil', 0, 9999999999, NULL, NULL);",
     "key \"evil\" holds no 32-bit int value"},
    {"IntAsText", "INSERT INTO settings VALUES ('evil', 0, 'ten', NULL, NULL);",
     "key \"evil\" holds no 32-bit int value"},
    {"FloatBeyondFloat", "INSERT INTO settings VALUES ('evil', 1, NULL, 1e300, NULL);",
     "key \"evil\" holds no finite float value"},
    {"StringMissing", "INSERT INTO settings VALUES ('evil', 2, NULL, NULL, NULL);",
     "key \"evil\" holds no string value"},
    {"NoType", "INSERT INTO settings VALUES ('evil', NULL, 1, NULL, NULL);",
     "key \"evil\" has no type"},
};

void PrintTo(const BadRowCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsStoreBadRow : public ::testing::TestWithParam<BadRowCase> {};

// Three good rows surround the rule: they must load, the bad one must be missing and named in the
// log, and the file must stay in place.
TEST_P(SettingsStoreBadRow, CostsThatRowAloneWithALineNamingItsKey) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    {
        RawDatabase db(file);
        db.exec(std::string(kGoodTable) +
                "INSERT INTO settings VALUES ('total_coins', 0, 5000, NULL, NULL);"
                "INSERT INTO settings VALUES ('Music', 2, NULL, NULL, 'yes');"
                "INSERT INTO settings VALUES ('sound_value', 1, NULL, 0.25, NULL);" +
                GetParam().insert);
    }
    Log::clear();
    auto store = SettingsStore::openFile(file);
    EXPECT_EQ(store->getInt("total_coins"), 5000);
    EXPECT_EQ(store->getString("Music"), "yes");
    EXPECT_EQ(store->getFloat("sound_value"), 0.25f);
    EXPECT_FALSE(store->hasKey("evil"));
    // Exactly the three good rows; a bad row must not appear as an entry with a default value
    // either.
    EXPECT_EQ(store->entries().size(), 3u);
    EXPECT_TRUE(Log::containsSubstring(GetParam().line))
        << "expected a line with " << GetParam().line;
    EXPECT_FALSE(anythingMovedAside(dir));

    // Writing the key again replaces the bad row.
    store->setInt("evil", 3);
    // Closing saves the new value, which has to replace the row already there, as key is the
    // primary key.
    store.reset();
    EXPECT_EQ(SettingsStore::openFile(file)->getInt("evil"), 3);
}

INSTANTIATE_TEST_SUITE_P(Rows, SettingsStoreBadRow, ::testing::ValuesIn(kBadRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A bad row's key with a line break in it is named on one line: nothing stored can put a line
// of its own into the log.
TEST(SettingsStoreBadRowKey, IsNamedOnOneLine) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    {
        RawDatabase db(file);
        // char(10) makes SQLite itself put the line feed into the key, which then reads as "ev", a
        // break, and what looks like a log line.
        db.exec(
            std::string(kGoodTable) +
            "INSERT INTO settings VALUES ('ev' || char(10) || '[info] fine', 7, 1, NULL, NULL);");
    }
    Log::clear();
    auto store = SettingsStore::openFile(file);
    // The doubled backslash stands for one real backslash: the log shows the four characters \x0a
    // where the key has its line feed.
    EXPECT_TRUE(Log::containsSubstring("key \"ev\\x0a[info] fine\" has unknown type 7"));
    for (const LogLine& line : Log::lines())
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
}

// Page kinds of SQLite's b-trees (the first byte of a page's header).
constexpr unsigned char kTableLeaf = 0x0D;
// The index here is the one SQLite makes by itself for the TEXT primary key. It repeats the keys
// but not the values, so losing one of its pages costs no data.
constexpr unsigned char kIndexLeaf = 0x0A;

// Enough rows to spread over several leaf pages, so that ruining one leaves most of them readable.
constexpr int kRows = 600;

// Made from the row number alone, so a rescued row can be checked from its key. valueOf(7) is
// "value of 7" and 40 dots; the padding fills the pages faster.
std::string valueOf(int i) {
    return "value of " + std::to_string(i) + std::string(40, '.');
}

// A real store of kRows keys with one leaf page of the given kind overwritten.
void writeStoreWithOneDamagedPage(const std::filesystem::path& file, unsigned char kind) {
    {
        // The inner block closes the store, which saves the rows, before the file is read as
        // bytes.
        auto store = SettingsStore::openFile(file);
        for (int i = 0; i < kRows; ++i)
            store->setString("key_" + std::to_string(i), valueOf(i));
    }
    std::string bytes = test::readBytes(file);
    const std::size_t pageSize = 4096;
    ASSERT_EQ(bytes.size() % pageSize, 0u);
    std::size_t damaged = 0;
    // Goes from the middle of the file down to index 2, so the first two pages are never picked.
    // With 20 pages it tries 10, 9 and so on. From the second page on, a page's header is at its
    // very start, so its first byte tells its kind.
    for (std::size_t page = bytes.size() / pageSize / 2; page > 1 && !damaged; --page) {
        if (static_cast<unsigned char>(bytes[page * pageSize]) == kind) damaged = page;
    }
    // 0 can stand for "not found" because the search never reaches index 0.
    ASSERT_NE(damaged, 0u) << "no leaf page of that kind";
    // The whole page is overwritten, its kind byte too: it becomes 0xA5, which is neither of the
    // leaf kinds above.
    for (std::size_t i = 0; i < pageSize; ++i)
        bytes[damaged * pageSize + i] = static_cast<char>(0xA5 ^ i);
    test::writeBytes(file, bytes);
}

struct DamageCase {
    const char* name;
    unsigned char pageKind;
    int leastRescued;  // a table page holds a few dozen rows; they are what may be lost
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsStoreDamagedPage : public ::testing::TestWithParam<DamageCase> {};

// Unlike the one bad row, a ruined page makes the whole file suspect: it is moved aside, and the
// rows that still read are copied into a new one. The exact number depends on the page hit, so
// only a lower limit is checked.
TEST_P(SettingsStoreDamagedPage, MovesTheFileAsideAndCarriesEveryReadableRowIntoTheFreshOne) {
    TempDir dir;
    const auto file = dir.file("settings.db");
    writeStoreWithOneDamagedPage(file, GetParam().pageKind);

    Log::clear();
    auto store = SettingsStore::openFile(file);
    EXPECT_TRUE(anythingMovedAside(dir));
    EXPECT_TRUE(Log::containsSubstring("into the fresh store"));
    const auto rows = store->entries();
    EXPECT_GE(static_cast<int>(rows.size()), GetParam().leastRescued);
    for (const SettingEntry& row : rows) {
        // ASSERT comes first because std::stoi below throws if no number follows the four
        // characters of "key_".
        ASSERT_TRUE(row.key.starts_with("key_")) << row.key;
        EXPECT_EQ(row.stringValue, valueOf(std::stoi(row.key.substr(4)))) << row.key;
    }
    // The rescued rows are in the fresh file, not only in memory.
    store.reset();
    Log::clear();
    // The same count after a reopen, with no new complaint in the log, shows that the fresh file
    // is complete and sound.
    EXPECT_EQ(SettingsStore::openFile(file)->entries().size(), rows.size());
    EXPECT_FALSE(Log::containsSubstring("broken"));
}

// A damaged index page must cost nothing, so all 600 rows are expected. A damaged table page takes
// its own rows with it, and 600 - 80 = 520 leaves room for that.
INSTANTIATE_TEST_SUITE_P(Pages, SettingsStoreDamagedPage,
                         ::testing::Values(DamageCase{"IndexPage", kIndexLeaf, kRows},
                                           DamageCase{"TablePage", kTableLeaf, kRows - 80}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
